// Constants as the expression builders type them: integer spellings by value, radix and
// suffix, character escapes, floating suffixes, and string constants with their objects.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "expr/expression_actions.h"
#include "expr/expressions.h"
#include "parse/grammar_actions.h"
#include "parse/parser.h"

namespace {

class Constants : public ::testing::Test {
protected:
    CompileRun& run()
    {
        if (!run_) {
            run_ = &f.open("#line 1 \"a.c\"\n");
            reset_parse_state(*run_);
            run_->current_file_name = "a.c";
        }
        return *run_;
    }
    static const BasicTypeRec& basic(const ExprNode* node)
    {
        return *static_cast<const BasicTypeRec*>(node_literal(*node)->baseType->detail);
    }

    CompileFixture f;
    CompileRun* run_ = nullptr;
};

constexpr int kDec = literal_kind::kDecimal;
constexpr int kOct = literal_kind::kOctal;
constexpr int kHex = literal_kind::kHexadecimal;
constexpr int kPlain = size_modifier::kPlain;
constexpr int kLong = size_modifier::kLong;
constexpr int kS = signedness::kSigned;
constexpr int kU = signedness::kUnsigned;

TEST_F(Constants, IntegerTypeFollowsValueRadixAndSuffix)
{
    const struct {
        int kind;
        const char* text;
        int modifier, sign;
        double value;
        bool warns;
    } kCases[] = {
        {kDec, "32767", kPlain, kS, 32767, false},
        {kDec, "32768", kLong, kS, 32768, true},
        {kHex, "0x8000", kPlain, kU, 32768, false},
        {kHex, "0x10000", kLong, kS, 65536, true},
        {kDec, "65536u", kLong, kU, 65536, false},
        {kDec, "4294967295", kLong, kU, 4294967295.0, true},
        {kDec, "100L", kLong, kS, 100, false},
        {kHex, "0xFFul", kLong, kU, 255, false},
        {kOct, "017", kPlain, kS, 15, false},
        {kDec, "65535U", kPlain, kU, 65535, false},
        {kDec, "3000000000L", kLong, kU, 3000000000.0, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        f.host.messages.clear();
        ExprNode* node = integer_constant(run(), c.kind, c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(basic(node).base, base_code::kInt);
        EXPECT_EQ(basic(node).modifier, c.modifier);
        EXPECT_EQ(basic(node).sign, c.sign);
        const LiteralValue& lit = *node_literal(*node);
        EXPECT_EQ(c.modifier == kLong && c.sign == kU ? lit.real : lit.integer, c.value);
        EXPECT_EQ(f.host.numbers(), c.warns ? std::vector<int>{548} : std::vector<int>{});
        expr_free(run(), node);
    }
}

// Values above FFFFFFFFh wrapped around in 32 bits and passed as small numbers.
TEST_F(Constants, IntegerAboveThirtyTwoBitsIsOutOfRange)
{
    for (const char* text : {"4294967296", "0x100000000", "99999999999999999999999"}) {
        SCOPED_TRACE(text);
        f.host.messages.clear();
        EXPECT_EQ(integer_constant(run(), text[1] == 'x' ? kHex : kDec, text), nullptr);
        EXPECT_EQ(f.host.numbers(), std::vector<int>{301});
        EXPECT_EQ(f.host.messages[0].text, " constant out of range");
    }
}

TEST_F(Constants, CharacterEscapes)
{
    const struct { const char* text; int value; } kCases[] = {
        {"'A'", 65}, {"'\\x41'", 65}, {"'\\101'", 65}, {"'\\n'", 10}, {"'\\''", 39},
        {"'\\\\'", 92}, {"'\\0'", 0}, {"'\\v'", 11}, {"'\\x0041'", 65},
        // A value a char cannot hold (the scanner reports it) keeps its low byte.
        {"'\\x141'", 0x41}, {"'\\777'", 255},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        ExprNode* node = character_constant(run(), c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node_literal(*node)->integer, c.value);
        EXPECT_EQ(basic(node).base, base_code::kChar);
        EXPECT_EQ(basic(node).sign, kU);
        expr_free(run(), node);
    }
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// Under the integral promotions a character constant is an int of the value a char holding it
// has (a plain char is signed); a wide one is a wchar_t, an int of the character's code.
TEST_F(Constants, CharacterConstantsAreIntsUnderThePromotions)
{
    f.record().modelFlags |= 1u << 3;
    const struct { const char* text; int value; } kCases[] = {
        {"'A'", 65}, {"'\\377'", -1}, {"'\\x80'", -128}, {"'\\x7f'", 127},
        {"L'A'", 65}, {"L'\\377'", 255}, {"L'\\x263A'", 0x263A}, {"L'\\xFFFF'", -1},
        // A wide constant's character is read as UTF-8; a lone byte stands for itself.
        {"L'\xC3\x84'", 0xC4}, {"L'\xE2\x82\xAC'", 0x20AC}, {"L'\xEF\xBF\xBF'", -1}, {"L'\xC4'", 0xC4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        ExprNode* node = character_constant(run(), c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node_literal(*node)->integer, c.value);
        EXPECT_EQ(basic(node).base, base_code::kInt);
        EXPECT_EQ(basic(node).sign, kS);
        expr_free(run(), node);
    }
    EXPECT_EQ(f.host.numbers(), std::vector<int>{});
}

// "\8" and "\9" have no octal digit; they left the value unset.
TEST_F(Constants, CharacterWithoutMeaningIsIllegal)
{
    // Internal errors are silent once an error is counted: this one comes first.
    EXPECT_EQ(character_constant(run(), "'ab'"), nullptr);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{608});
    for (const char* text : {"'\\q'", "'\\8'", "'\\9'", "'\\x'"}) {
        SCOPED_TRACE(text);
        f.host.messages.clear();
        EXPECT_EQ(character_constant(run(), text), nullptr);
        EXPECT_EQ(f.host.numbers(), std::vector<int>{108});
    }
    // A character whose code is beyond a wide character's range.
    f.host.messages.clear();
    EXPECT_EQ(character_constant(run(), "L'\xF0\x9F\x98\x80'"), nullptr);
    EXPECT_EQ(f.host.numbers(), std::vector<int>{108});
}

// The value was read with a long-double conversion into a double.
TEST_F(Constants, FloatingSuffixesAndValue)
{
    const struct { const char* text; int base, modifier; } kCases[] = {
        {"1.5f", base_code::kFloat, kPlain},
        {"1.5", base_code::kDouble, kPlain},
        {"1.5L", base_code::kDouble, kLong},
        {"1.5e0F", base_code::kFloat, kPlain},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        ExprNode* node = floating_constant(run(), c.text);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(basic(node).base, c.base);
        EXPECT_EQ(basic(node).modifier, c.modifier);
        EXPECT_EQ(node_literal(*node)->real, 1.5);
        expr_free(run(), node);
    }
}

TEST_F(Constants, StringsAreNumberedAndJoined)
{
    auto* first = static_cast<StringToken*>(string_token_new(run(), "\"ab\"", 4));
    auto* second = static_cast<StringToken*>(string_token_new(run(), "\"cd\"", 4));
    StringToken* joined = string_literal_join(run(), first, second);
    ASSERT_EQ(joined, first);
    EXPECT_EQ(joined->length, 6);
    EXPECT_EQ(std::string(joined->text, 6), "\"abcd\"");
    ExprNode* one = string_constant(run(), joined);
    ExprNode* two = string_constant(run(), string_token_new(run(), "\"x\"", 3));
    ASSERT_TRUE(one && two);
    EXPECT_STREQ(one->operand->name, "?CS_1");
    EXPECT_STREQ(two->operand->name, "?CS_2");
    expr_free(run(), one);
    EXPECT_EQ(run().parse.expressions.string_constants->next->node->payload != nullptr, true);
}

TEST_F(Constants, AddressExpressionRefusesCharactersAndStrings)
{
    run().parse.expressions.address_context = true;
    EXPECT_EQ(character_constant(run(), "'a'"), nullptr);
    EXPECT_EQ(string_constant(run(), string_token_new(run(), "\"a\"", 3)), nullptr);
    EXPECT_EQ(f.host.numbers(), (std::vector<int>{557, 557}));
}

}  // namespace
