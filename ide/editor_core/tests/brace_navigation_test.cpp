/*
 * Runs the brace, level, stepping and go-to-line commands against an in-memory view and checks
 * what they leave behind: the cursor, the selection, the beeps, the line flags and the focus
 * count. Positions are {x, y}, the character index first and then the line, both counted from 0.
 * Repeated cases sit in tables and build a fresh view per row, while the go-to-line test keeps one
 * view so that marks of earlier calls can show.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "brace_navigation.h"
#include "memory_text_view.h"

namespace {

TEST(BraceNavigation, MatchBraceSkipsInnerPairsBothWays)
{
    // In "f(a(b)c)" the outer pair stands at 1 and 7 and the inner one at 3 and 5. Starting at 1,
    // the ")" at 5 belongs to the inner pair and must be passed over to reach 7.
    const struct { const char* text; TextPosition from; TextPosition to; } kCases[] = {
        {"f(a(b)c)", {1, 0}, {7, 0}},
        {"f(a(b)c)", {7, 0}, {1, 0}},
        {"x = [1, [2]];", {4, 0}, {11, 0}},
        {"int f()\n{\n  if (x) { y; }\n}", {0, 1}, {0, 3}},
        {"int f()\n{\n  if (x) { y; }\n}", {0, 3}, {0, 1}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.text) + " from " + std::to_string(c.from.x));
        MemoryTextView view(QString::fromUtf8(c.text));
        view.SetCursorPos(c.from);
        OnMatchBrace(view);
        EXPECT_EQ(view.GetCursorPos(), c.to);
        EXPECT_EQ(view.beeps_, 0);
    }
}

TEST(BraceNavigation, MissingPartnerOrNoBraceLeavesTheCursor)
{
    // A beep tells a brace without a partner from no brace at all, which stays silent. In the last
    // row the quoted "(" at 5 takes the ")" at 8, so the "(" at 2 is left without one and beeps.
    const struct { const char* text; TextPosition cursor; int beeps; } kCases[] = {
        {"f(a", {1, 0}, 1},
        {"a)", {1, 0}, 1},
        {"abc", {1, 0}, 0},   // no brace under the cursor
        {"(x)", {3, 0}, 0},   // at the line's end nothing is under the cursor
        {"a ( \"(\" )", {2, 0}, 1},   // a brace in a string counts like any other
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        MemoryTextView view(QString::fromUtf8(c.text));
        view.SetCursorPos(c.cursor);
        OnMatchBrace(view);
        EXPECT_EQ(view.GetCursorPos(), c.cursor);
        EXPECT_EQ(view.beeps_, c.beeps);
    }
}

TEST(BraceNavigation, ExtendSelectsBetweenTheBraces)
{
    // Starting on either brace, at 1 or at 8, gives the same selection: characters 2 to 7, without
    // the braces themselves.
    for (TextPosition from : {TextPosition{1, 0}, TextPosition{8, 0}}) {
        MemoryTextView view(QStringLiteral("x{ab{c}d}y"));
        view.SetCursorPos(from);
        OnMatchBraceExtend(view);
        EXPECT_EQ(view.SelectedText(), QStringLiteral("ab{c}d")) << from.x;
    }
    MemoryTextView lines(QStringLiteral("{\nbody\n}"));
    lines.SetCursorPos({0, 2});
    OnMatchBraceExtend(lines);
    EXPECT_EQ(lines.SelectedText(), QStringLiteral("\nbody\n"));

    // The cursor stays where a new view puts it, at the top and so on the "{"; without a partner
    // nothing may be selected.
    MemoryTextView open(QStringLiteral("{ x"));
    OnMatchBraceExtend(open);
    EXPECT_FALSE(open.IsSelection());
}

TEST(BraceNavigation, LevelDownGoesToTheEndOfTheNextLevel)
{
    // The first opening brace is the "(" at 3. Its partner lies beyond the inner "[" and "]" at 5
    // and 7, which gives 12.
    MemoryTextView view(QStringLiteral("if (a[i] > 0) {\n}"));
    OnLevelDown(view);
    EXPECT_EQ(view.GetCursorPos(), (TextPosition{12, 0}));

    MemoryTextView under(QStringLiteral("[x]"));
    OnLevelDown(under);   // a brace under the cursor counts
    EXPECT_EQ(under.GetCursorPos(), (TextPosition{2, 0}));

    MemoryTextView none(QStringLiteral("plain"));
    OnLevelDown(none);
    EXPECT_EQ(none.beeps_, 1);
}

TEST(BraceNavigation, StepPositionCrossesLineEnds)
{
    const MemoryTextView view(QStringLiteral("ab\n\nc"));
    // The place after a line's last character is a step of its own, so {2, 0} follows "b" and the
    // empty line has the single position {0, 1}. Only the end and the start of the text refuse to
    // move.
    const struct { TextPosition from; bool backwards; bool moved; TextPosition to; } kCases[] = {
        {{0, 0}, false, true, {1, 0}},
        {{2, 0}, false, true, {0, 1}},
        {{0, 1}, false, true, {0, 2}},
        {{1, 2}, false, false, {}},
        {{0, 2}, true, true, {0, 1}},
        {{0, 1}, true, true, {2, 0}},
        {{0, 0}, true, false, {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.from.x) + "," + std::to_string(c.from.y));
        TextPosition result;
        EXPECT_EQ(StepPosition(view, c.from, result, c.backwards), c.moved);
        if (c.moved) {
            EXPECT_EQ(result, c.to);
        }
    }
}

TEST(BraceNavigation, GoToLine)
{
    MemoryTextView view(QStringLiteral("a\nb\nc"));
    view.SetCursorPos({1, 0});
    // Line numbers count from 1, so 0, -3 and 4 all miss the three lines; the cursor stays and the
    // view gets no focus.
    for (int number : {0, -3, 4}) {
        GoToLine(view, number, true);
        EXPECT_EQ(view.GetCursorPos(), (TextPosition{1, 0})) << number;
    }
    EXPECT_EQ(view.focus_count_, 0);

    GoToLine(view, 3, false);
    EXPECT_EQ(view.GetCursorPos(), (TextPosition{0, 2}));
    EXPECT_EQ(view.visible_, (TextPosition{0, 2}));
    EXPECT_EQ(view.GetLineFlags(2), 0u);

    // Two messages opened in turn: only the second line keeps the mark.
    view.SetLineFlags(0, kLineFlagBookmark);
    GoToLine(view, 1, true);
    GoToLine(view, 2, true);
    EXPECT_EQ(view.GetLineFlags(0), kLineFlagBookmark);
    EXPECT_EQ(view.GetLineFlags(1), kLineFlagErrorMark);
    EXPECT_EQ(view.GetLineFlags(2), 0u);
}

}  // namespace
