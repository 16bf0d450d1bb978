// Folding of operations on two constants: every operator on every type it applies to, the
// wrap of integer results to their type's width, division by zero and the checks that refuse
// to fold.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "codegen/const_fold.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;
namespace op = gen_op;

// The ends of the 32-bit range push long results over the edge: kMax32 + 1 must give 0x80000000.
// The bits of kMin32 also serve the unsigned long rows, where a right shift by 31 gives 1, while
// the same shift on a signed long gives all ones.
constexpr int32_t kMin32 = INT32_MIN;
constexpr int32_t kMax32 = INT32_MAX;

// One row folds a single operation whose operands and result all have the same type. Operators
// with one operand, such as kNeg and kCpl, take it from left; right is then 0 but is still passed.
struct IntCase {
    const char* what;
    GenOp operation;
    OperandType type;
    // Operands are signed 32-bit values even for the unsigned types, so large unsigned values may
    // be written as negatives. For unsigned int, -1 has to act as 65535, which is why -1 mod 10 is
    // expected to be 5 and not -1.
    int32_t left;
    int32_t right;
    // A 16-bit result is expected widened by its own signedness. For int, 32767 + 1 is 0x8000 and
    // is stored as 0xFFFF8000; for unsigned int, 0 - 1 is stored as 65535 with the upper half
    // clear. For chars the row holds the byte alone: 100 * 3 is 300, or 0x12C, so 0x2C.
    uint32_t folded;   // the result's 32-bit word (chars: its byte)
};

