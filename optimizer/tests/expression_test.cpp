// Expressions evaluate as the assembler evaluates them on constants: its precedence, its
// relations, wrap-around arithmetic, and a zero divisor giving 0.
#include "expression.h"

#include <gtest/gtest.h>

#include <string>

#include "scanner.h"

namespace optimizer {

namespace {

// Scans a text as one line, reads an expression from its tokens and checks the value and the flags
// that come with it. The tests go through evaluate(), either with a symbol table they filled or,
// in the short form, with an empty one. No value comes back when the text is malformed, nested too
// deeply or followed by leftover tokens; `too_deep` tells the nesting case from the others.
std::optional<ExprValue> evaluate(const std::string& text, const SymbolTable& symbols,
                                  bool* too_deep = nullptr)
{
    Reporter report(nullptr, nullptr, "t.asm");
    SourcePlace place;
    // Case is kept, so a name in the text must be spelled exactly as its key in the symbol table.
    Scanner scanner(text, true, report, place);
    ScannedLine line;
    scanner.next_line(line);
    TokenCursor cursor(line.tokens);
    bool deep = false;
    std::optional<ExprValue> value = read_expression(cursor, symbols, deep);
    // Handed over before the returns below, so the caller gets it for failed expressions too.
    if (too_deep)
        *too_deep = deep;
    // An expression must use up the whole line; otherwise "1 2" could pass as 1.
    if (value && !cursor.at_end())
        return std::nullopt;
    return value;
}

std::optional<ExprValue> evaluate(const std::string& text)
{
    return evaluate(text, SymbolTable{});
}

TEST(OptimizerExpression, EvaluatesConstantsWithTheAssemblersPrecedence)
{
    // Several cases would differ under another reading. "10 - 4 - 3" is 3 from the left but 9 from
    // the right. "5 & 3 | 8" is 1 | 8 = 9, while 5 & 11 would give 1. "-7 / 2" rounds toward zero
    // to -3, which leaves the remainder -1 for MOD.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"2 + 3 * 4", 14},
        {"10 - 4 - 3", 3},
        {"1 OR 6 AND 3", 3},         // AND binds tighter than OR
        {"-1 SHR 1", 0},             // -(1 SHR 1): prefix minus takes the whole term
        {"HIGH 1234h + 1", 0x13},    // (HIGH 1234h) + 1
        {"NOT 0", -1},               // the bitwise complement, as the assembler takes it
        {"NOT 1 = 1", -2},           // NOT (1 = 1)
        {"!0", 1},
        {"LOW 1234h", 0x34},
        {"LOWW 12345678h", 0x5678},
        {"OFFSET 12345678h", 0x5678},
        {"HIGHW 12345678h", 0x1234},
        {"SEG 123456h", 0x12},
        {"5 % 0", 0},
        {"5 / 0", 0},
        {"0 % 5", 0},
        {"-7 / 2", -3},
        {"-7 MOD 2", -1},
        {"1 SHL 33", 2},             // the count is taken modulo 32
        {"-8 >> 1", -4},             // the sign is kept
        {"0FFFFFFFFh + 2", 1},       // wraps at 2^32
        {"'A'", 65},
        {"(2 + 3) * 4", 20},
        {"3 = 3", 1},
        {"3 <> 3", 0},
        {"3 != 4", 1},
        {"3 == 3", 1},
        {"-1 < 0", 1},               // comparisons are signed
        {"5 GT 4", 1},
        {"1 XOR 3", 2},
        {"5 & 3 | 8", 9},
        {"6 ^ 3", 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ExprValue> v = evaluate(c.text);
        // Stops the test before an empty optional is dereferenced below.
        ASSERT_TRUE(v);
        EXPECT_TRUE(v->constant);
        EXPECT_EQ(v->value, c.value);
    }
}

// "<=" is LE and ">=" is GE, as the assembler reads them; reading them the other way round
// misjudged immediates and deleted needed moves.
TEST(OptimizerExpression, LessOrEqualAndGreaterOrEqualMeanWhatTheAssemblerMeans)
{
    // The unequal pairs tell the two operators apart: swapped, "1 <= 2" would give 0. Equal
    // operands give 1 for both.
    const struct {
        const char* text;
        int32_t value;
    } cases[] = {
        {"1 <= 2", 1}, {"2 <= 1", 0}, {"2 <= 2", 1}, {"1 LE 2", 1},
        {"2 >= 1", 1}, {"1 >= 2", 0}, {"2 >= 2", 1}, {"2 GE 1", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::optional<ExprValue> v = evaluate(c.text);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->value, c.value);
    }
}

TEST(OptimizerExpression, NamesAreConstantOnlyAsEquatesOfConstants)
{
    SymbolTable symbols;
    // One definition, not by SET and with a value, so X counts as a constant. Y is entered without
    // a value and needs no finish_definitions call to be refused.
    symbols.add_equate("X", false, true, 5, false, {});
    symbols.add_definition("LBL", false);
    symbols.add_equate("Y", false, false, 0, false, {"LBL"});

    std::optional<ExprValue> x = evaluate("X + 1", symbols);
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->constant);
    EXPECT_EQ(x->value, 6);
    // A constant equate is replaced by its value and does not count as an identifier.
    EXPECT_FALSE(x->has_identifier);

    std::optional<ExprValue> y = evaluate("Y", symbols);
    ASSERT_TRUE(y);
    EXPECT_FALSE(y->constant);
    EXPECT_TRUE(y->has_identifier);
    // Y is reported under its own name, not under the LBL it was built from.
    EXPECT_EQ(y->single_name, "Y");
    EXPECT_TRUE(y->single_operand);
}

TEST(OptimizerExpression, LocationSizeAndBitSelectionAreNotConstants)
{
    for (const char* text : {"$", "$ + 2", "SIZE ?TEXT", "21h.3"}) {
        SCOPED_TRACE(text);
        std::optional<ExprValue> v = evaluate(text);
        ASSERT_TRUE(v);
        EXPECT_FALSE(v->constant);
    }
    EXPECT_TRUE(evaluate("$")->unsteady_text);
    EXPECT_TRUE(evaluate("SIZE ?TEXT")->unsteady_text);
    EXPECT_TRUE(evaluate("$")->location);
    // _x has no entry in the empty table, yet the expression is still read and its text counts as
    // steady.
    EXPECT_FALSE(evaluate("OFFSET _x")->unsteady_text);
}

TEST(OptimizerExpression, MalformedTextIsNoExpression)
{
    // In turn: nothing at all, a missing operand, an unclosed parenthesis, a second operand
    // without an operator, an operator with no left side, and a quoted text of two characters
    // where "'A'" is accepted.
    for (const char* text : {"", "1 +", "(1", "1 2", "*3", "'ab'"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(evaluate(text));
    }
}

TEST(OptimizerExpression, DeepNestingRunsOutOfStack)
{
    bool too_deep = false;
    std::string deep(600, '(');
    deep += "1" + std::string(600, ')');
    // The flag matters here, since malformed text would also give no value. 600 levels must fail
    // for depth, while 150 levels around a prefix minus must still fit.
    EXPECT_FALSE(evaluate(deep, SymbolTable{}, &too_deep));
    EXPECT_TRUE(too_deep);
    std::string shallow = std::string(150, '(') + "-1" + std::string(150, ')');
    EXPECT_TRUE(evaluate(shallow));
}

}  // namespace

}  // namespace optimizer
