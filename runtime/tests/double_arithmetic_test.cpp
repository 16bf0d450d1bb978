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

uint64_t bits(double d) { return std::bit_cast<uint64_t>(d); }
double value(uint64_t b) { return std::bit_cast<double>(b); }

constexpr uint64_t kInf = 0x7FF0000000000000u;
constexpr uint64_t kNan = 0x7FF8000000000000u;
constexpr uint64_t kNegative = 0x8000000000000000u;
constexpr uint64_t kMaxNormal = 0x7FEFFFFFFFFFFFFFu;
constexpr uint64_t kMinNormal = 0x0010000000000000u;

std::vector<uint64_t> special_values()
{
    return {0,           kNegative,          bits(1.0),         bits(-1.0),
            bits(1.5),   bits(3.0),          kInf,              kInf | kNegative,
            kNan,        0xFFF8000000000001u, 0x7FF0000000000001u, kMaxNormal,
            kMinNormal,  kMinNormal | kNegative, 1,              0x000FFFFFFFFFFFFFu,
            0x8000000000000003u, bits(0x1p-53), bits(1.0 + 0x1p-52), bits(0x1p1023)};
}

uint64_t random_bits(std::mt19937_64& random) { return static_cast<uint64_t>(random()); }

std::vector<DoublePair> random_pairs(unsigned seed, std::size_t count)
{
    std::mt19937_64 random(seed);
    std::vector<DoublePair> rows;
    for (std::size_t i = 0; i < count; ++i) {
        uint64_t x = random_bits(random);
        uint64_t y = random_bits(random);
        switch (i % 4) {
        case 0:  // exponents within a few steps
            y = (y & 0x800FFFFFFFFFFFFFu) |
                ((x & 0x7FF0000000000000u) + ((random() % 7) << 52) - (uint64_t{3} << 52));
            break;
        case 1:  // denormal or tiny operands
            x &= 0x801FFFFFFFFFFFFFu;
            y = (y & 0x800FFFFFFFFFFFFFu) | ((random() % 2) << 52);
            break;
        case 2:  // one ulp apart, for cancellation and ties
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

void expect_binary(const MemoryModel& model, const BinaryCase& c, const std::vector<DoublePair>& rows)
{
    DoubleRun run = call_double_routine(model, c.routine, rows);
    ASSERT_TRUE(run.program.built) << run.program.build_log;
    ASSERT_EQ(run.results.size(), rows.size()) << c.routine << run.program.stop.describe();
    int failures = 0;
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

TEST_P(DoubleArithmeticTest, AdditionAndSubtractionMatchTheHost)
{
    const BinaryCase cases[] = {
        {"?c_dadd", [](double x, double y) { return x + y; }},
        {"?c_dsub", [](double x, double y) { return x - y; }},
        {"?c_dsubr", [](double x, double y) { return y - x; }},
    };
    unsigned seed = 50;
    for (const BinaryCase& c : cases)
        expect_binary(GetParam(), c, operand_rows(seed++, 400));
}

INSTANTIATE_TEST_SUITE_P(Models, DoubleArithmeticTest,
                         ::testing::Values(MemoryModel{'s', 's'}, MemoryModel{'l', 'l'}),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
