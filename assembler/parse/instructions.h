// Instruction statements: the registers the grammar reads and the operand state of one
// statement, the common path that puts an instruction's bytes into the object and the
// listing, and the encoders of the instructions without operands. The encoders of the other
// operand patterns build on emit_instruction and the state kept here.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "evaluate/operand.h"

struct AsmRun;

struct InstructionState {
    int mnemonic = 0;              // the mnemonic token handed to the encoder
    int length = 0;                // the instruction length of the statement
    bool special_form = false;     // MOVS, ADDS, MUL ... TRAP: narrow immediates
    int branch_mnemonic = 0;       // of jumps, branches, DJNZ, CJNE: what the target expects
    int branch_length = 0;         // their short length, which the displacement counts from
    int branch_kind = 0;           // how branch expansion records the statement
    bool byte_form = false;        // the immediate's destination is a byte
    int register_number = 0;       // the last register read
    bool byte_register = false;    // its byte-register flag
    bool first_register_byte = false;  // the flag of the register read before it: in a
                                       // two-register pattern, the first register's
    bool offset_negative = false;
    AsmOperand first_operand;      // the first expression of a two-expression pattern
    std::string first_name;        // its name when it is one symbol
    int first_kind = 0;
    int first_size_class = 3;
    int32_t bit_address = 0;       // of a bit operand

    // The register list of PUSH and POP: its set (RegisterListKind) and one bit per register.
    int list_kind = 0;
    uint8_t list_mask = 0;
};

// The number of a register token (R0-R15 0-15; R0L, R0H ... R7H 0-15) or of the register
// alias in the scanner's value for REGNAME; sets the byte-register flag of the statement and
// keeps the one before as the first register's.
int read_register(AsmRun& run, int token);

// The bit address of a register bit: the register's base bit address plus the bit
// expression in the current operand (see the definition for the relocatable case).
int32_t bit_address_of_operand(AsmRun& run, int number, AsmOperand& operand);

// A fixup for a relocatable field of the bytes emitted next: the operand's steps applied to
// its reference, patched as `type` into the field that starts at byte `byte_index`.
void add_operand_fixup(AsmRun& run, const AsmOperand& operand, int byte_index, uint8_t type,
                       uint8_t range_mode, uint8_t bias = 0);

// Pass 1 counts the length; pass 2 adds the bytes to the current segment's content and to
// the line's listing prefix. The location counter advances in both.
void emit_instruction(AsmRun& run, std::span<const uint8_t> bytes);

// NOP, RET, RETI, RESET and BKPT.
void encode_no_operand(AsmRun& run, int mnemonic);

// Label alignment in a code segment: `count` NOP bytes, each listed on a line of its own.
void emit_alignment_nops(AsmRun& run, uint32_t count);

void clear_instruction_state(AsmRun& run);
