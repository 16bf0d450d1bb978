// The arithmetic emitter's code run on the simulator, linked with the run-time library: every
// operator of every arithmetic type, with its operands and result in the places the emitter
// handles differently, over boundary and random operands, against the host's own results.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "arith_program.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "codegen_fixture.h"

namespace {

namespace ot = operand_type;
namespace op = gen_op;
using P = Place;

int bits_of(OperandType t) { return operand_type_size(t) * 8; }
bool is_float(OperandType t) { return t == ot::kFloat || t == ot::kDouble; }

uint64_t mask_of(OperandType t)
{
    // The 64-bit case is split off because shifting a 64-bit one left by 64 is undefined in C++. A
    // 16-bit type gives 0x10000 - 1 = 0xffff.
    int b = bits_of(t);
    return b == 64 ? ~uint64_t{0} : (uint64_t{1} << b) - 1;
}

// The value of an integer operand's bits as its type reads them.
int64_t integer_value(OperandType t, uint64_t bits)
{
    // Bits above the type's width are dropped first, so a caller may pass a wider pattern.
    bits &= mask_of(t);
    if (!is_signed_type(t))
        return static_cast<int64_t>(bits);
    // Flipping the sign bit and then subtracting its weight extends the sign without a shift. For
    // a signed char, 0xff becomes 0x7f, and 127 - 128 = -1; 0x7f becomes 0xff, and 255 - 128 =
    // 127.
    int b = bits_of(t);
    uint64_t sign = uint64_t{1} << (b - 1);
    return static_cast<int64_t>(bits ^ sign) - static_cast<int64_t>(sign);
}

// Works every operator in 64 bits on values extended according to the type, then cuts the result
// to the type's width, which gives the wrapped result. The operands must have passed
// row_is_defined: a zero divisor or a count outside the type is not checked for here. An operator
// with no case gives 0.
uint64_t host_integer(GenOp o, OperandType t, uint64_t a_bits, uint64_t b_bits)
{
    int64_t a = integer_value(t, a_bits);
    int64_t b = integer_value(ot::kInt, b_bits);   // a shift count is an int
    int64_t r = 0;
    switch (o) {
    case op::kShiftLeft: r = static_cast<int64_t>(static_cast<uint64_t>(a) << b); break;
    // The extension done by integer_value picks the kind of shift. The char bits 0x80 shifted by 3
    // give -128 >> 3 = -16, or 0xf0, when signed, and 128 >> 3 = 16, or 0x10, when unsigned.
    case op::kShiftRight: r = a >> b; break;
    case op::kNeg: r = static_cast<int64_t>(0 - static_cast<uint64_t>(a)); break;
    case op::kCpl: r = ~a; break;
    default:
        // The right operand is read again in the operation's own type, since the reading as an int
        // above would lose the upper half of a long.
        b = integer_value(t, b_bits);
        switch (o) {
        // Sums and products wrap as the target's do: computed without sign.
        case op::kAdd: r = static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b)); break;
        case op::kSub: r = static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b)); break;
        case op::kMul: r = static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b)); break;
        // C++ division truncates toward zero and the remainder takes the dividend's sign, so -7
        // and 2 give -3 and -1. The target's code is held to the same convention.
        case op::kDiv: r = a / b; break;
        case op::kMod: r = a % b; break;
        case op::kAnd: r = a & b; break;
        case op::kOr: r = a | b; break;
        case op::kXor: r = a ^ b; break;
        default: break;
        }
    }
    return static_cast<uint64_t>(r) & mask_of(t);
}

// F and Bits must have the same size, as bit_cast requires. The cast to Bits takes the low 32 bits
// for a float, and the result comes back with zeros above them. Any operator other than add,
// subtract and multiply is worked as a division.
template <typename F, typename Bits>
uint64_t host_real(GenOp o, uint64_t a_bits, uint64_t b_bits)
{
    F a = std::bit_cast<F>(static_cast<Bits>(a_bits));
    F b = std::bit_cast<F>(static_cast<Bits>(b_bits));
    F r = o == op::kAdd ? a + b : o == op::kSub ? a - b : o == op::kMul ? a * b : a / b;
    return std::bit_cast<Bits>(r);
}