// Integer folding; the rows marked "wraps" guard results that used to keep 32 bits for the
// 16-bit types, and the division rows guard the host trap of the most negative value by -1.
const IntCase kIntCases[] = {
    {"int add wraps", op::kAdd, ot::kInt, 32767, 1, 0xFFFF8000u},
    {"int sub wraps", op::kSub, ot::kInt, -32768, 1, 32767},
    {"int mul wraps", op::kMul, ot::kInt, 300, 300, 24464},
    {"int mul negative", op::kMul, ot::kInt, -3, 5, static_cast<uint32_t>(-15)},
    {"int div", op::kDiv, ot::kInt, -7, 2, static_cast<uint32_t>(-3)},
    {"int mod", op::kMod, ot::kInt, -7, 2, static_cast<uint32_t>(-1)},
    {"int div by zero", op::kDiv, ot::kInt, 7, 0, 7},
    {"int mod by zero", op::kMod, ot::kInt, 7, 0, 7},
    {"int min div -1 wraps", op::kDiv, ot::kInt, -32768, -1, 0xFFFF8000u},
    {"int shr arithmetic", op::kShiftRight, ot::kInt, -8, 1, static_cast<uint32_t>(-4)},
    {"int shl to sign", op::kShiftLeft, ot::kInt, 1, 15, 0xFFFF8000u},
    {"int shl out", op::kShiftLeft, ot::kInt, 1, 17, 0},
    {"int and", op::kAnd, ot::kInt, 0x0F0F, 0x00FF, 0x000F},
    {"int or", op::kOr, ot::kInt, 0x0F00, 0x00F0, 0x0FF0},
    {"int xor", op::kXor, ot::kInt, 0x0FF0, 0x00FF, 0x0F0F},
    {"int neg", op::kNeg, ot::kInt, 5, 0, static_cast<uint32_t>(-5)},
    {"int neg min wraps", op::kNeg, ot::kInt, -32768, 0, 0xFFFF8000u},
    {"int cpl", op::kCpl, ot::kInt, 0, 0, 0xFFFFFFFFu},
    {"unsigned add wraps", op::kAdd, ot::kUnsignedInt, 65535, 1, 0},
    {"unsigned sub wraps", op::kSub, ot::kUnsignedInt, 0, 1, 65535},
    {"unsigned cpl", op::kCpl, ot::kUnsignedInt, 0, 0, 0xFFFF},
    {"unsigned shr of all bits", op::kShiftRight, ot::kUnsignedInt, -1, 8, 0xFF},
    {"unsigned shr logical", op::kShiftRight, ot::kUnsignedInt, 0x8000, 15, 1},
    {"unsigned div", op::kDiv, ot::kUnsignedInt, 65535, 2, 32767},
    {"unsigned mod", op::kMod, ot::kUnsignedInt, -1, 10, 5},
    {"long add overflows", op::kAdd, ot::kLong, kMax32, 1, 0x80000000u},
    {"long mul overflows", op::kMul, ot::kLong, kMin32, -1, 0x80000000u},
    {"long mul low bits", op::kMul, ot::kLong, 65536, 65536, 0},
    {"long min div -1", op::kDiv, ot::kLong, kMin32, -1, 0x80000000u},
    {"long min mod -1", op::kMod, ot::kLong, kMin32, -1, 0},
    {"long shl count modulo 32", op::kShiftLeft, ot::kLong, 1, 33, 2},
    {"long shr arithmetic", op::kShiftRight, ot::kLong, kMin32, 31, 0xFFFFFFFFu},
    {"long neg min", op::kNeg, ot::kLong, kMin32, 0, 0x80000000u},
    {"unsigned long div", op::kDiv, ot::kUnsignedLong, -1, 2, 0x7FFFFFFFu},
    {"unsigned long shr", op::kShiftRight, ot::kUnsignedLong, kMin32, 31, 1},
    {"unsigned long sub", op::kSub, ot::kUnsignedLong, 0, 1, 0xFFFFFFFFu},
    {"signed char add wraps", op::kAdd, ot::kSignedChar, 127, 1, 0x80},
    {"signed char shr", op::kShiftRight, ot::kSignedChar, -128, 1, 0xC0},
    {"signed char min div -1", op::kDiv, ot::kSignedChar, -128, -1, 0x80},
    {"signed char mul low byte", op::kMul, ot::kSignedChar, 100, 3, 0x2C},
    {"signed char div", op::kDiv, ot::kSignedChar, -100, 7, static_cast<uint8_t>(-14)},
    {"unsigned char shr", op::kShiftRight, ot::kUnsignedChar, 200, 1, 100},
    {"unsigned char add wraps", op::kAdd, ot::kUnsignedChar, 255, 1, 0},
    {"unsigned char div", op::kDiv, ot::kUnsignedChar, 200, 3, 66},
    {"unsigned char mod", op::kMod, ot::kUnsignedChar, 200, 7, 4},
    {"unsigned char div by zero", op::kDiv, ot::kUnsignedChar, 7, 0, 7},
    {"unsigned char cpl", op::kCpl, ot::kUnsignedChar, 0x0F, 0, 0xF0},
    {"unsigned char neg", op::kNeg, ot::kUnsignedChar, 1, 0, 0xFF},
    {"unsigned char shl", op::kShiftLeft, ot::kUnsignedChar, 0x81, 1, 0x02},
    {"unsigned char xor", op::kXor, ot::kUnsignedChar, 0xFF, 0x0F, 0xF0},
    {"bit or", op::kOr, ot::kBit, 1, 0, 1},
    {"bit and", op::kAnd, ot::kBit, 1, 0, 0},
    {"bit cpl of 0", op::kCpl, ot::kBit, 0, 0, 1},
    {"bit cpl of 1", op::kCpl, ot::kBit, 1, 0, 0},
};

// Picks the width to compare by the result's type. Char rows state one byte, for example 0xF2 for
// -100 / 7 = -14, so reading the whole word would also test bytes about which the rows say
// nothing.
uint32_t folded_value(const OperandDesc& d)
{
    return d.typeCode == ot::kSignedChar || d.typeCode == ot::kUnsignedChar ? const_byte(d) : const_word(d);
}

// Runs the integer rows through one shared run. The trace names the row, since a bare mismatch of
// two words would not tell which operation failed.
TEST(ConstFold, IntegerOperations)
{
    CodegenRun r;
    for (const IntCase& c : kIntCases) {
        SCOPED_TRACE(c.what);
        OperandDesc result{};
        // The result needs its type before the fold, because const_math_op compares the types of
        // the operands and the result and refuses to fold when they differ.
        operand_of_type(result, c.type);
        const_math_op(r.run, c.operation, int_const(c.type, c.left), int_const(c.type, c.right), result);
        EXPECT_EQ(folded_value(result), c.folded);
    }
    // Checked once after the loop, so a message from any row fails the test. This includes
    // division by zero, which for integers folds silently to the left operand: 7 / 0 and 7 % 0
    // both give 7.
    EXPECT_TRUE(r.texts().empty());
}

