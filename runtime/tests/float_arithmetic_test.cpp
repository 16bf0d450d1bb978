// Single-precision routines against the host's IEEE results: random operands of every kind and
// the corner cases (signed zeros, infinities, NaN, denormals, rounding ties, overflow and
// underflow), in a page-zero model and a large one.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "routine_calls.h"

namespace {

// Works on the bit pattern and not the number, so the sign of a zero and the payload of a NaN stay
// visible.
uint32_t bits(float f) { return std::bit_cast<uint32_t>(f); }
float value(uint32_t b) { return std::bit_cast<float>(b); }

// The exponent field is bits 30 to 23: all ones with a zero fraction is infinity, with any other
// fraction NaN. kNegative is the sign bit alone, and so also the pattern of -0.0.
constexpr uint32_t kInf = 0x7F800000u;
constexpr uint32_t kNan = 0x7FC00000u;
constexpr uint32_t kMaxNormal = 0x7F7FFFFFu;
constexpr uint32_t kMinNormal = 0x00800000u;
constexpr uint32_t kNegative = 0x80000000u;

std::vector<uint32_t> special_values()
{
    // Includes a quiet NaN with its sign set (0xFFC00001), a signalling one (0x7F800001), and the
    // smallest and largest denormals (1 and 0x007FFFFF).
    return {0,          kNegative,           bits(1.0f),          bits(-1.0f),
            bits(1.5f), bits(3.0f),          kInf,                kInf | kNegative,
            kNan,       0xFFC00001u,         0x7F800001u,         kMaxNormal,
            kMinNormal, kMinNormal | kNegative, 1,                0x007FFFFFu,
            0x80000003u, bits(0x1p-24f),     bits(1.0f + 0x1p-23f), bits(0x1p127f)};
}

// Random floats of every kind: mostly numbers whose exponents lie near each other (where
// additions cancel and round), some of any exponent, some denormal.
std::vector<OperandPair> random_pairs(unsigned seed, std::size_t count)
{
    // The standard fixes the sequence mt19937 gives for a seed, so a failing row comes back on the
    // next run.
    std::mt19937 random(seed);
    std::vector<OperandPair> rows;
    for (std::size_t i = 0; i < count; ++i) {
        uint32_t a = static_cast<uint32_t>(random());
        uint32_t b = static_cast<uint32_t>(random());
        switch (i % 4) {
        case 0:  // exponents within a few steps
            // Keeps b's sign and fraction and gives it a's exponent plus -3 to 3: for an a between
            // 1 and 2, exponent field 127, b gets 124 to 130. At the ends of the range the
            // unsigned sum spills into the sign bit or wraps, which still leaves a usable pattern
            // because the host computes the expected result from the same bits.
            b = (b & 0x807FFFFFu) | ((a & 0x7F800000u) + (static_cast<uint32_t>(random() % 7) << 23) - (3u << 23));
            break;
        case 1:  // denormal or tiny operands
            // Both masks clear the upper exponent bits. a keeps its lowest one and b gets a random
            // one, so either exponent field is 0 (denormal or zero) or 1 (the smallest normal
            // numbers).
            a &= 0x80FFFFFFu;
            b = (b & 0x8007FFFFu) | (static_cast<uint32_t>(random() % 2) << 23);
            break;
        case 2:  // one ulp apart, for cancellation and ties
            // Steps the bit pattern by -1, 0 or 1: 0x3F800000 gives 0x3F7FFFFF, itself or
            // 0x3F800001. The sign flip below makes additions cancel as well as subtractions.
            b = a + static_cast<uint32_t>(random() % 3) - 1;
            if (random() % 2)
                b ^= kNegative;
            break;
        default:
            break;
        }
        rows.push_back({a, b});
    }
    return rows;
}

// Gives 1006 rows: 400 pairs of the 20 special values, six chosen by hand and 600 random ones.
// Only the random ones depend on the seed.
std::vector<OperandPair> operand_rows(unsigned seed)
{
    std::vector<OperandPair> rows;
    for (uint32_t a : special_values())
        for (uint32_t b : special_values())
            rows.push_back({a, b});
    // Rounding ties and their neighbours: 1 + 2^-24 halfway, 1 + 3 * 2^-24 to even above.
    rows.push_back({bits(1.0f), bits(0x1p-24f)});
    // The sum lies halfway between 0x3F800001 and 0x3F800002 and goes up to the even one, while
    // the tie in the row before goes down to 1.0.
    rows.push_back({bits(1.0f + 0x1p-23f), bits(0x1p-24f)});
    // The second operand is the next float above 2^-24, so the sum is just past the tie and must
    // round up to 0x3F800001. A routine that drops the lowest bits too early returns 1.0.
    rows.push_back({bits(1.0f), bits(0x1p-24f + 0x1p-47f)});
    rows.push_back({kMaxNormal, kMaxNormal});                 // overflow
    // The product is 2^-127, pattern 0x00400000.
    rows.push_back({kMinNormal, bits(0.5f)});                 // underflow into denormals
    // Three of the smallest denormal units times 0.5 is 1.5 units, which rounds to the even
    // pattern 2.
    rows.push_back({0x00000003u, bits(0.5f)});                // a denormal tie
    for (const OperandPair& row : random_pairs(seed, 600))
        rows.push_back(row);
    return rows;
}

bool same_float(uint32_t got, uint32_t want)
{
    if (std::isnan(value(want)))
        return std::isnan(value(got));
    return got == want;
}

using FloatOperation = std::function<float(float, float)>;

struct BinaryCase {
    const char* routine;
    FloatOperation operation;
};

class FloatArithmeticTest : public ::testing::TestWithParam<MemoryModel> {};

TEST_P(FloatArithmeticTest, ArithmeticMatchesTheHost)
{
    // Operand a travels in R3:R2 and b in R1:R0. The order matters for ?c_fsub and ?c_fdiv, where
    // a is the minuend or dividend.
    const BinaryCase cases[] = {
        {"?c_fadd", [](float a, float b) { return a + b; }},
        {"?c_fsub", [](float a, float b) { return a - b; }},
        {"?c_fmul", [](float a, float b) { return a * b; }},
        {"?c_fdiv", [](float a, float b) { return a / b; }},
    };
    unsigned seed = 10;
    for (const BinaryCase& c : cases) {
        const std::vector<OperandPair> rows = operand_rows(seed++);
        RoutineRun run = call_routine(GetParam(), c.routine, rows);
        ASSERT_TRUE(run.program.built) << run.program.build_log;
        // Has to come before the loop, which indexes results by row; ASSERT leaves the test when
        // output is short.
        ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
        EXPECT_TRUE(run.registers_kept) << c.routine;
        // Stops after ten mismatches per routine, so that a broken routine does not report a
        // thousand rows.
        int failures = 0;
        for (std::size_t i = 0; i < rows.size() && failures < 10; ++i) {
            const uint32_t want = bits(c.operation(value(rows[i].a), value(rows[i].b)));
            if (!same_float(run.results[i].a, want)) {
                ++failures;
                ADD_FAILURE() << c.routine << std::hex << " " << rows[i].a << ", " << rows[i].b
                              << ": got " << run.results[i].a << ", want " << want;
            }
        }
    }
}

// The result code in R0L and the flags of an unsigned comparison: C for less, Z for equal; a
// NaN compares as greater and unequal.
TEST_P(FloatArithmeticTest, ComparisonGivesCodeAndFlags)
{
    const std::vector<OperandPair> rows = operand_rows(20);
    RoutineRun run = call_routine(GetParam(), "?c_fcmp", rows);
    ASSERT_TRUE(run.program.built) << run.program.build_log;
    ASSERT_EQ(run.results.size(), rows.size()) << run.program.stop.describe();
    EXPECT_TRUE(run.registers_kept);
    int failures = 0;
    for (std::size_t i = 0; i < rows.size() && failures < 10; ++i) {
        const float a = value(rows[i].a), b = value(rows[i].b);
        // Both comparisons are false for a NaN, which leaves code 2. 0.0 and -0.0 compare equal
        // and give 1 though their bits differ.
        const uint8_t code = a < b ? 0 : a == b ? 1 : 2;
        const RoutineResult& got = run.results[i];
        // Besides the code in the low byte of R0, the routine must hand back operand a unchanged
        // in R3:R2. For 1.0 and 1.5 the test wants code 0 with C set and Z clear.
        const bool ok = (got.b & 0xFF) == code && got.a == rows[i].a &&
                        static_cast<bool>(got.flags & kCarry) == (code == 0) &&
                        static_cast<bool>(got.flags & kZero) == (code == 1);
        if (!ok) {
            ++failures;
            ADD_FAILURE() << std::hex << rows[i].a << ", " << rows[i].b << ": code "
                          << (got.b & 0xFF) << " flags " << int{got.flags} << ", want code "
                          << int{code};
        }
    }
}

struct ToFloatCase {
    const char* routine;
    std::function<float(uint32_t)> convert;  // from the bits the routine reads
};

// Each routine reads only its source's bytes: the others hold noise.
TEST_P(FloatArithmeticTest, IntegersConvertToFloat)
{
    // The narrowing casts pick out the bytes a routine reads: 0x80 is -128 for ?c_sctof but 128
    // for ?c_uctof and ?c_sitof.
    const ToFloatCase cases[] = {
        {"?c_sctof", [](uint32_t v) { return static_cast<float>(static_cast<int8_t>(v)); }},
        {"?c_uctof", [](uint32_t v) { return static_cast<float>(static_cast<uint8_t>(v)); }},
        {"?c_sitof", [](uint32_t v) { return static_cast<float>(static_cast<int16_t>(v)); }},
        {"?c_uitof", [](uint32_t v) { return static_cast<float>(static_cast<uint16_t>(v)); }},
        {"?c_sltof", [](uint32_t v) { return static_cast<float>(static_cast<int32_t>(v)); }},
        {"?c_ultof", [](uint32_t v) { return static_cast<float>(v); }},
    };
    std::vector<OperandPair> rows;
    // Integers above 2^24 may need rounding: 0x01000001 is a tie that goes down to 2^24,
    // 0x01000003 one that goes up to 2^24 + 4, and 0x7FFFFFC0 one that carries up to 2^31.
    // 0x00FFFFFF still fits exactly.
    for (uint32_t v : {0u, 1u, 0x80u, 0xFFu, 0x7Fu, 0x8000u, 0xFFFFu, 0x7FFFFFFFu, 0x80000000u,
                       0xFFFFFFFFu, 0x01000001u, 0x01000003u, 0x00FFFFFFu, 0x7FFFFFC0u})
        rows.push_back({v, 0});
    for (uint32_t v : spread_operands(30, 200))
        rows.push_back({v, 0});
    for (const ToFloatCase& c : cases) {
        RoutineRun run = call_routine(GetParam(), c.routine, rows);
        ASSERT_TRUE(run.program.built) << run.program.build_log;
        ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
        EXPECT_TRUE(run.registers_kept) << c.routine;
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(run.results[i].a, bits(c.convert(rows[i].a)))
                << c.routine << std::hex << " " << rows[i].a;
    }
}

// Truncation toward zero into 32 bits: negative values as long, values up to 2^32 as
// unsigned long; beyond that, infinities and NaN give 80000000h.
TEST_P(FloatArithmeticTest, FloatConvertsToLong)
{
    std::vector<OperandPair> rows;
    // 2147483520 and 4294967040 are the largest floats below 2^31 and 2^32; 4294967296 is the
    // first value out of range.
    for (float f : {0.0f, -0.0f, 0.5f, -0.99f, 1.0f, -1.0f, 1.5f, -2.5f, 123456.78f, -8388607.5f,
                    2147483520.0f, -2147483648.0f, 4294967040.0f, 4294967296.0f, -4294967296.0f,
                    1e20f, 0x1p-130f})
        rows.push_back({bits(f), 0});
    for (uint32_t b : {kInf, kInf | kNegative, kNan})
        rows.push_back({b, 0});
    std::mt19937 random(40);
    for (int i = 0; i < 200; ++i) {
        // A fraction below 1 scaled by 2^0 to 2^32 spreads the sizes evenly over the powers of two
        // and stays below 2^32.
        const float magnitude = std::ldexp(static_cast<float>(random() % 100000) / 100000.0f,
                                           static_cast<int>(random() % 33));
        rows.push_back({bits(random() % 3 == 0 ? -magnitude : magnitude), 0});
    }
    RoutineRun run = call_routine(GetParam(), "?c_ftol", rows);
    ASSERT_TRUE(run.program.built) << run.program.build_log;
    ASSERT_EQ(run.results.size(), rows.size()) << run.program.stop.describe();
    EXPECT_TRUE(run.registers_kept);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const float f = value(rows[i].a);
        uint32_t want = 0x80000000u;
        // The range check comes first because C++ leaves the conversion of a NaN or an oversized
        // value undefined. Going through int64_t does the same for negative values, which then
        // wrap: -2.5 truncates to -2 and becomes 0xFFFFFFFE.
        if (!std::isnan(f) && std::fabs(f) < 4294967296.0f)
            want = static_cast<uint32_t>(static_cast<int64_t>(std::trunc(f)));
        EXPECT_EQ(run.results[i].a, want) << std::hex << rows[i].a;
    }
}

// GoogleTest appends the letters to the test names, so they must differ between the models.
INSTANTIATE_TEST_SUITE_P(Models, FloatArithmeticTest,
                         ::testing::Values(MemoryModel{'s', 's'}, MemoryModel{'l', 'l'}),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