// The expected bits for one row. Both row_is_defined and expect_host_results call it, so a row is
// filtered on the same result it is later compared with.
uint64_t host_result(GenOp o, OperandType t, uint64_t a, uint64_t b)
{
    if (t == ot::kFloat)
        return host_real<float, uint32_t>(o, a, b);
    if (t == ot::kDouble)
        return host_real<double, uint64_t>(o, a, b);
    return host_integer(o, t, a, b);
}

// For a float the value is rounded to single precision before its bits are taken, and they land in
// the low 32 bits: -3.0 gives 0xc0400000.
uint64_t real_bits(OperandType t, double v)
{
    return t == ot::kFloat ? std::bit_cast<uint32_t>(static_cast<float>(v)) : std::bit_cast<uint64_t>(v);
}

// Boundary values of a type and a reproducible spread of others.
std::vector<uint64_t> operand_values(OperandType t, unsigned seed)
{
    // Both branches give 24 values: 10 fixed and 14 random reals, or 12 fixed and 12 random
    // integers. Two such lists make 576 pairs before rows_for filters and thins them.
    std::vector<uint64_t> v;
    std::mt19937_64 random(seed);
    if (is_float(t)) {
        for (double x : {0.0, -0.0, 1.0, -1.0, 0.5, 3.0, -2.75, 1e10, -1e-10, 123456.789})
            v.push_back(real_bits(t, x));
        std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
        std::uniform_int_distribution<int> exponent(-40, 40);
        // Magnitudes stay at or below 2^40, so a product of two of these is at most 2^80 and
        // cannot overflow even a float.
        for (int i = 0; i < 14; ++i)
            v.push_back(real_bits(t, std::ldexp(mantissa(random), exponent(random))));
        return v;
    }
    uint64_t m = mask_of(t);
    uint64_t top = (m >> 1) + 1;   // the sign bit
    // m - 6 is the pattern of -7 in a signed type, the counterpart of the 7 in the list. For a
    // char m - 0x1234 runs below zero in 64 bits, and the mask applied on insertion brings it back
    // to 0xcb.
    for (uint64_t x : {uint64_t{0}, uint64_t{1}, m, top, top - 1, top + 1, uint64_t{2}, uint64_t{7}, uint64_t{8},
                       m - 6, uint64_t{0x55}, m - 0x1234})
        v.push_back(x & m);
    for (int i = 0; i < 12; ++i)
        v.push_back(random() & m);
    return v;
}

// A row the host and the target must agree on: no division by zero, no quotient that
// overflows, shift counts inside the type, and no real result that is not a number.
bool row_is_defined(const ArithCase& c, uint64_t a, uint64_t b)
{
    // The limit depends on the shifted type, not on the count's: of the counts rows_for offers, a
    // char keeps 0, 1, 3 and 7, an int keeps those up to 15, and a long keeps all eight.
    if (c.op == op::kShiftLeft || c.op == op::kShiftRight)
        return integer_value(ot::kInt, b) >= 0 && integer_value(ot::kInt, b) < bits_of(c.type);
    if (is_float(c.type)) {
        // Results are compared bit for bit and a NaN has many bit patterns, so rows that give one
        // are left out. The host may divide by zero here: with IEEE arithmetic that yields an
        // infinity or a NaN.
        uint64_t r = host_result(c.op, c.type, a, b);
        bool nan = c.type == ot::kFloat ? std::isnan(std::bit_cast<float>(static_cast<uint32_t>(r)))
                                        : std::isnan(std::bit_cast<double>(r));
        // A nonzero value over zero is an infinity, which the NaN check lets through, hence the
        // separate test. The comparison also catches -0.0.
        double divisor = c.type == ot::kFloat ? std::bit_cast<float>(static_cast<uint32_t>(b)) : std::bit_cast<double>(b);
        return !nan && !(c.op == op::kDiv && divisor == 0.0);
    }
    if (c.op != op::kDiv && c.op != op::kMod)
        return true;
    int64_t divisor = integer_value(c.type, b);
    if (divisor == 0)
        return false;
    // The most negative value over -1 does not fit the type: a signed char would need -128 / -1 =
    // 128. Unsigned types are unaffected, because integer_value does not give -1 for them.
    // Remainders are held to the same rule as quotients.
    int64_t low = is_signed_type(c.type) ? -(int64_t{1} << (bits_of(c.type) - 1)) : 0;
    return !(divisor == -1 && integer_value(c.type, a) == low);
}

