// Double-precision routines against the host's IEEE results: random operands of every kind and
// the corner cases (signed zeros, infinities, NaN, denormals, rounding ties, overflow and
// underflow), in a page-zero model and a large one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <random>

#include "double_calls.h"

namespace {

// bits and value reinterpret the 64 bits without converting the number, so signed zeros and
// denormals pass through unchanged.
uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }
double value(uint64_t b) { return std::bit_cast<double>(b); }

constexpr uint64_t kInf = 0x7FF0000000000000u;
constexpr uint64_t kNan = 0x7FF8000000000000u;
constexpr uint64_t kNegative = 0x8000000000000000u;
constexpr uint64_t kMaxNormal = 0x7FEFFFFFFFFFFFFFu;
constexpr uint64_t kMinNormal = 0x0010000000000000u;

// Twenty operands, which operand_rows pairs with one another in both orders. They include quiet
// and signalling NaNs, the smallest and largest denormals, both ends of the normal range and
// values next to a rounding step of 1.0.
std::vector<uint64_t> special_values()
{
    return {0,           kNegative,          bits(1.0),         bits(-1.0),
            bits(1.5),   bits(3.0),          kInf,              kInf | kNegative,
            kNan,        0xFFF8000000000001u, 0x7FF0000000000001u, kMaxNormal,
            kMinNormal,  kMinNormal | kNegative, 1,              0x000FFFFFFFFFFFFFu,
            0x8000000000000003u, bits(0x1p-53), bits(1.0 + 0x1p-52), bits(0x1p1023)};
}

uint64_t random_bits(std::mt19937_64& random) { return static_cast<uint64_t>(random()); }

// Purely random bits seldom give operands that are close together or tiny, so three rows in four
// are steered there. The values come from the generator by masks and remainders, not through a
// library distribution, and a seed thus gives the same rows with any standard library.
std::vector<DoublePair> random_pairs(unsigned seed, std::size_t count)
{
    std::mt19937_64 random(seed);
    std::vector<DoublePair> rows;
    for (std::size_t i = 0; i < count; ++i) {
        uint64_t x = random_bits(random);
        uint64_t y = random_bits(random);
        switch (i % 4) {
        case 0:  // exponents within a few steps
            // Keeps y's sign and fraction and gives it x's exponent plus -3 to 3: a draw of 6
            // turns 0x400 into 0x403. At the ends of the range the sum spills into the sign bit,
            // as 0x7FF + 3 = 0x802 does, which is just another operand.
            y = (y & 0x800FFFFFFFFFFFFFu) |
                ((x & 0x7FF0000000000000u) + ((random() % 7) << 52) - (uint64_t{3} << 52));
            break;
        case 1:  // denormal or tiny operands
            // The mask leaves the lowest exponent bit, so the exponent is 0 (denormal or zero) or
            // 1 (the smallest normal numbers).
            x &= 0x801FFFFFFFFFFFFFu;
            y = (y & 0x800FFFFFFFFFFFFFu) | ((random() % 2) << 52);
            break;
        case 2:  // one ulp apart, for cancellation and ties
            // The remainder 0, 1 or 2 less one gives x - 1, x or x + 1 as a bit pattern. The sign
            // flip below makes addition cancel about as often as subtraction.
            y = x + random() % 3 - 1;
            if (random() % 2)
                y ^= kNegative;
            break;
        default:
            break;
        }
        rows.push_back({x, y});
    }
    return rows;
}

// All 400 pairs of special values, six chosen rounding and range cases, then the random rows; a
// call with 400 random rows gives 806 in all.
std::vector<DoublePair> operand_rows(unsigned seed, std::size_t random_count)
{
    std::vector<DoublePair> rows;
    for (uint64_t x : special_values())
        for (uint64_t y : special_values())
            rows.push_back({x, y});
    rows.push_back({bits(1.0), bits(0x1p-53)});                  // a tie, to even below
    rows.push_back({bits(1.0 + 0x1p-52), bits(0x1p-53)});        // a tie, to even above
    rows.push_back({bits(1.0), bits(0x1p-53 + 0x1p-105)});       // just above the tie
    rows.push_back({kMaxNormal, kMaxNormal});                    // overflow
    rows.push_back({kMinNormal, bits(0.5)});                     // underflow into denormals
    rows.push_back({3, bits(0.5)});                              // a denormal tie
    for (const DoublePair& row : random_pairs(seed, random_count))
        rows.push_back(row);
    return rows;
}