// Feeds one folded result straight into the next fold, which shows whether the stored form itself
// is right and not just its low half. The complement of 0 must be held as 0xFFFF, so that a shift
// by 8 gives 0xFF. Had 32 set bits been kept, the shift would have brought ones down from the
// upper half and given 0xFFFFFF.
TEST(ConstFold, ChainedUnsignedComplementAndShiftStayInSixteenBits)
{
    CodegenRun r;
    OperandDesc complement{};
    operand_of_type(complement, ot::kUnsignedInt);
    const_math_op(r.run, op::kCpl, int_const(ot::kUnsignedInt, 0), int_const(ot::kUnsignedInt, 0), complement);
    OperandDesc shifted{};
    operand_of_type(shifted, ot::kUnsignedInt);
    const_math_op(r.run, op::kShiftRight, complement, int_const(ot::kUnsignedInt, 8), shifted);
    EXPECT_EQ(const_word(shifted), 0xFFu);
}

// The count of a shift is exempt from the rule that both operands share type and size: an int
// shifted by an unsigned char folds without a message. The result must still match the left
// operand, as the shift rows of MathChecksReportAndLeaveTheResult show.
TEST(ConstFold, ShiftCountMayComeFromAnotherType)
{
    CodegenRun r;
    OperandDesc result{};
    operand_of_type(result, ot::kInt);
    const_math_op(r.run, op::kShiftLeft, int_const(ot::kInt, 3), int_const(ot::kUnsignedChar, 2), result);
    EXPECT_EQ(const_word(result), 12u);
    // The result is retyped because the next left operand is an unsigned char; left as int, it
    // would be refused for its size.
    operand_of_type(result, ot::kUnsignedChar);
    // The count is reduced to 7 even though the shifted value has only 8 bits, so 0x80 ends up as
    // 1. An unreduced shift by 39 would have left 0.
    const_math_op(r.run, op::kShiftRight, int_const(ot::kUnsignedChar, 0x80), int_const(ot::kLong, 39), result);
    EXPECT_EQ(const_byte(result), 0x01u);   // 39 modulo 32
    EXPECT_TRUE(r.texts().empty());
}

// The operands and results are exact in binary, so they can be compared for equality without a
// tolerance.
TEST(ConstFold, FloatOperations)
{
    CodegenRun r;
    const struct { GenOp operation; float left, right, folded; } kCases[] = {
        {op::kAdd, 1.5f, 2.25f, 3.75f}, {op::kSub, 1.5f, 2.25f, -0.75f}, {op::kMul, 1.5f, 4.0f, 6.0f},
        {op::kDiv, 3.0f, 4.0f, 0.75f},  {op::kNeg, 2.0f, 0.0f, -2.0f},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.operation);
        OperandDesc result = float_const(0);
        const_math_op(r.run, c.operation, float_const(c.left), float_const(c.right), result);
        EXPECT_EQ(const_float(result), c.folded);
    }
    // The result starts as 9, a value that 7 mod 2 could not produce, so an unchanged 9 proves
    // that nothing was stored.
    OperandDesc result = float_const(9.0f);
    const_math_op(r.run, op::kMod, float_const(7), float_const(2), result);
    EXPECT_EQ(const_float(result), 9.0f) << "no remainder of floats";
    // The divisor is negative zero, which must count as zero although its sign bit is set. The
    // stored pattern is a NaN, which is unequal even to itself, so the check below compares the
    // word and not the float.
    const_math_op(r.run, op::kDiv, float_const(1), float_const(-0.0f), result);
    EXPECT_EQ(const_word(result), 0xFFFFFFFFu) << "division by zero";
}