std::vector<OperandRow> rows_for(const ArithCase& c, unsigned seed)
{
    // Builds the operand table of one case: each left value with each right value, filtered by
    // row_is_defined and then thinned. The right list uses the next seed so that its random part
    // differs from the left one.
    std::vector<uint64_t> left = operand_values(c.type, seed);
    std::vector<uint64_t> right = c.op == op::kShiftLeft || c.op == op::kShiftRight
                                      ? std::vector<uint64_t>{0, 1, 3, 7, 8, 15, 16, 31}
                                      : operand_values(c.right_type, seed + 1);
    // A constant is part of the generated code and cannot vary by row, so that side shrinks to the
    // single value. The one constant field serves whichever side is constant.
    if (c.left == Place::kConstant)
        left = {c.constant};
    if (c.right == Place::kConstant)
        right = {c.constant};
    std::vector<OperandRow> rows;
    for (uint64_t a : left)
        for (uint64_t b : right)
            if (row_is_defined(c, a, b))
                rows.push_back({a, b});
    // Keep the tables inside one code segment: a spread of the pairs.
    std::size_t limit = c.type == ot::kDouble ? 40 : 160;
    std::vector<OperandRow> kept;
    // The step is rounded down, so the limit is approximate: 576 pairs with a limit of 160 give a
    // step of 3 and keep 192. The minimum of 1 keeps the loop moving when there are fewer rows
    // than the limit.
    for (std::size_t i = 0; i < rows.size(); i += std::max<std::size_t>(1, rows.size() / limit))
        kept.push_back(rows[i]);
    return kept;
}

// The common path of the tests over operand tables: builds rows for each case, runs all the cases
// in one program, and checks each result against host_result. Rows and results share the same case
// and row indexes, so cases must not be reordered between the steps.
void expect_host_results(const std::vector<ArithCase>& cases, unsigned seed)
{
    std::vector<std::vector<OperandRow>> rows;
    for (std::size_t i = 0; i < cases.size(); ++i)
        rows.push_back(rows_for(cases[i], seed + static_cast<unsigned>(i)));
    ArithRun run = run_arith_cases(cases, rows);
    // Ends this helper before the results are indexed, since a failed build or run need not have
    // filled them. It does not end the calling test, whose loop goes on to the next type or
    // operator.
    ASSERT_TRUE(run.failure.empty()) << run.failure << "\n" << run.code;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const ArithCase& c = cases[i];
        int mismatches = 0;
        // Stops after three mismatches in a case, so one wrong code sequence does not flood the
        // log while the other cases still get checked.
        for (std::size_t k = 0; k < rows[i].size() && mismatches < 3; ++k) {
            uint64_t want = host_result(c.op, c.type, rows[i][k].a, rows[i][k].b);
            // An exact comparison of bits, for reals too: a difference in the last rounded bit or
            // in the sign of a zero is a failure.
            if (run.results[i][k] != want) {
                ++mismatches;
                ADD_FAILURE() << "case " << i << " (op " << c.op << ", type " << c.type << ", places "
                              << static_cast<int>(c.left) << "," << static_cast<int>(c.right) << " -> "
                              << static_cast<int>(c.result) << "): " << std::hex << rows[i][k].a << " op "
                              << rows[i][k].b << " gave " << run.results[i][k] << ", the host " << want;
            }
        }
    }
}

