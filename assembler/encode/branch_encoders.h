// Encoders of the control transfers: conditional branches, BR, JMP, CALL, FJMP, FCALL, the
// register-indirect jumps, DJNZ, CJNE and the bit-test branches. The conditional ones have a
// long form too, chosen when branch expansion has widened the statement (`widened`): the
// opposite short test skips an unconditional 16-bit jump to the target.
#pragma once

#include <cstdint>

#include "evaluate/operand.h"

struct AsmRun;

// Bcc, JZ, JNZ.
void encode_conditional_branch(AsmRun& run, int mnemonic, const AsmOperand& target, bool widened);
// BR, JMP, CALL (relative) and FJMP, FCALL (24-bit address) to an expression.
void encode_jump(AsmRun& run, int mnemonic, const AsmOperand& target);
// A widened BR: JMP rel16.
void encode_widened_br(AsmRun& run, const AsmOperand& target);
void encode_jump_indirect(AsmRun& run, int mnemonic, int rs, bool rs_byte);          // [Rs]
void encode_jump_double_indirect(AsmRun& run, int mnemonic, int rs, bool rs_byte);   // [[Rs+]]
void encode_jump_accumulator(AsmRun& run, int mnemonic);                             // [A+DPTR]

// JB, JNB, JBC: `bit` is the bit operand, `address` its absolute bit address.
void encode_bit_branch(AsmRun& run, int mnemonic, const AsmOperand& bit, int32_t address,
                       const AsmOperand& target, bool widened);
void encode_djnz_register(AsmRun& run, int rd, bool rd_byte, const AsmOperand& target, bool widened);
void encode_djnz_direct(AsmRun& run, const AsmOperand& direct, const AsmOperand& target, bool widened);
void encode_cjne_direct(AsmRun& run, int rd, bool rd_byte, const AsmOperand& direct,
                        const AsmOperand& target, bool widened);
void encode_cjne_immediate(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int imm_kind,
                           const AsmOperand& target, bool widened);
void encode_cjne_indirect(AsmRun& run, int rd, bool rd_byte, const AsmOperand& imm, int imm_kind,
                          const AsmOperand& target, bool widened);
