// Encoders of the register and memory operand patterns: the nine ALU operations (ADD, ADDC,
// SUB, SUBB, CMP, AND, OR, XOR, MOV) in every register and memory form, and the other
// mnemonics those patterns take (MUL, MULU, DIV, DIVU, the shifts by register, NORM, XCH,
// MOVX, MOVC). Byte 0 of an ALU form is the operation in the high nibble, the size bit 08h
// and the addressing form in the low three bits; byte 1 holds the registers.
#pragma once

#include <cstdint>
#include <optional>

#include "encode/encoding.h"
#include "evaluate/operand.h"

struct AsmRun;

// The code of an ALU mnemonic: the high nibble of byte 0 in the register and memory forms,
// the low nibble of byte 1 in the immediate forms. None for other mnemonics.
std::optional<uint8_t> alu_code(int mnemonic);

// Writes an offset of [R+offset]: one byte for an 8-bit offset kind, two bytes most
// significant first otherwise, each with its fixup at byte `byte_index`.
void add_offset_field(AsmRun& run, MachineCode& code, const AsmOperand& offset, int offset_kind,
                      uint8_t word_range_mode);

void encode_register_register(AsmRun& run, int mnemonic, RegisterPair r);         // Rd, Rs
void encode_register_indirect(AsmRun& run, int mnemonic, RegisterPair r);         // Rd, [Rs]
void encode_indirect_register(AsmRun& run, int mnemonic, RegisterPair r);         // [Rd], Rs
void encode_register_offset(AsmRun& run, int mnemonic, RegisterPair r,            // Rd, [Rs+offset]
                            const AsmOperand& offset, int offset_kind);
void encode_offset_register(AsmRun& run, int mnemonic, RegisterPair r,            // [Rd+offset], Rs
                            const AsmOperand& offset, int offset_kind);
void encode_register_postincrement(AsmRun& run, int mnemonic, RegisterPair r);    // Rd, [Rs+]
void encode_postincrement_register(AsmRun& run, int mnemonic, RegisterPair r);    // [Rd+], Rs
void encode_postincrement_postincrement(AsmRun& run, int mnemonic, RegisterPair r);  // [Rd+], [Rs+]
void encode_direct_register(AsmRun& run, int mnemonic, const AsmOperand& direct, int rs,
                            bool rs_byte);                                        // direct, Rs
void encode_register_direct(AsmRun& run, int mnemonic, int rd, bool rd_byte,
                            const AsmOperand& direct);                            // Rd, direct
void encode_direct_indirect(AsmRun& run, int mnemonic, const AsmOperand& direct, int rs,
                            bool rs_byte);                                        // direct, [Rs]
void encode_indirect_direct(AsmRun& run, int mnemonic, int rd, bool rd_byte,
                            const AsmOperand& direct);                            // [Rd], direct
void encode_direct_direct(AsmRun& run, int mnemonic, const AsmOperand& destination,
                          const AsmOperand& source);                              // direct, direct