// Serves the unary operators as well. Registers and the constant start at 0 and are filled in by
// with_regs and with_constant. A shift's right operand is an int whatever the left type is.
ArithCase binary(GenOp o, OperandType t, Place l, Place r, Place res)
{
    ArithCase c{o, t, is_shift_op(o) ? ot::kInt : t, l, r, res, 0, 0, 0, 0, {}};
    return c;
}

// Gives a register of the size the type needs, so one list of cases can serve chars, ints and
// longs. Index 0 and index 1 do not overlap, which lets a case hold an operand and a result at
// once. The index must be 0 to 2.
RegisterNumber word_reg(OperandType t, int index)
{
    // r4, r2, r3 by index; their low bytes for chars; pairs r4:r5 and r2:r3 for longs.
    static constexpr RegisterNumber kWords[] = {105, 103, 104};
    static constexpr RegisterNumber kBytes[] = {9, 5, 7};
    static constexpr RegisterNumber kPairs[] = {203, 202, 201};
    int size = operand_type_size(t);
    std::size_t i = static_cast<std::size_t>(index);
    return size == 1 ? kBytes[i] : size == 2 ? kWords[i] : kPairs[i];
}

// Works on a copy and returns it, so calls can be nested around binary. Callers pass 0 for a place
// that is not a register.
ArithCase with_regs(ArithCase c, RegisterNumber l, RegisterNumber r, RegisterNumber res)
{
    c.left_reg = l;
    c.right_reg = r;
    c.result_reg = res;
    return c;
}

ArithCase with_constant(ArithCase c, uint64_t bits)
{
    c.constant = bits;
    return c;
}

// Add, subtract and the bitwise operations of one integer type: into a register, in memory
// in place (a constant, a register right) and through a register.
std::vector<ArithCase> additive_cases(OperandType t)
{
    std::vector<ArithCase> cases;
    // These are slots of word_reg, not the machine's R0 and R1: for an int they are r4 and r2.
    RegisterNumber r0 = word_reg(t, 0), r1 = word_reg(t, 1);
    uint64_t m = mask_of(t);
    for (GenOp o : {op::kAdd, op::kSub, op::kAnd, op::kOr, op::kXor}) {
        cases.push_back(with_regs(binary(o, t, P::kDirect, P::kLocal, P::kRegister), 0, 0, r0));
        cases.push_back(with_regs(binary(o, t, P::kParameter, P::kRegister, P::kDirect), 0, r1, 0));
        cases.push_back(with_regs(binary(o, t, P::kDataFixed, P::kParameter, P::kData), 0, 0, 0));
        cases.push_back(binary(o, t, P::kLocal, P::kData, P::kDataFixed));
        cases.push_back(with_regs(binary(o, t, P::kParameter, P::kDataFixed, P::kRegister), 0, 0, r1));
    }
    // Constants around the short form and the words that change nothing.
    for (uint64_t k : {uint64_t{0}, uint64_t{3}, m - 2, uint64_t{8}, m - 7, m, uint64_t{0x10000} & m, uint64_t{1}}) {
        // As signed values, m - 2 is -3, m - 7 is -8 and m is -1. Adding 0 or combining with m by
        // and changes nothing. 0x10000 & m is 0 for chars and ints, but for a long it has a bit in
        // the high word alone, so the low word is the one left unchanged.
        cases.push_back(with_constant(with_regs(binary(op::kAdd, t, P::kParameter, P::kConstant, P::kRegister), 0, 0, r0), k));
        cases.push_back(with_constant(binary(op::kSub, t, P::kDirect, P::kConstant, P::kLocal), k));
        cases.push_back(with_constant(binary(op::kAnd, t, P::kParameter, P::kConstant, P::kData), k));
    }
    return cases;
}

