// Operand kinds: what an expression position expects (a direct address, a bit address, a code
// address, a branch target, an offset, an immediate of a given width) and the check of an
// evaluated operand against it. Classification clips values that are out of range, may
// refine the kind (an offset becomes 8 or 16 bits wide) and gives a size class (1 to 4) that
// the encoders use to choose an instruction form.
#pragma once

#include "evaluate/operand.h"

struct AsmRun;

enum OperandKind : int {
    KIND_VALUE = 0,
    KIND_DIRECT = 1,
    KIND_BIT = 2,
    KIND_CODE_ADDRESS = 3,
    KIND_SHORT_TARGET = 4,
    KIND_LONG_TARGET = 5,
    KIND_OFFSET = 6,
    KIND_OFFSET8 = 7,
    KIND_OFFSET16 = 8,
    KIND_SIGNED4 = 9,
    KIND_UNSIGNED4 = 10,
    KIND_UNSIGNED5 = 11,
    KIND_SIGNED8 = 12,
    KIND_UNSIGNED8 = 13,
    KIND_BYTE = 14,
    KIND_SIGNED16 = 15,
    KIND_UNSIGNED16 = 16,
    KIND_WORD = 17,
    KIND_REGISTER = 18,  // a register-typed symbol; never classified
};

// Checks `operand` against `expected_kind`, changing its value in place where it is clipped;
// returns the kind to use and sets `size_class`.
int classify_operand(AsmRun& run, int expected_kind, AsmOperand& operand, int& size_class);

// Field width class of a kind for the immediate encoders (1 nibble ... 4 24 bits, 0 none).
int operand_kind_width(const AsmRun& run, int kind);
bool is_nibble_kind(int kind);
bool is_five_bit_kind(int kind);