// The same result descriptor is used for the first three folds; each must overwrite the value left
// by the one before.
TEST(ConstFold, DoubleOperations)
{
    CodegenRun r;
    OperandDesc result = double_const(0);
    const_math_op(r.run, op::kMul, double_const(1.5), double_const(2), result);
    EXPECT_EQ(const_double(result), 3.0);
    const_math_op(r.run, op::kSub, double_const(1), double_const(0.25), result);
    EXPECT_EQ(const_double(result), 0.75);
    const_math_op(r.run, op::kNeg, double_const(1), double_const(0), result);
    EXPECT_EQ(const_double(result), -1.0);
    // Division by zero sets the low word and leaves the high word as the result had it.
    result = double_const(2.0);
    // The upper four bytes are copied before the division, because the fold writes into the same
    // descriptor they are compared with afterwards. A stored infinity would change them, as its
    // high word differs from that of 2.0.
    uint8_t high[4];
    std::copy(result.constValue + 4, result.constValue + 8, high);
    const_math_op(r.run, op::kDiv, double_const(1), double_const(0), result);
    EXPECT_EQ(const_word(result), 0xFFFFFFFFu);
    EXPECT_TRUE(std::equal(high, high + 4, result.constValue + 4));
}

// An operation that does not exist for a type is skipped without a message, unlike the mismatches
// tested below, which report 610. Callers therefore cannot tell from the messages that the result
// was left as it was.
TEST(ConstFold, OperationsATypeLacksStoreNothing)
{
    CodegenRun r;
    // Starting at 1 makes a stored sum visible: 1 + 1 would leave 2, or 0 if cut to one bit.
    OperandDesc bits = int_const(ot::kBit, 1);
    const_math_op(r.run, op::kAdd, int_const(ot::kBit, 1), int_const(ot::kBit, 1), bits);
    EXPECT_EQ(const_word(bits), 1u);
    OperandDesc doubles = double_const(5);
    const_math_op(r.run, op::kShiftLeft, double_const(1), double_const(1), doubles);
    EXPECT_EQ(const_double(doubles), 5.0);
    EXPECT_TRUE(r.texts().empty());
}

// A constant of any type code and size, as the checks see it.
OperandDesc sized(OperandType type, int32_t size)
{
    // Type and size are overwritten separately, which allows pairs that do not belong together,
    // such as an int of 3 bytes. That is the only way here to get past the type checks and reach
    // the one for an unsupported size.
    OperandDesc d = int_const(ot::kLong, 1);
    d.typeCode = type;
    d.size = size;
    return d;
}