std::vector<ArithCase> unary_and_shift_cases(OperandType t)
{
    std::vector<ArithCase> cases;
    RegisterNumber r0 = word_reg(t, 0);
    for (GenOp o : {op::kNeg, op::kCpl}) {
        // A unary operator has no right operand, so the left place is given twice. The rows still
        // carry a right value, which has no effect on the host's result.
        cases.push_back(with_regs(binary(o, t, P::kParameter, P::kParameter, P::kRegister), 0, 0, r0));
        cases.push_back(binary(o, t, P::kDirect, P::kDirect, P::kLocal));
    }
    for (GenOp o : {op::kShiftLeft, op::kShiftRight}) {
        cases.push_back(with_regs(binary(o, t, P::kDirect, P::kParameter, P::kRegister), 0, 0, r0));
        // The count is an int for every left type, so it sits in the word register 103 even when
        // the shifted value is a char or a long.
        cases.push_back(with_regs(binary(o, t, P::kLocal, P::kRegister, P::kRegister), 0, 103, r0));
        cases.push_back(binary(o, t, P::kParameter, P::kLocal, P::kDirect));
        // A count of 3 is inside even a char's width, so no rows are lost to the filter.
        cases.push_back(with_constant(binary(o, t, P::kParameter, P::kConstant, P::kRegister), 3));
        cases.back().result_reg = r0;
    }
    return cases;
}

// Multiply, divide and remainder of chars and ints, whose instructions need a double-width
// register: the memory results are worked in one.
std::vector<ArithCase> narrow_muldiv_cases(OperandType t)
{
    std::vector<ArithCase> cases;
    for (GenOp o : {op::kMul, op::kDiv, op::kMod}) {
        cases.push_back(binary(o, t, P::kDirect, P::kLocal, P::kDirect));
        cases.push_back(with_regs(binary(o, t, P::kParameter, P::kRegister, P::kLocal), 0, word_reg(t, 1), 0));
        cases.push_back(binary(o, t, P::kLocal, P::kDirect, P::kData));
        // With a constant divisor of 7, no row is dropped for a zero divisor or an overflowing
        // quotient.
        cases.push_back(with_constant(binary(o, t, P::kParameter, P::kConstant, P::kDirect), 7));
        // A dividend already in a register is widened where it is. (A signed char product is
        // widened to int first, by a conversion.)
        if (o == op::kMul && t == ot::kSignedChar)
            continue;
        // The left operand starts in a register. The result register stays 0 because the operation
        // generator chooses where the result goes.
        ArithCase placed = with_regs(binary(o, t, P::kRegister, P::kLocal, P::kRegister), word_reg(t, 0), 0, 0);
        placed.through_operation = true;
        cases.push_back(placed);
    }
    return cases;
}

