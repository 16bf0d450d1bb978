// The operations of a fixup's expression: each step takes the value so far (and, for the
// binary ones, the operand the step carries) and gives the next value. Values are 32-bit
// words that the patch step reads as signed or unsigned as its type wants.
//
// The operations only compute; what they find worth a message is returned as a note, which
// the fixup reader reports with the place of the fixup.
#pragma once

#include <cstdint>

enum class OperationNote {
    None,
    OutOfRange,    // byte-to-bit of an address outside the bit-addressable bytes (warning 9)
    Rounded,       // bit-to-byte of a bit address that is not a byte's first bit (warning 11)
    Unknown,       // not an operation of this kind of step; the value stays (error 5)
};

struct OperationResult {
    uint32_t value;
    OperationNote note = OperationNote::None;
};

// A step without an operand (tag 1).
OperationResult unary_fixup_op(uint8_t operation, uint32_t value);
// A step with an operand (tag 5).
OperationResult binary_fixup_op(uint8_t operation, uint32_t value, uint32_t operand);