// Each refusal must give exactly one message 610 and leave the result alone. The numbers in the
// text are in the order left, right, result: sizes for a size difference, type codes for a type
// difference.
TEST(ConstFold, MathChecksReportAndLeaveTheResult)
{
    // The rows also pin the order of the checks, because some operands break more than one rule.
    // An int with a long differs in type as well, yet the size difference is what gets reported; a
    // pointer or field beside an int is reported as unsupported, not as a type difference. When
    // adding a row, make sure that an earlier check does not answer first.
    const struct { OperandDesc left, right, result; GenOp operation; const char* text; } kCases[] = {
        {int_const(ot::kInt, 1), int_const(ot::kLong, 1), int_const(ot::kInt, 9), op::kAdd,
         " (cont_math_op) size difference - 2,4,2\n"},
        {int_const(ot::kInt, 1), int_const(ot::kInt, 1), int_const(ot::kLong, 9), op::kShiftLeft,
         " (cont_math_op) size difference - 2,2,4\n"},
        {int_const(ot::kInt, 1), sized(ot::kNearPointer, 2), int_const(ot::kInt, 9), op::kAdd,
         " (const_math_op) unsupported right type - 15\n"},
        {sized(ot::kSignedField, 2), int_const(ot::kInt, 1), int_const(ot::kInt, 9), op::kAdd,
         " (const_math_op) unsupported left type - 3\n"},
        {int_const(ot::kInt, 1), int_const(ot::kInt, 1), sized(ot::kNearPointer, 2), op::kAdd,
         " (const_math_op) unsupported result type - 15\n"},
        {int_const(ot::kInt, 1), int_const(ot::kUnsignedInt, 1), int_const(ot::kInt, 9), op::kAdd,
         " (const_math_op) type difference - 7,8,7\n"},
        {int_const(ot::kUnsignedInt, 1), int_const(ot::kUnsignedInt, 1), int_const(ot::kInt, 9), op::kShiftLeft,
         " (const_math_op) type difference - 8,8,7\n"},
        {sized(ot::kInt, 3), sized(ot::kInt, 3), sized(ot::kInt, 3), op::kAdd,
         " (const_math_op) unsupported size - 3\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        // A fresh run for each row keeps its list of messages to that row's own, so the lists can
        // be compared whole.
        CodegenRun r;
        OperandDesc result = c.result;
        const_math_op(r.run, c.operation, c.left, c.right, result);
        EXPECT_EQ(r.numbers(), std::vector<int>{610});
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
        // Compared with the row's own starting value and not with a fixed number, because the
        // results built by sized() do not start at 9.
        EXPECT_EQ(const_word(result), const_word(c.result));
    }
}

// The operands carry their own types, so a single table can mix integers, chars and floats. The
// outcome is expected as the number 0 or 1 in an int result.
struct RelCase {
    GenOp operation;
    OperandDesc left, right;
    uint32_t holds;
};

TEST(ConstFold, RelationsByType)
{
    // Under the usual floating-point rules a NaN makes every ordered comparison false. Here
    // greater and greater-or-equal hold instead, whichever side the NaN is on, and the negated
    // forms follow from that: kNotGreater of NaN and 1 is 0.
    const float nan = std::nanf("");
    const RelCase kCases[] = {
        {op::kLess, int_const(ot::kInt, -1), int_const(ot::kInt, 1), 1},
        {op::kGreater, int_const(ot::kInt, -1), int_const(ot::kInt, 1), 0},
        {op::kLess, int_const(ot::kUnsignedInt, -1), int_const(ot::kUnsignedInt, 1), 0},
        // All 32 bits set as unsigned int is 65535.
        {op::kEqual, int_const(ot::kUnsignedInt, -1), int_const(ot::kUnsignedInt, 65535), 1},
        {op::kLessEqual, int_const(ot::kLong, kMin32), int_const(ot::kLong, kMax32), 1},
        {op::kGreaterEqual, int_const(ot::kUnsignedLong, -1), int_const(ot::kUnsignedLong, 1), 1},
        {op::kLess, int_const(ot::kSignedChar, -1), int_const(ot::kSignedChar, 1), 1},
        {op::kGreater, int_const(ot::kUnsignedChar, 255), int_const(ot::kUnsignedChar, 1), 1},
        {op::kNotEqual, int_const(ot::kUnsignedChar, 3), int_const(ot::kUnsignedChar, 3), 0},
        {op::kLess, float_const(1.5f), float_const(2.5f), 1},
        {op::kGreaterEqual, float_const(1.5f), float_const(2.5f), 0},
        // The negated relations: not greater is less or equal, and so on.
        {op::kNotGreater, int_const(ot::kInt, 2), int_const(ot::kInt, 2), 1},
        {op::kNotGreaterEqual, int_const(ot::kInt, 2), int_const(ot::kInt, 2), 0},
        {op::kNotLess, int_const(ot::kInt, 2), int_const(ot::kInt, 2), 1},
        {op::kNotLessEqual, int_const(ot::kInt, 3), int_const(ot::kInt, 2), 1},
        {op::kNegatedEqual, int_const(ot::kInt, 3), int_const(ot::kInt, 2), 1},
        {op::kNegatedNotEqual, int_const(ot::kInt, 3), int_const(ot::kInt, 2), 0},
        // A value that is not a number on either side makes the left operand greater.
        {op::kLess, float_const(nan), float_const(1), 0},
        {op::kLessEqual, float_const(1), float_const(nan), 0},
        {op::kEqual, float_const(1), float_const(nan), 0},
        {op::kGreater, float_const(nan), float_const(1), 1},
        {op::kGreaterEqual, float_const(-1), float_const(nan), 1},
        {op::kNotEqual, float_const(nan), float_const(nan), 1},
        {op::kNotGreater, float_const(nan), float_const(1), 0},
        {op::kNot, int_const(ot::kInt, 0), int_const(ot::kInt, 0), 1},
        {op::kNot, int_const(ot::kLong, 5), int_const(ot::kLong, 0), 0},
        {op::kNot, int_const(ot::kUnsignedChar, 0), int_const(ot::kUnsignedChar, 0), 1},
    };
    CodegenRun r;
    for (const RelCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.operation << " on type " << c.left.typeCode);
        // The result is int whatever the operands are, and starts at 7 so that a relation that
        // stored nothing cannot pass for 0 or 1.
        OperandDesc result = int_const(ot::kInt, 7);
        const_rel_op(r.run, c.operation, c.left, c.right, result);
        EXPECT_EQ(const_word(result), c.holds);
    }
    // 0 < 1 would store 1 if bits were compared; the 7 must survive, and the check at the end
    // shows that no message is given either.
    OperandDesc result = int_const(ot::kInt, 7);
    const_rel_op(r.run, op::kLess, int_const(ot::kBit, 0), int_const(ot::kBit, 1), result);
    EXPECT_EQ(const_word(result), 7u) << "bits are not compared";
    EXPECT_TRUE(r.texts().empty());
}