// Long multiply, divide and remainder and the float operations: the result in the routine's
// left register, in its right register, or elsewhere, with the other registers free or in use.
std::vector<ArithCase> routine_cases(OperandType t, std::initializer_list<GenOp> ops)
{
    // Nine cases for each operator. Registers 202, 201 and 203 are, in turn, the result places
    // named above, and the busy lists mark one of the others as in use around the step.
    std::vector<ArithCase> cases;
    for (GenOp o : ops) {
        cases.push_back(with_regs(binary(o, t, P::kDirect, P::kLocal, P::kRegister), 0, 0, 202));
        ArithCase busy = with_regs(binary(o, t, P::kParameter, P::kDirect, P::kRegister), 0, 0, 202);
        busy.busy = {201};
        cases.push_back(busy);
        cases.push_back(with_regs(binary(o, t, P::kParameter, P::kLocal, P::kRegister), 0, 0, 201));
        // The right operand sits in 202 while the result is wanted in 201, so the operands start
        // on the opposite sides from where the routine takes them. The next case has the right
        // operand in 203, outside both.
        cases.push_back(with_regs(binary(o, t, P::kLocal, P::kRegister, P::kRegister), 0, 202, 201));
        cases.push_back(with_regs(binary(o, t, P::kDirect, P::kRegister, P::kRegister), 0, 203, 201));
        ArithCase busy_a = with_regs(binary(o, t, P::kDirect, P::kParameter, P::kRegister), 0, 0, 201);
        busy_a.busy = {202};
        cases.push_back(busy_a);
        ArithCase elsewhere = with_regs(binary(o, t, P::kParameter, P::kDirect, P::kRegister), 0, 0, 203);
        elsewhere.busy = {201};
        cases.push_back(elsewhere);
        cases.push_back(binary(o, t, P::kLocal, P::kParameter, P::kDirect));
        // The divisor must not be zero. The float constant is negative, so signs are exercised
        // too.
        uint64_t three = t == ot::kFloat ? real_bits(t, -3.0) : 3;
        cases.push_back(with_constant(with_regs(binary(o, t, P::kDirect, P::kConstant, P::kRegister), 0, 0, 202), three));
    }
    return cases;
}

std::vector<ArithCase> double_cases(GenOp o)
{
    std::vector<ArithCase> cases;
    const Place lefts[] = {P::kDirect, P::kConstant, P::kLocal, P::kParameter, P::kRegister};
    const Place rights[] = {P::kDirect, P::kConstant, P::kLocal, P::kParameter, P::kRegister};
    for (Place l : lefts)
        for (Place r : rights) {
            // Two constants would have to share the one constant field, and two register operands
            // the one register 401, so those pairs cannot be expressed. That leaves 23 of the 25
            // pairs.
            if ((l == P::kConstant && r == P::kConstant) || (l == P::kRegister && r == P::kRegister))
                continue;
            // Register 401 is given for all three positions, but it matters just for those whose
            // place is a register.
            ArithCase c = with_regs(binary(o, ot::kDouble, l, r, P::kRegister), 401, 401, 401);
            cases.push_back(with_constant(c, real_bits(ot::kDouble, -2.5)));
        }
    // Results in memory are worked in the registers.
    cases.push_back(binary(o, ot::kDouble, P::kDirect, P::kLocal, P::kDirect));
    cases.push_back(binary(o, ot::kDouble, P::kParameter, P::kDirect, P::kLocal));
    return cases;
}

TEST(ArithSimulation, CharsAddSubtractAndCombineBits)
{
    for (OperandType t : {ot::kSignedChar, ot::kUnsignedChar}) {
        SCOPED_TRACE(t);
        expect_host_results(additive_cases(t), 11);
    }
}

TEST(ArithSimulation, IntsAddSubtractAndCombineBits)
{
    for (OperandType t : {ot::kInt, ot::kUnsignedInt}) {
        SCOPED_TRACE(t);
        expect_host_results(additive_cases(t), 21);
    }
}

TEST(ArithSimulation, LongsAddSubtractAndCombineBits)
{
    for (OperandType t : {ot::kLong, ot::kUnsignedLong}) {
        SCOPED_TRACE(t);
        expect_host_results(additive_cases(t), 31);
    }
}

TEST(ArithSimulation, NegateComplementAndShiftByIntCounts)
{
    for (OperandType t : {ot::kSignedChar, ot::kUnsignedChar, ot::kInt, ot::kUnsignedInt, ot::kLong, ot::kUnsignedLong}) {
        SCOPED_TRACE(t);
        expect_host_results(unary_and_shift_cases(t), 41);
    }
}

TEST(ArithSimulation, CharAndIntMultiplyDivideAndRemainder)
{
    for (OperandType t : {ot::kSignedChar, ot::kUnsignedChar, ot::kInt, ot::kUnsignedInt}) {
        SCOPED_TRACE(t);
        expect_host_results(narrow_muldiv_cases(t), 51);
    }
}

