// The expression operations, each with the values at its edges.
#include "relocate/fixup_operations.h"

#include <gtest/gtest.h>

#include "object_format.h"

namespace {

// The byte-to-bit rows pin two ranges: 0x21 becomes 0x21 * 8 = 0x108, while 0x43F becomes 0x200 +
// 0x3F * 8 = 0x3F8. Bit to byte divides as signed: -9 / 8 gives -1, where an arithmetic shift
// would give -2.
TEST(FixupOperations, UnaryOperations)
{
    const struct {
        uint8_t operation;
        uint32_t value;
        // An Unknown operation hands its input back, so 7 stays 7; an OutOfRange one still yields
        // a number, as 0x50 * 8 = 0x280.
        uint32_t result;
        OperationNote note;
    } cases[] = {
        {FIXOP_KEEP, 0x123456, 0x123456, OperationNote::None},
        {FIXOP_NEG, 5, uint32_t(-5), OperationNote::None},
        {FIXOP_HIGH, 0x123456, 0x34, OperationNote::None},
        {FIXOP_HIGHW, 0x80123456, 0x8012, OperationNote::None},  // shifted as unsigned
        {FIXOP_LOWW, 0x123456, 0x3456, OperationNote::None},
        {FIXOP_LOW, 0x123456, 0x56, OperationNote::None},
        {FIXOP_SEG, 0x7F123456, 0x12, OperationNote::None},
        {FIXOP_OFFSET, 0x123456, 0x3456, OperationNote::None},
        {FIXOP_NOT, 0, 0xFFFFFFFF, OperationNote::None},
        {FIXOP_BYTE_TO_BIT, 0x21, 0x108, OperationNote::None},
        {FIXOP_BYTE_TO_BIT, 0x3F, 0x1F8, OperationNote::None},
        {FIXOP_BYTE_TO_BIT, 0x400, 0x200, OperationNote::None},
        {FIXOP_BYTE_TO_BIT, 0x43F, 0x3F8, OperationNote::None},
        {FIXOP_BYTE_TO_BIT, 0x50, 0x280, OperationNote::OutOfRange},
        {FIXOP_BYTE_TO_BIT, 0x10021, 0x10108, OperationNote::OutOfRange},  // banked: no bit byte
        {FIXOP_BIT_TO_BYTE, 0x108, 0x21, OperationNote::None},
        {FIXOP_BIT_TO_BYTE, 0x10B, 0x21, OperationNote::Rounded},
        {FIXOP_BIT_TO_BYTE, uint32_t(-9), uint32_t(-1), OperationNote::Rounded},  // toward 0
        {FIXOP_ADD, 7, 7, OperationNote::Unknown},  // takes an operand
        {FIXOP_MUL, 7, 7, OperationNote::Unknown},
        {FIXOP_SHR, 7, 7, OperationNote::Unknown},
    };
    for (const auto& c : cases) {
        // The cast makes the operation print as a number, since a uint8_t would stream as a
        // character. The value tells apart rows that share an operation.
        SCOPED_TRACE(testing::Message() << int(c.operation) << " of " << std::hex << c.value);
        OperationResult r = unary_fixup_op(c.operation, c.value);
        EXPECT_EQ(r.value, c.result) << std::hex << r.value;
        EXPECT_EQ(r.note, c.note);
    }
}

// Arithmetic wraps at 32 bits: 0xFFFFFFFF + 2 gives 1, and 1 - 2 gives 0xFFFFFFFF.
TEST(FixupOperations, OperationsWithAnOperand)
{
    const struct {
        uint8_t operation;
        uint32_t value;
        uint32_t operand;
        // For an Unknown operation this is the left value untouched: 8 with FIXOP_DIV and 2 stays
        // 8, not 4.
        uint32_t result;
        OperationNote note;
    } cases[] = {
        {FIXOP_ADD, 0xFFFFFFFF, 2, 1, OperationNote::None},
        {FIXOP_SUB, 1, 2, 0xFFFFFFFF, OperationNote::None},
        {FIXOP_AND, 0x1234, 0xFF0, 0x230, OperationNote::None},
        {FIXOP_OR, 0x1200, 0x34, 0x1234, OperationNote::None},
        {FIXOP_XOR, 0xFF, 0x0F, 0xF0, OperationNote::None},
        {FIXOP_NEG, 5, 1, 5, OperationNote::Unknown},  // a step without an operand
        {FIXOP_DIV, 8, 2, 8, OperationNote::Unknown},
        {FIXOP_EQ, 8, 8, 8, OperationNote::Unknown},
    };
    for (const auto& c : cases) {
        // Each operation has one row here, so its number alone finds the failing case.
        SCOPED_TRACE(int(c.operation));
        OperationResult r = binary_fixup_op(c.operation, c.value, c.operand);
        EXPECT_EQ(r.value, c.result);
        EXPECT_EQ(r.note, c.note);
    }
}

}  // namespace
