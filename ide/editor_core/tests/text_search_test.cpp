/*
 * Checks the search routine over an in-memory view, then the two text helpers it relies on. The
 * table runs whole-text searches in both directions with different flags, with and without
 * wrap-around. Block searches follow, where a match has to end inside the block. A search returns
 * the match length and writes the start to its output argument, so both are compared. The last
 * tests call the escape processing and the case folding directly.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "memory_text_view.h"
#include "search_flags.h"
#include "search_text.h"
#include "text_search.h"

namespace {

constexpr std::uint32_t kUp = kFindDirectionUp;
constexpr std::uint32_t kRe = kFindRegExp;
constexpr std::uint32_t kWord = kFindWholeWord;
constexpr std::uint32_t kCase = kFindMatchCase;

struct SearchCase {
    const char* name;
    const char* text;     // lines joined by line feeds
    const char* what;
    TextPosition start;
    std::uint32_t flags;
    bool wrap;
    TextPosition found;
    // 0 is a match of no characters and differs from -1.
    int length;           // -1: no match
};

// Upwards the start is where a match must end: from 7 in "abc abd abe" the result is "abd", 4 to
// 7. In "xa\nab" nothing lies before {0, 0}, so the search wraps to {2, 1} and finds the "a" at
// {0, 1}. A start of {50, 0} in "ab\nab" is clamped to {2, 0}, behind the first "ab", which leaves
// the one on the next line.
const SearchCase kSearchCases[] = {
    {"whole word ignoring case skips longer words", "print(INT_x);\n  Int (y);", "int",
     {0, 0}, kWord, false, {2, 1}, 3},
    {"whole word with case finds nothing", "print(INT_x);\n  Int (y);", "int", {0, 0},
     kWord | kCase, false, {}, -1},
    {"whole word at the end of a line", "x = int", "int", {0, 0}, kWord, false, {4, 0}, 3},
    {"up finds the nearest match ending at the cursor", "abc abd abe", "ab.", {7, 0},
     kRe | kUp, false, {4, 0}, 3},
    {"up plain text", "ab ab ab", "ab", {5, 0}, kUp, false, {3, 0}, 2},
    {"up plain text from the next line's start", "ab ab\nxy", "ab", {0, 1}, kUp, false,
     {3, 0}, 2},
    {"up expression shortens to end at the cursor", "abbbb", "ab*", {3, 0}, kRe | kUp, false,
     {0, 0}, 3},
    {"up: '$' is the line end, not the cursor", "abab", "ab$", {3, 0}, kRe | kUp, false, {},
     -1},
    {"up wraps once to the end", "xa\nab", "a", {0, 0}, kUp, true, {0, 1}, 1},
    {"down: '^' is the line start, not the search start", "abab", "^ab", {1, 0}, kRe, false,
     {}, -1},
    {"down: '^' found after the wrap", "abab", "^ab", {1, 0}, kRe, true, {0, 0}, 2},
    {"tab escape finds a tab", "a\tb", "\\t", {0, 0}, 0, false, {1, 0}, 1},
    {"line feed escape finds nothing", "a\\nb\nc", "\\n", {0, 0}, 0, true, {}, -1},
    {"two backslashes and n are a line feed too", "a\\nb", "\\\\n", {0, 0}, 0, true, {}, -1},
    {"lower case finds capitals", "x\nMiXeD", "mixed", {0, 0}, 0, false, {0, 1}, 5},
    {"expression ignoring case keeps its lower-case range", "12 ABC", "[a-c]+", {0, 0}, kRe,
     false, {3, 0}, 3},
    // Case is ignored by the expression's option: the pattern is not put in capitals, which
    // would turn the digit class into its opposite.
    {"digit class with case ignored", "ab12", "\\d+", {0, 0}, kRe, false, {2, 0}, 2},
    {"expression with case", "ABC abc", "[a-c]+", {0, 0}, kRe | kCase, false, {4, 0}, 3},
    {"empty match counts as length 0", "abcx", "x*", {0, 0}, kRe, false, {0, 0}, 0},
    {"character set forwards", "a (b]", "[]", {0, 0}, kFindAnyChar, false, {4, 0}, 1},
    {"character set backwards", "a (b]", "([", {4, 0}, kFindAnyChar | kUp, false, {2, 0}, 1},
    {"positions past the line end are clamped", "ab\nab", "ab", {50, 0}, 0, false, {0, 1}, 2},
    {"positions past the last line are clamped", "ab\nab", "ab", {3, 9}, kUp, false, {0, 1},
     2},
    {"no match anywhere ends with one wrap", "abc\ndef", "zz", {1, 1}, 0, true, {}, -1},
};

TEST(TextSearch, SearchesTheWholeText)
{
    for (const auto& c : kSearchCases) {
        SCOPED_TRACE(c.name);
        const MemoryTextView view(QString::fromUtf8(c.text));
        // No match can start at a negative place, so a result that was never written shows up in
        // the comparison.
        TextPosition found{-5, -5};
        const int length = SearchWholeText(view, QString::fromUtf8(c.what), c.start, c.flags,
                                           c.wrap, found);
        EXPECT_EQ(length, c.length);
        // Without a match the found position has no meaning and is not compared.
        if (c.length >= 0) {
            EXPECT_EQ(found.x, c.found.x);
            EXPECT_EQ(found.y, c.found.y);
        }
    }
}

TEST(TextSearch, MatchOnTheBlocksLastLineMustEndInsideIt)
{
    // The first line holds "abc" at 0 to 3 and at 4 to 7; the blocks below end at 5 or 6, within
    // the second one.
    const MemoryTextView view(QStringLiteral("abc abc\nabc"));
    TextPosition found;
    // The second "abc" starts inside the block but runs past its end.
    EXPECT_EQ(SearchInBlock(view, QStringLiteral("abc"), {1, 0}, {0, 0}, {5, 0}, 0, false,
                            found), -1);
    // The expression could take "abc" up to 7, but the block ends at 6, so it settles for "ab" at
    // 4 with length 2.
    EXPECT_EQ(SearchInBlock(view, QStringLiteral("ab+c?"), {1, 0}, {0, 0}, {6, 0}, kRe, false,
                            found), 2);
    EXPECT_EQ(found.x, 4);
    // With wrap the search starts again at the block's beginning.
    EXPECT_EQ(SearchInBlock(view, QStringLiteral("abc"), {1, 0}, {0, 0}, {5, 0}, 0, true,
                            found), 3);
    EXPECT_EQ(found.x, 0);
    // An empty block gives no match even with wrap.
    EXPECT_EQ(SearchInBlock(view, QStringLiteral("abc"), {0, 0}, {2, 1}, {2, 1}, 0, true, found),
              -1);   // an empty block
}

TEST(TextSearch, EscapesRunInTheirOrder)
{
    EXPECT_EQ(process_escapes(QStringLiteral("a\\tb\\\\c\\\"")), QStringLiteral("a\tb\\c\""));
    // The pair of backslashes becomes one, and this one together with the "n" is then taken as a
    // line feed.
    EXPECT_EQ(process_escapes(QStringLiteral("\\\\n")), QStringLiteral("\n"));
    // Unknown escapes pass through unchanged, so an expression keeps its "\d".
    EXPECT_EQ(process_escapes(QStringLiteral("\\d\\x")), QStringLiteral("\\d\\x"));
}

TEST(TextSearch, CaseFoldsCharacterByCharacter)
{
    // A whole-string upper-casing would turn the sharp s into two letters.
    const QString text = QString::fromUtf8("stra\u00dfe ab");
    // Folding has to keep the length, because positions found in folded text are used as positions
    // in the original.
    EXPECT_EQ(fold_case(text).size(), text.size());
    const MemoryTextView view(text);
    TextPosition found;
    EXPECT_EQ(SearchWholeText(view, QStringLiteral("AB"), {0, 0}, 0, false, found), 2);
    // "ab" stands at 7 in the original; with the sharp s doubled it would be found at 8.
    EXPECT_EQ(found.x, 7);
}

}  // namespace