TEST(ArithSimulation, LongMultiplyDivideAndRemainderThroughTheLibrary)
{
    for (OperandType t : {ot::kLong, ot::kUnsignedLong}) {
        SCOPED_TRACE(t);
        expect_host_results(routine_cases(t, {op::kMul, op::kDiv, op::kMod}), 61);
    }
}

TEST(ArithSimulation, FloatOperationsThroughTheLibrary)
{
    expect_host_results(routine_cases(ot::kFloat, {op::kAdd, op::kSub, op::kMul, op::kDiv}), 71);
}

TEST(ArithSimulation, DoubleOperationsFromEveryPairOfPlaces)
{
    for (GenOp o : {op::kAdd, op::kSub, op::kMul, op::kDiv}) {
        SCOPED_TRACE(o);
        expect_host_results(double_cases(o), 81);
    }
}

// Bit and carry results of and and or: each function combines the bits _p and _q (or the
// carry loaded from _q, or a constant) into the bit _x or the carry; main runs it for the four
// pairs of values and prints each result as a byte.
struct BitCase {
    GenOp op;
    AddrKind left;     // 1 the bit _p, 8 a constant, 18 the carry (loaded from _p)
    AddrKind right;    // 1 the bit _q, 8 a constant, 18 the carry (loaded from _q)
    AddrKind result;   // 1 the bit _x, 18 the carry
    // Shared by both sides, so a case can have one distinct constant at most.
    int constant;
};

// The name is attached for a bit variable and the value for a constant. The carry needs neither,
// so its callers pass a null name.
OperandDesc bit_operand(AddrKind kind, char* name, int constant)
{
    OperandDesc d{};
    operand_of_type(d, ot::kBit);
    d.addrKind = kind;
    if (kind == addr_kind::kBitVariable)
        d.name = name;
    if (kind == addr_kind::kConstant)
        set_const_word(d, static_cast<uint32_t>(constant));
    return d;
}

void generate_bit_case(CompileRun& run, const BitCase& c, const std::string& name)
{
    // Writable arrays, because bit_operand takes a char*. They live until the function returns, so
    // they outlast the operands built from them.
    char p[] = "_p", q[] = "_q", x[] = "_x";
    // A local copy gives the head a writable pointer to the name, and it must stay alive until the
    // epilogue has used the head.
    std::string owned = name;
    FunctionHead head{owned.data(), function_kind::kOrdinary, 0, 0, 0, 2, 0};
    OperandDesc none{};
    operand_of_type(none, ot::kVoid);
    gen_function_prologue(run, head, none);
    OperandDesc carry = bit_operand(addr_kind::kCarry, nullptr, 0);
    OperandDesc left = bit_operand(c.left, p, c.constant);
    OperandDesc right = bit_operand(c.right, q, c.constant);
    // The carry has to be loaded before gen_math, which expects the operand to be there already.
    // There is one carry, so a case may put it on one side: a second load would replace the first.
    if (c.left == addr_kind::kCarry) {
        OperandDesc from = bit_operand(addr_kind::kBitVariable, p, 0);
        gen_move_to_reg(run, &from, &carry);
    }
    if (c.right == addr_kind::kCarry) {
        OperandDesc from = bit_operand(addr_kind::kBitVariable, q, 0);
        gen_move_to_reg(run, &from, &carry);
    }
    OperandDesc result = bit_operand(c.result, x, 0);
    gen_math(run, c.op, &left, &right, &result);
    // Copies a carry result to _x at once, before other code can change the carry, so main reads
    // the same bit whichever result place is tested.
    if (c.result == addr_kind::kCarry) {
        OperandDesc out = bit_operand(addr_kind::kBitVariable, x, 0);
        gen_move_to_mem(run, &result, &out);
    }
    gen_function_epilogue(run, head, 16);
}