// Any NaN matches any other, as the sign and payload of a NaN result may differ from the host's.
// Everything else is compared by bits, because == on doubles would let -0 pass for +0.
bool same_double(uint64_t got, uint64_t want)
{
    if (std::isnan(value(want)))
        return std::isnan(value(got));
    return got == want;
}

struct BinaryCase {
    const char* routine;
    std::function<double(double, double)> operation;  // of X and Y
};

class DoubleArithmeticTest : public ::testing::TestWithParam<MemoryModel> {};

// Runs the routine on all rows in one program and compares row by row with the host. A failed
// ASSERT leaves this function only, so the caller still goes on to its next routine.
void expect_binary(const MemoryModel& model, const BinaryCase& c, const std::vector<DoublePair>& rows)
{
    DoubleRun run = call_double_routine(model, c.routine, rows);
    ASSERT_TRUE(run.program.built) << run.program.build_log;
    // A program that stopped early has fewer results than rows; this must be caught before the
    // loop indexes them.
    ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
    int failures = 0;
    // Ten mismatches are enough to show a pattern, and the cap keeps a broken routine from
    // flooding the log.
    for (std::size_t i = 0; i < rows.size() && failures < 10; ++i) {
        const uint64_t want = bits(c.operation(value(rows[i].x), value(rows[i].y)));
        if (!same_double(run.results[i].value, want) || !run.results[i].r6_kept) {
            ++failures;
            ADD_FAILURE() << c.routine << std::hex << " " << rows[i].x << ", " << rows[i].y
                          << ": got " << run.results[i].value << ", want " << want
                          << (run.results[i].r6_kept ? "" : ", R6 or Y changed");
        }
    }
}

// The operands stay in the same places for all three routines; ?c_dsubr differs from ?c_dsub in
// taking X from Y.
TEST_P(DoubleArithmeticTest, AdditionAndSubtractionMatchTheHost)
{
    const BinaryCase cases[] = {
        {"?c_dadd", [](double x, double y) { return x + y; }},
        {"?c_dsub", [](double x, double y) { return x - y; }},
        {"?c_dsubr", [](double x, double y) { return y - x; }},
    };
    // Raised for each routine, so that each one meets different random rows.
    unsigned seed = 50;
    for (const BinaryCase& c : cases)
        expect_binary(GetParam(), c, operand_rows(seed++, 400));
}

// ?c_neg takes X alone. It still gets full pairs, so the check that R6 and Y are kept applies to
// it too.
TEST_P(DoubleArithmeticTest, MultiplicationAndDivisionMatchTheHost)
{
    const BinaryCase cases[] = {
        {"?c_dmul", [](double x, double y) { return x * y; }},
        {"?c_ddiv", [](double x, double y) { return x / y; }},
        {"?c_divr", [](double x, double y) { return y / x; }},
        {"?c_neg", [](double x, double) { return -x; }},
    };
    unsigned seed = 60;
    for (const BinaryCase& c : cases)
        expect_binary(GetParam(), c, operand_rows(seed++, 250));
}