// Doubles are compared by constant_relation_holds (const_rel_op stops at four bytes), by the
// same rule for a NaN as floats and as the run-time routine.
TEST(ConstFold, DoubleRelationsHoldAsAtRunTime)
{
    const double nan = std::nan("");
    // The rows cover both sides for the NaN and extreme partners: even against HUGE_VAL the left
    // operand counts as greater. Zero and negative zero must be equal, so a comparison of the
    // stored bytes would not do.
    const struct { GenOp operation; double left, right; bool holds; } kCases[] = {
        {op::kLess, 1, 2, true},
        {op::kGreaterEqual, 1, 2, false},
        {op::kEqual, 0.0, -0.0, true},
        {op::kNotLessEqual, 3, 2, true},
        {op::kLess, nan, 1, false},
        {op::kLessEqual, -1e300, nan, false},
        {op::kGreater, nan, 1, true},
        {op::kGreater, 1, nan, true},
        {op::kGreaterEqual, nan, HUGE_VAL, true},
        {op::kEqual, nan, nan, false},
        {op::kNotEqual, nan, 1, true},
        {op::kNotGreater, nan, 1, false},
        {op::kNegatedEqual, 1, nan, true},
    };
    CodegenRun r;
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.operation << " of " << c.left << " and " << c.right);
        // The answer comes back as a bool and not through a result descriptor, so no starting
        // value is needed to detect a missing store.
        EXPECT_EQ(constant_relation_holds(r.run, c.operation, double_const(c.left), double_const(c.right)), c.holds);
    }
    EXPECT_TRUE(r.texts().empty());
}

// The counterpart of the math checks for const_rel_op, which has a rule of its own for the result:
// it must be an int of 2 bytes, whatever the type of the operands.
TEST(ConstFold, RelationChecksReportAndLeaveTheResult)
{
    // Here too size is judged before type. A long result is refused for its 4 bytes although its
    // type is also wrong; only an unsigned int, which has the right size, reaches the check of the
    // result's type.
    const struct { OperandDesc left, right, result; const char* text; } kCases[] = {
        {double_const(1), double_const(2), int_const(ot::kInt, 9),
         " (const_rel_op) unsupported operand size - 8\n"},
        {int_const(ot::kInt, 1), int_const(ot::kLong, 1), int_const(ot::kInt, 9),
         " (const_rel_op) operands size difference - 2,4\n"},
        {int_const(ot::kInt, 1), int_const(ot::kInt, 1), int_const(ot::kLong, 9),
         " (const_rel_op) result size illegal - 4\n"},
        {int_const(ot::kInt, 1), sized(ot::kNearPointer, 2), int_const(ot::kInt, 9),
         " (const_rel_op) unsupported right type - 15\n"},
        {int_const(ot::kInt, 1), int_const(ot::kUnsignedInt, 1), int_const(ot::kInt, 9),
         " (const_rel_op) operands type difference - 7,8\n"},
        {int_const(ot::kInt, 1), int_const(ot::kInt, 1), int_const(ot::kUnsignedInt, 9),
         " (const_rel_op) result type illegal - 8\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        CodegenRun r;
        OperandDesc result = c.result;
        const_rel_op(r.run, op::kEqual, c.left, c.right, result);
        EXPECT_EQ(r.texts(), std::vector<std::string>{c.text});
        // Each result starts at 9, so a relation that was evaluated in spite of the message would
        // show as 0 or 1.
        EXPECT_EQ(const_word(result), 9u);
    }
}

}  // namespace
