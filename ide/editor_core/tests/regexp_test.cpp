#include <gtest/gtest.h>

#include "qt_printing.h"
#include "regexp.h"

namespace {

struct MatchCase {
    const char* pattern;
    bool ignore_case;
    bool whole_word;
    const char* text;
    int offset;
    int start;    // -1: no match
    int length;
};

const MatchCase kMatchCases[] = {
    {"b.d", false, false, "abcd bxd", 0, 1, 3},
    {"b.d", false, false, "abcd bxd", 2, 5, 3},
    // "^" is the line's start even when matching starts later; "$" its end.
    {"^ab", false, false, "abab", 1, -1, 0},
    {"^ab", false, false, "abab", 0, 0, 2},
    {"ab$", false, false, "abab", 0, 2, 2},
    {"[0-9]+", false, false, "x 123 y", 0, 2, 3},
    {"[^a-z ]", false, false, "ab c3", 0, 4, 1},
    {"(ab|cd)+", false, false, "xcdabz", 0, 1, 4},
    {"x*", false, false, "abcx", 0, 0, 0},
    // Case is ignored by the option; "\d" keeps meaning a digit.
    {"\\d+", true, false, "ab12", 0, 2, 2},
    {"[a-c]+", true, false, "xxABCx", 0, 2, 3},
    {"ABC", false, false, "abc", 0, -1, 0},
    // Characters the engine would treat specially stand for themselves.
    {"a{2}", false, false, "aa a{2}", 0, 3, 4},
    {"(?i)x", false, false, "X ?ix", 0, 2, 3},   // a group of "?i", no inline option
    {"\\1", false, false, "a1", 0, 1, 1},
    {"*a", false, false, "b*a", 0, 1, 2},
    // Whole words: the alternation stays inside the word rule.
    {"a|b", false, true, "ab b", 0, 3, 1},
    {"int", false, true, "print int_x int(", 0, 12, 3},
    {"[a", false, false, "[a", 0, -1, 0},
    {"a)", false, false, "a)", 0, -1, 0},
};

TEST(Regexp, MatchesTheLeftmostFromAnOffset)
{
    for (const auto& c : kMatchCases) {
        SCOPED_TRACE(std::string(c.pattern) + " in " + c.text);
        Regexp regexp(QString::fromLatin1(c.pattern), c.ignore_case, c.whole_word);
        const bool matched = regexp.Match(QString::fromLatin1(c.text), c.offset);
        EXPECT_EQ(matched, c.start >= 0);
        if (matched) {
            EXPECT_EQ(regexp.SubStart(0), c.start);
            EXPECT_EQ(regexp.SubLength(0), c.length);
        }
    }
}

TEST(Regexp, EndLimitKeepsLineEndMeaning)
{
    const QString line = QStringLiteral("abbb ab");
    Regexp greedy(QStringLiteral("ab*"), false);
    ASSERT_TRUE(greedy.MatchAt(line, 0, 2));
    EXPECT_EQ(greedy.SubLength(0), 2);   // a shorter match that fits the limit
    Regexp at_end(QStringLiteral("b$"), false);
    EXPECT_FALSE(at_end.Match(line, 0, 3));   // "$" is not the limit
    EXPECT_TRUE(at_end.Match(line, 0, 7));
    Regexp word(QStringLiteral("ab"), false, true);
    EXPECT_FALSE(word.Match(QStringLiteral("abc"), 0, 2));   // "c" still touches the word
}

TEST(Regexp, RunawayExpressionEndsAsNoMatch)
{
    // Nested repeats over a long run that finally fails: exponential for a plain backtracker.
    const QString text = QString(60, u'a') + u'!';
    Regexp runaway(QStringLiteral("^(a|aa)+$"), false);
    EXPECT_TRUE(runaway.IsValid());
    EXPECT_FALSE(runaway.Match(text));
    Regexp nested(QStringLiteral("(a*)*b"), false);
    EXPECT_FALSE(nested.Match(text));
}

TEST(Regexp, ExpandsReplacements)
{
    Regexp regexp(QStringLiteral("([a-z]+)=([0-9]+)"), false);
    ASSERT_TRUE(regexp.Match(QStringLiteral("  key=42;")));
    EXPECT_EQ(regexp[0], QStringLiteral("key=42"));
    EXPECT_EQ(regexp.SubStart(2), 6);
    EXPECT_EQ(regexp.SubLength(2), 2);
    const struct { const char* replacement; const char* expanded; } kCases[] = {
        {"\\2:\\1", "42:key"},
        {"[&]", "[key=42]"},
        {"\\&\\\\", "&\\"},
        {"\\3\\9x", "x"},   // groups that do not exist give nothing
        {"a\\nb", "a\\nb"},
        {"end\\", "end\\"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.replacement);
        EXPECT_EQ(regexp.GetReplaceString(QString::fromLatin1(c.replacement)),
                  QString::fromLatin1(c.expanded));
    }
}

}  // namespace