// The result code in R0L and the flags of an unsigned comparison: C for less, Z for equal; a
// NaN on either side makes the left operand greater. ?c_dcmp takes X (the registers) as the
// left operand, ?c_dcmpr takes Y (the memory) as the left one.
TEST_P(DoubleArithmeticTest, ComparisonGivesCodeAndFlags)
{
    const struct { const char* routine; bool memory_left; } kRoutines[] = {{"?c_dcmp", false}, {"?c_dcmpr", true}};
    unsigned seed = 70;
    for (const auto& c : kRoutines) {
        const std::vector<DoublePair> rows = operand_rows(seed++, 400);
        DoubleRun run = call_double_routine(GetParam(), c.routine, rows);
        ASSERT_TRUE(run.program.built) << run.program.build_log;
        ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
        int failures = 0;
        for (std::size_t i = 0; i < rows.size() && failures < 10; ++i) {
            const double x = value(rows[i].x), y = value(rows[i].y);
            const double left = c.memory_left ? y : x, right = c.memory_left ? x : y;
            // With a NaN both comparisons are false, which leaves 2 for either routine. Signed
            // zeros compare equal and give 1.
            const uint8_t code = left < right ? 0 : left == right ? 1 : 2;
            const DoubleResult& got = run.results[i];
            // The code is the low byte, and bits 16 to 63 must still hold X; bits 8 to 15 are not
            // compared. For code 2 both flags must be clear.
            const bool ok = (got.value & 0xFF) == code && got.value >> 16 == rows[i].x >> 16 &&
                            static_cast<bool>(got.flags & 0x80) == (code == 0) &&
                            static_cast<bool>(got.flags & 0x01) == (code == 1) && got.r6_kept;
            if (!ok) {
                ++failures;
                // The small values are widened to int because a uint8_t would be printed as a
                // character.
                ADD_FAILURE() << c.routine << std::hex << " " << rows[i].x << ", " << rows[i].y << ": code "
                              << (got.value & 0xFF) << " flags " << int{got.flags} << ", want code "
                              << int{code};
            }
        }
    }
}

// Takes and returns raw bits, since the source may be a double, a float or an integer in part of
// the register group.
struct ConversionCase {
    const char* routine;
    std::function<uint64_t(uint64_t)> convert;  // from X as the routine reads it, to R3:R2:R1:R0
};

uint64_t float_bits(float f) { return std::bit_cast<uint32_t>(f); }
// Uses the low 32 bits, so a float held in the upper half has to be shifted down first.
float float_value(uint64_t b) { return std::bit_cast<float>(static_cast<uint32_t>(b)); }

// What a float, long or int result looks like in R3:R2 (the upper half of the group).
uint64_t in_upper_half(uint64_t v) { return v << 32; }

// The expected 32-bit pattern for all four conversions to integers, signed or not. The fraction is
// cut toward zero, so -2.5 becomes -2, or 0xFFFFFFFE.
uint64_t truncated(double d)
{
    // NaN, the infinities and magnitudes from 2 to the 32nd upward give this one fixed pattern.
    // 4294967295.5 is still below the limit and gives 0xFFFFFFFF.
    if (std::isnan(d) || std::fabs(d) >= 4294967296.0)
        return 0x80000000u;
    // The step through int64_t is needed: converting a negative double straight to uint32_t is
    // undefined in C++, while integer narrowing keeps the low 32 bits.
    return static_cast<uint32_t>(static_cast<int64_t>(std::trunc(d)));
}

bool same_conversion(const char* routine, uint64_t got, uint64_t want)
{
    const std::string name = routine;
    // Must come before the prefix test below, which this name also matches and which would compare
    // NaN results bit for bit.
    if (name == "?c_dtof")  // the float result in R3:R2; R1:R0 carry nothing
        return std::isnan(float_value(want >> 32)) ? std::isnan(float_value(got >> 32))
                                                   : got >> 32 == want >> 32;
    // Integer results are compared in the upper half only; the lower half is ignored.
    if (name.starts_with("?c_dto"))
        return got >> 32 == want >> 32;
    return same_double(got, want);
}

