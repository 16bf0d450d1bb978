// Encoders of the instructions with operands of their own, outside the ALU patterns: the
// moves to and from the user stack pointer, MOVC through A, the one-register operations DA,
// NEG, SEXT and CPL, TRAP, LEA, PUSH and POP of a direct address or a register list, and the
// bit instructions on C.
#pragma once

#include <cstdint>

#include "evaluate/operand.h"

struct AsmRun;

void encode_move_from_usp(AsmRun& run, int mnemonic, int rd, bool rd_byte);   // MOV Rd, USP
void encode_move_to_usp(AsmRun& run, int mnemonic, int rs, bool rs_byte);     // MOV USP, Rs
// MOVC A, [A+DPTR] and MOVC A, [A+PC]; `base` is the DPTR or PC token.
void encode_movc_accumulator(AsmRun& run, int mnemonic, int base);
void encode_one_register(AsmRun& run, int mnemonic, int rd, bool rd_byte);    // DA, NEG, SEXT, CPL
void encode_trap(AsmRun& run, const AsmOperand& number, int kind);
// LEA Rd, Rs+offset with the classified offset kind.
void encode_lea(AsmRun& run, int rd, bool rd_byte, int rs, bool rs_byte, const AsmOperand& offset,
                int offset_kind);

// PUSH, PUSHU, POP, POPU of a direct address.
void encode_stack_direct(AsmRun& run, int mnemonic, const AsmOperand& direct);
// Register lists: 2 R0-R7, 1 R8-R15, 4 R0L-R3H, 3 R4L-R7H; one mask bit per register of the
// set.
enum RegisterListKind : int {
    LIST_NONE = 0,
    LIST_HIGH_WORDS = 1,
    LIST_LOW_WORDS = 2,
    LIST_HIGH_BYTES = 3,
    LIST_LOW_BYTES = 4,
};
void encode_stack_list(AsmRun& run, int mnemonic, int list_kind, uint8_t mask);

// The bit operations on C: byte 1 carries the operation in bits 4-6 and bits 8-9 of the bit
// address. `bit` is the bit operand (a fixup is taken from it when it is relocatable),
// `address` its absolute bit address.
enum BitOperation : uint8_t {
    BIT_CLR = 0x00,
    BIT_SETB = 0x10,
    BIT_MOV_TO_C = 0x20,
    BIT_MOV_FROM_C = 0x30,
    BIT_ANL = 0x40,
    BIT_ANL_NOT = 0x50,
    BIT_ORL = 0x60,
    BIT_ORL_NOT = 0x70,
};
void encode_bit_instruction(AsmRun& run, BitOperation operation, const AsmOperand& bit, int32_t address);
