// 32-bit multiplication, division and remainder against the host's results, over a spread of
// operands and the corner cases, in a page-zero model and a large one.
#include <gtest/gtest.h>

#include "routine_calls.h"

namespace {

constexpr uint32_t kMin = 0x80000000u;  // INT32_MIN

std::vector<OperandPair> operand_rows(unsigned seed, bool nonzero_divisor)
{
    // One-word divisors take another path than wider ones: 0x8000 and 0xFFFF8000 sit at the
    // edges of one word for both signs, 0x12345678 has a high word below and above them.
    const uint32_t corners[] = {0, 1, 2, 3, 0xFFFFFFFFu, 0x7FFFFFFFu, kMin, 0x10000u, 0xFFFFu,
                                0x80000001u, 0xFFFF0000u, 7, 0x8000u, 0xFFFF8000u, 0x12345678u};
    std::vector<OperandPair> rows;
    for (uint32_t a : corners)
        for (uint32_t b : corners)
            if (!nonzero_divisor || b != 0)
                rows.push_back({a, b});
    std::vector<uint32_t> spread = spread_operands(seed, 240);
    for (std::size_t i = 0; i + 1 < spread.size(); i += 2)
        if (!nonzero_divisor || spread[i + 1] != 0)
            rows.push_back({spread[i], spread[i + 1]});
    return rows;
}

int32_t as_signed(uint32_t v) { return static_cast<int32_t>(v); }

// The signed quotient and remainder, with INT32_MIN / -1 wrapping to INT32_MIN, remainder 0.
OperandPair signed_division(uint32_t a, uint32_t b)
{
    if (a == kMin && b == 0xFFFFFFFFu)
        return {kMin, 0};
    return {static_cast<uint32_t>(as_signed(a) / as_signed(b)),
            static_cast<uint32_t>(as_signed(a) % as_signed(b))};
}

class LongArithmeticTest : public ::testing::TestWithParam<MemoryModel> {};

void expect_rows(const RoutineRun& run, const std::vector<OperandPair>& rows,
                 OperandPair (*expected)(uint32_t, uint32_t), bool check_b)
{
    ASSERT_TRUE(run.program.built) << run.program.build_log;
    ASSERT_EQ(run.results.size(), rows.size()) << run.program.stop.describe();
    EXPECT_TRUE(run.registers_kept);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const OperandPair want = expected(rows[i].a, rows[i].b);
        EXPECT_EQ(run.results[i].a, want.a) << std::hex << rows[i].a << ", " << rows[i].b;
        if (check_b) {
            EXPECT_EQ(run.results[i].b, want.b) << std::hex << rows[i].a << ", " << rows[i].b;
        }
    }
}

TEST_P(LongArithmeticTest, MultipliesSignedAndUnsigned)
{
    const std::vector<OperandPair> rows = operand_rows(1, false);
    auto product = [](uint32_t a, uint32_t b) { return OperandPair{a * b, b}; };
    for (const char* routine : {"?c_lmul", "?c_ulmul"})
        expect_rows(call_routine(GetParam(), routine, rows), rows, product, true);
}

TEST_P(LongArithmeticTest, DividesUnsigned)
{
    const std::vector<OperandPair> rows = operand_rows(2, true);
    auto quotient = [](uint32_t a, uint32_t b) { return OperandPair{a / b, a % b}; };
    expect_rows(call_routine(GetParam(), "?c_uldiv", rows), rows, quotient, true);
}

TEST_P(LongArithmeticTest, DividesSignedTowardZero)
{
    const std::vector<OperandPair> rows = operand_rows(3, true);
    expect_rows(call_routine(GetParam(), "?c_ldiv", rows), rows, signed_division, true);
}

// A zero divisor raises the divide-by-zero exception, whose handler (vector 4, entered through
// the library's wrapper) marks the output; the routine then returns all ones or the dividend's
// sign, with the dividend as the remainder.
TEST_P(LongArithmeticTest, ZeroDivisorRaisesTheDivideException)
{
    const std::string handler = R"(
                PUBLIC  ?c_int4, ?c_psw4
                EXTRN   CODE (?c_int4_hand)
?c_psw4         EQU     8F00H
?TEXT           SEGMENT TEXT_ATTRS
?c_int4:        MOV.b   CONOUT,#'!'
                MOV     R0,#0DEADH              ; the wrapper restores what the handler changes
                MOV     R4,#0BEEFH
                RET
                ENDS
)";
    struct Case {
        const char* routine;
        uint32_t dividend;
        uint32_t quotient;
    };
    for (const Case& c : {Case{"?c_uldiv", 1234567, 0xFFFFFFFFu}, Case{"?c_ldiv", 99, 0xFFFFFFFFu},
                          Case{"?c_ldiv", static_cast<uint32_t>(-99), 1}}) {
        RoutineRun run = call_routine(GetParam(), c.routine, {{c.dividend, 0}}, handler);
        ASSERT_TRUE(run.program.built) << run.program.build_log;
        ASSERT_FALSE(run.program.output.empty()) << run.program.stop.describe();
        EXPECT_EQ(run.program.output[0], '!') << c.routine;
        std::string rest = run.program.output.substr(1);
        ASSERT_EQ(rest.size(), 11u) << run.program.stop.describe();
        auto word = [&](std::size_t at) {
            uint32_t v = 0;
            for (int i = 3; i >= 0; --i)
                v = v << 8 | static_cast<uint8_t>(rest[at + static_cast<std::size_t>(i)]);
            return v;
        };
        EXPECT_EQ(word(1), c.quotient) << c.routine;
        EXPECT_EQ(word(5), c.dividend) << c.routine;
    }
}

INSTANTIATE_TEST_SUITE_P(Models, LongArithmeticTest,
                         ::testing::Values(MemoryModel{'s', 's'}, MemoryModel{'l', 'l'}),
                         [](const auto& test) { return test.param.letters(); });

}  // namespace