TEST(ArithSimulation, BitsCombineThroughTheCarry)
{
    namespace k = addr_kind;
    const BitCase cases[] = {
        {op::kAnd, k::kBitVariable, k::kBitVariable, k::kBitVariable, 0},
        {op::kOr, k::kBitVariable, k::kBitVariable, k::kBitVariable, 0},
        {op::kAnd, k::kBitVariable, k::kCarry, k::kBitVariable, 0},
        {op::kOr, k::kBitVariable, k::kCarry, k::kBitVariable, 0},
        {op::kAnd, k::kCarry, k::kBitVariable, k::kBitVariable, 0},
        {op::kOr, k::kCarry, k::kBitVariable, k::kCarry, 0},
        {op::kAnd, k::kBitVariable, k::kBitVariable, k::kCarry, 0},
        {op::kAnd, k::kBitVariable, k::kConstant, k::kBitVariable, 0},
        {op::kAnd, k::kBitVariable, k::kConstant, k::kBitVariable, 1},
        {op::kOr, k::kBitVariable, k::kConstant, k::kCarry, 1},
        {op::kOr, k::kBitVariable, k::kConstant, k::kCarry, 0},
        {op::kAnd, k::kConstant, k::kCarry, k::kBitVariable, 1},
        {op::kOr, k::kConstant, k::kCarry, k::kBitVariable, 1},
        {op::kAnd, k::kConstant, k::kCarry, k::kBitVariable, 0},
    };
    CodegenRun g;
    g.run.params.modelFlags |= 1u << 5;
    g.run.params.textSegName = "?PR";
    gen_init(g.run);
    std::string body;
    std::size_t n = 0;
    for (const BitCase& c : cases) {
        std::string name = "_bit" + std::to_string(n++);
        generate_bit_case(g.run, c, name);
        // Bit 0 of values is _p and bit 1 is _q, so 2 means _p clear and _q set. _x starts as the
        // opposite of _p, so a step that did not write it would fail for at least one pair. Adding
        // zero with carry to a cleared R0 turns the bit into a byte of 0 or 1.
        for (int values = 0; values < 4; ++values)
            body += std::string(values & 1 ? "        SETB    _p\n" : "        CLR     _p\n") +
                    (values & 2 ? "        SETB    _q\n" : "        CLR     _q\n") +
                    (values & 1 ? "        CLR     _x\n" : "        SETB    _x\n") +   // _x must be written
                    "        CALL    " + name + "\n        MOVS    R0,#0\n        MOV     C,_x\n"
                    "        ADDC    R0,#0\n        MOV.b   CONOUT,R0L\n";
    }
    ASSERT_TRUE(g.texts().empty()) << g.texts()[0] << g.run.output.code;
    std::string failure;
    // The RET supplies the closing return that run_with_main expects. No tables are passed, since
    // main sets the bits with its own instructions.
    std::string out = run_with_main(body + "        RET\n", "", g.run.output.code, {}, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    // One byte for each call: 14 cases by 4 pairs make 56. Checking the length first keeps the
    // indexing below in range.
    ASSERT_EQ(out.size(), 4 * std::size(cases)) << g.run.output.code;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const BitCase& c = cases[i];
        for (int values = 0; values < 4; ++values) {
            int p = values & 1, q = (values & 2) >> 1;
            // A side that is not constant has the value of _p on the left and _q on the right,
            // even when it is the carry, because the carry was loaded from that same bit.
            int l = c.left == k::kConstant ? c.constant : p;
            int r = c.right == k::kConstant ? c.constant : q;
            int want = c.op == op::kAnd ? (l & r) : (l | r);
            // Follows the order in which main printed: case 3 with values 2 is byte 4 * 3 + 2 =
            // 14.
            EXPECT_EQ(out[4 * i + static_cast<std::size_t>(values)], want)
                << "case " << i << " p " << p << " q " << q << "\n" << g.run.output.code;
        }
    }
}

}  // namespace