// Each routine reads only its source's bytes: the others hold noise.
TEST_P(DoubleArithmeticTest, ConversionsMatchTheHost)
{
    // Each lambda picks the bytes its routine reads. A low half ending in 0xFFFF gives -1.0 for
    // ?c_sitod but 65535.0 for ?c_uitod.
    const ConversionCase cases[] = {
        {"?c_ftod", [](uint64_t x) { return bits(static_cast<double>(float_value(x >> 32))); }},
        {"?c_dtof", [](uint64_t x) { return in_upper_half(float_bits(static_cast<float>(value(x)))); }},
        {"?c_sitod", [](uint64_t x) { return bits(static_cast<double>(static_cast<int16_t>(x))); }},
        {"?c_uitod", [](uint64_t x) { return bits(static_cast<double>(static_cast<uint16_t>(x))); }},
        {"?c_ltod", [](uint64_t x) { return bits(static_cast<double>(static_cast<int32_t>(x))); }},
        {"?c_ultod", [](uint64_t x) { return bits(static_cast<double>(static_cast<uint32_t>(x))); }},
        {"?c_dtosi", [](uint64_t x) { return in_upper_half(truncated(value(x))); }},
        {"?c_dtoui", [](uint64_t x) { return in_upper_half(truncated(value(x))); }},
        {"?c_dtol", [](uint64_t x) { return in_upper_half(truncated(value(x))); }},
        {"?c_dtoul", [](uint64_t x) { return in_upper_half(truncated(value(x))); }},
    };
    // One set of rows serves all routines, so each also sees patterns meant for another's source
    // type. The second operand is unused and stays 0.
    std::vector<DoublePair> rows;
    for (uint64_t x : special_values())
        rows.push_back({x, 0});
    // Values around the integer limits and around float rounding. For example, 0x1p-150 is a tie
    // that goes to zero, 0x1.8p-150 rounds up to the smallest float denormal, and 0x1.000001p0 is
    // a tie that goes back to 1.
    for (double d : {0.5, -0.99, 1.5, -2.5, 123456.78, 2147483647.9, -2147483648.0,
                     4294967295.5, 4294967296.0, -4294967296.0, 1e300, 1e-300, 0x1p-149,
                     0x1p-150, 0x1.8p-150, 3.4028235677973366e38, 3.4028236e38, 0x1.000001p0})
        rows.push_back({bits(d), 0});
    // Float patterns for ?c_ftod, placed in the upper half with 0x1234 below as noise it must
    // ignore. The value is widened first, since shifting a 32-bit value by 32 is undefined.
    for (uint32_t f : {0u, 0x80000000u, 0x7F800000u, 0xFF800000u, 0x7FC00000u, 1u, 0x807FFFFFu,
                       0x3F800000u, 0x7F7FFFFFu})
        rows.push_back({uint64_t{f} << 32 | 0x1234, 0});
    std::mt19937_64 random(80);
    for (int i = 0; i < 200; ++i) {
        // A factor from 0 to just over 1, scaled by 2 to the power of -4 to 35. This spreads the
        // magnitudes from fractions to beyond the 32-bit range, where most fully random doubles
        // would not fall.
        const double magnitude = std::ldexp(static_cast<double>(random() % 1000000007) / 1e9,
                                            static_cast<int>(random() % 40) - 4);
        rows.push_back({bits(random() % 3 == 0 ? -magnitude : magnitude), 0});
        rows.push_back({random_bits(random), 0});
    }
    for (const ConversionCase& c : cases) {
        DoubleRun run = call_double_routine(GetParam(), c.routine, rows);
        ASSERT_TRUE(run.program.built) << run.program.build_log;
        ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
        int failures = 0;
        for (std::size_t i = 0; i < rows.size() && failures < 10; ++i) {
            const uint64_t want = c.convert(rows[i].x);
            // Correct bits are not enough: a row also fails if the routine did not keep what
            // r6_kept stands for.
            if (!same_conversion(c.routine, run.results[i].value, want) || !run.results[i].r6_kept) {
                ++failures;
                ADD_FAILURE() << c.routine << std::hex << " " << rows[i].x << ": got "
                              << run.results[i].value << ", want " << want;
            }
        }
    }
}

// Runs each test of the suite once per model. The lambda builds the test name from the model's
// letters, which must differ between models because gtest requires unique names.
INSTANTIATE_TEST_SUITE_P(Models, DoubleArithmeticTest,
                         ::testing::Values(MemoryModel{'s', 's'}, MemoryModel{'l', 'l'}),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
