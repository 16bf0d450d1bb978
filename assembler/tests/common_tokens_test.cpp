// The direct matching of the common tokens must give exactly what the general longest-match
// choice gives (rule, length, reach and extent) wherever it decides: a difference would change
// a token, the token-buffer limit or where a stop request ends the input. Checked on every
// text of up to four characters from an alphabet of the characters that matter to the rules,
// at and away from the start of a line, with the input ending behind the text or held back,
// and on tokens that reach the limit.
#include "common_tokens.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLimit = 1024;

// The characters that start, continue or end the common tokens, and those that begin longer
// rules behind them.
constexpr std::string_view kAlphabet = "aBhHx0129dqO.:/ \t;\n#'$?_\x81,";

void expect_same_match(const std::string& text, bool line_start, bool ends)
{
    LexWindow window{text.data(), text.size(), ends};
    RuleMatch common;
    if (!match_common_token(window, line_start, kLimit, common))
        return;
    RuleMatch general = match_longest_rule(window, line_start, kLimit);
    if (common.rule == general.rule && common.length == general.length && common.reach == general.reach &&
        common.extent == general.extent)
        return;
    ADD_FAILURE() << "text \"" << text << "\" line start " << line_start << " ends " << ends << ": common {"
                  << common.rule << ", " << common.length << ", " << common.reach << ", " << common.extent
                  << "} general {" << general.rule << ", " << general.length << ", " << general.reach << ", "
                  << general.extent << "}";
}

void expect_same_for_all_windows(const std::string& text)
{
    for (bool line_start : {false, true})
        for (bool ends : {false, true})
            expect_same_match(text, line_start, ends);
}

TEST(CommonTokens, MatchAsTheGeneralChoiceOnEveryShortText)
{
    std::string text;
    auto extend = [&](auto&& self, std::size_t length) -> void {
        expect_same_for_all_windows(text);
        if (length == 4 || ::testing::Test::HasFailure())
            return;
        for (char c : kAlphabet) {
            text.push_back(c);
            self(self, length + 1);
            text.pop_back();
        }
    };
    extend(extend, 0);
}

TEST(CommonTokens, MatchAsTheGeneralChoiceAtTheLimit)
{
    for (std::size_t length : {kLimit - 2, kLimit - 1, kLimit, kLimit + 5}) {
        SCOPED_TRACE(length);
        expect_same_for_all_windows(std::string(length, 'w') + " ");
        expect_same_for_all_windows(std::string(length, ' ') + "w");
        expect_same_for_all_windows(";" + std::string(length, 'c') + "\n");
        expect_same_for_all_windows(std::string(length, '1') + "h");
        expect_same_for_all_windows(std::string(length, '7'));
    }
}

TEST(CommonTokens, LeaveLongerRulesToTheGeneralChoice)
{
    const struct {
        const char* text;
        bool line_start;
    } cases[] = {
        {"ab.asm", false},     // a file word
        {"AB/CD/EF", false},   // a date
        {"12/34/56", false},
        {"c:x.asm", false},    // a drive and file word
        {"0x1F", false},       // a hexadecimal prefix
        {"#line 5", true},     // "#line" at the start of a line
        {"'text'", false},     // quoted text
        {"$LIST\n", true},     // a control line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        LexWindow window{text.data(), text.size(), true};
        RuleMatch common;
        EXPECT_FALSE(match_common_token(window, c.line_start, kLimit, common));
    }
}

}  // namespace
