// The direct matching of the common tokens must give exactly what the general longest-match
// choice gives (rule, length, reach and extent) wherever it decides: a difference would change
// a token, the token-buffer limit or where a stop request ends the input. Checked on every
// text of up to four characters from an alphabet of the characters that matter to the rules,
// at and away from the start of a line, with the input ending behind the text or held back,
// behind blanks in a window that has room for the token after them, and on tokens that reach
// the limit. A word's hash must be that of its upper-cased spelling.
#include "scan/common_tokens.h"

#include <gtest/gtest.h>

#include "scan/name_hash.h"

#include <string>
#include <string_view>

namespace {

constexpr std::size_t kLimit = 1024;

// The characters that start, continue or end the common tokens, and those that begin longer
// rules behind them.
constexpr std::string_view kAlphabet = "aBhHx0129dqO.:/ \t;\n#'$?_\x81,";

bool same_match(const RuleMatch& a, const RuleMatch& b)
{
    return a.rule == b.rule && a.length == b.length && a.reach == b.reach && a.extent == b.extent;
}

std::string shown(const RuleMatch& m)
{
    return "{" + std::to_string(m.rule) + ", " + std::to_string(m.length) + ", " + std::to_string(m.reach) +
           ", " + std::to_string(m.extent) + "}";
}

// The general choice's match of the blanks that the common match took along, then of the
// token behind them, must be the common match taken apart.
void expect_same_fused_match(const LexWindow& window, bool line_start, const RuleMatch& common)
{
    RuleMatch blanks = match_longest_rule(window, line_start, kLimit);
    RuleMatch expected_blanks{R_BLANKS, common.blanks, common.blanks, common.blanks + 1};
    EXPECT_TRUE(same_match(blanks, expected_blanks)) << shown(blanks);
    LexWindow behind{window.text + common.blanks, window.size - common.blanks, window.ends};
    RuleMatch token = match_longest_rule(behind, false, kLimit);
    RuleMatch common_token = common;
    common_token.extent -= common.blanks;
    EXPECT_TRUE(same_match(token, common_token)) << "common " << shown(common_token) << " general " << shown(token);
}

void expect_same_match(const std::string& text, bool line_start, bool ends)
{
    LexWindow window{text.data(), text.size(), ends};
    RuleMatch common;
    if (!match_common_token(window, line_start, kLimit, common))
        return;
    if (common.word_hashed) {
        std::string_view word(text.data() + common.blanks, common.length);
        EXPECT_EQ(common.word_hash, upper_name_hash(word)) << "text \"" << text << "\"";
    }
    if (common.blanks > 0) {
        SCOPED_TRACE("text \"" + text.substr(0, 8) + "\" behind blanks");
        expect_same_fused_match(window, line_start, common);
        return;
    }
    RuleMatch general = match_longest_rule(window, line_start, kLimit);
    if (same_match(common, general))
        return;
    ADD_FAILURE() << "text \"" << text << "\" line start " << line_start << " ends " << ends << ": common "
                  << shown(common) << " general " << shown(general);
}

void expect_same_for_all_windows(const std::string& text)
{
    for (bool line_start : {false, true})
        for (bool ends : {false, true})
            expect_same_match(text, line_start, ends);
}

// Calls `check` with every text of up to `max_length` characters of the alphabet, the empty
// one first; stops going longer once a check has failed.
template <typename Check>
void for_every_text(std::size_t max_length, Check check)
{
    std::string text;
    auto extend = [&](auto&& self) -> void {
        check(text);
        if (text.size() == max_length || ::testing::Test::HasFailure())
            return;
        for (char c : kAlphabet) {
            text.push_back(c);
            self(self);
            text.pop_back();
        }
    };
    extend(extend);
}

TEST(CommonTokens, MatchAsTheGeneralChoiceOnEveryShortText)
{
    for_every_text(4, expect_same_for_all_windows);
}

TEST(CommonTokens, MatchTheTokenBehindBlanksAsTheGeneralChoice)
{
    // The window has room behind the token, as the scanner's windows have.
    std::string padding(kLimit + 16, '\n');
    int fused = 0;
    for_every_text(3, [&](const std::string& text) {
        for (std::string_view blanks : {" ", "\t", " \t "}) {
            std::string whole = std::string(blanks) + text + padding;
            expect_same_for_all_windows(whole);
            RuleMatch common;
            LexWindow window{whole.data(), whole.size(), true};
            if (match_common_token(window, false, kLimit, common) && common.blanks > 0)
                ++fused;
        }
    });
    EXPECT_GT(fused, 0);  // the blanks were taken along, not only matched as a token of their own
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
