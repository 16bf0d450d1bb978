/*
 * Runs the replace command on an in-memory view and checks the text, the selection, the command's
 * fields and the recorded messages. Each test opens the command first and fills in its fields
 * afterwards, because opening sets them from the profile and the selection. The table drives
 * replace-all over many texts; the other tests follow the scope, single steps and a view that
 * turns read-only. Results are read from the fixture's own objects, which the command changes in
 * place.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "memory_profile.h"
#include "memory_text_view.h"
#include "replace_command.h"

namespace {

// The command works on the fixture's view, state, messages and profile, so the fixture must
// outlive the commands it hands out.
struct ReplaceFixture {
    explicit ReplaceFixture(const QString& text) : view(text) {}
    ReplaceCommand command() { return ReplaceCommand(view, state, messages, profile); }

    MemoryTextView view;
    EditorSearchState state;
    RecordedMessages messages;
    MemoryProfile profile;
};

struct ReplaceAllCase {
    const char* name;
    const char* text;
    TextPosition selection_start;   // equal to the end: no selection
    TextPosition selection_end;
    const char* find;
    const char* replace;
    bool regexp;
    const char* result;
};

// The scope's end has to follow each replacement. In "a a a a" with the selection 0 to 3, the
// first "bbb" moves the end to 5, so the second "a", now at 4, still fits; the end then becomes 7
// and the third, at 8, is left alone. The first case needs the search to go on behind the inserted
// "aa", or it would find its own output again without end.
const ReplaceAllCase kReplaceAllCases[] = {
    {"a text by itself doubled ends", "aXa", {}, {}, "a", "aa", false, "aaXaa"},
    {"tagged run without its last letter", "abc def", {}, {}, "([a-z]+)[a-z]", "\\1", true,
     "ab de"},
    {"whole match reference", "x1 y22", {}, {}, "[0-9]+", "<&>", true, "x<1> y<22>"},
    // The search's escape makes the tab; the replacement expands from that same match.
    {"escaped find text replaced by its own match", "a\tb", {}, {}, "a\\tb", "&&", true,
     "a\tba\tb"},
    {"longer replacements move the selection's end", "a a a a", {0, 0}, {3, 0}, "a", "bbb",
     false, "bbb bbb a a"},
    {"shorter replacements move it too", "aa aa aa", {0, 0}, {5, 0}, "aa", "a", false,
     "a a aa"},
    // The entered "\t" is two characters but matches one: the end moves by the real lengths.
    {"escaped plain text in a selection", "x\ty\tz", {0, 0}, {4, 0}, "\\t", "<>", false,
     "x<>y<>z"},
    {"a match running past the selection stays", "abc abc", {0, 0}, {6, 0}, "abc", "X", false,
     "X abc"},
    {"selection over lines", "ab\nab\nab", {1, 0}, {2, 2}, "ab", "c", false, "ab\nc\nc"},
};

TEST(ReplaceCommand, ReplaceAll)
{
    for (const auto& c : kReplaceAllCases) {
        SCOPED_TRACE(c.name);
        ReplaceFixture f(QString::fromUtf8(c.text));
        // Cases with equal ends leave the view without a selection, so the command works on the
        // whole text.
        if (c.selection_start != c.selection_end)
            f.view.SetSelection(c.selection_start, c.selection_end);
        ReplaceCommand command = f.command();
        ASSERT_TRUE(command.Open());
        command.Fields().find_text = QString::fromUtf8(c.find);
        command.Fields().replace_text = QString::fromUtf8(c.replace);
        command.Fields().regular_expression = c.regexp;
        command.OnReplaceAll();
        EXPECT_EQ(f.view.Text(), QString::fromUtf8(c.result));
        EXPECT_EQ(f.messages.shown_.size(), 1);   // the last search's not-found message
    }
}

TEST(ReplaceCommand, OpensWithTheSelectionAsScope)
{
    ReplaceFixture f(QStringLiteral("one two"));
    // The profile is filled before Open, which takes the find text and the options from it.
    f.profile.WriteString("CrystalEdit\\Replace", "FindWhat", "one");
    f.profile.WriteInt("CrystalEdit\\Replace", "MatchCase", 1);
    f.view.SetSelection({0, 0}, {3, 0});
    ReplaceCommand command = f.command();
    ASSERT_TRUE(command.Open());
    EXPECT_TRUE(command.SelectionScopeAllowed());
    EXPECT_EQ(command.Fields().scope, kScopeSelection);
    EXPECT_TRUE(command.Fields().match_case);
    EXPECT_FALSE(command.Fields().regular_expression);
    // The remembered find text also enters the search history on opening.
    EXPECT_EQ(f.state.find_history, QStringList{QStringLiteral("one")});

    command.Fields().replace_text = QStringLiteral("1");
    command.OnReplaceAll();
    // Moving the cursor must not disturb what Close leaves selected. The end was 3 and "one"
    // became "1", two characters shorter, so 1 is expected.
    f.view.SetCursorPos({7, 0});
    command.Close();
    TextPosition start, end;
    f.view.GetSelection(start, end);
    EXPECT_EQ(start, (TextPosition{0, 0}));
    EXPECT_EQ(end, (TextPosition{1, 0}));   // the selection as the replacement left it
    EXPECT_EQ(f.profile.GetString("CrystalEdit\\Replace", "ReplaceWith", ""), "1");

    // A fresh fixture has no selection, which rules out the selection scope and leaves the whole
    // file.
    ReplaceFixture plain(QStringLiteral("x"));
    ReplaceCommand whole = plain.command();
    ASSERT_TRUE(whole.Open());
    EXPECT_FALSE(whole.SelectionScopeAllowed());
    EXPECT_EQ(whole.Fields().scope, kScopeWholeFile);

    plain.view.SetEditable(false);
    EXPECT_FALSE(plain.command().Open());
}

TEST(ReplaceCommand, FindNextAndReplaceStepThroughMatches)
{
    ReplaceFixture f(QStringLiteral("aaa"));
    ReplaceCommand command = f.command();
    ASSERT_TRUE(command.Open());
    command.Fields().find_text = QStringLiteral("aa");
    command.OnFindNext();
    // The cursor stands at the match's end, 0 + 2, yet the next search has to start at 1 to reach
    // the match from 1 to 3.
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{2, 0}));
    command.OnFindNext();   // one character on: the overlapping match
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{3, 0}));

    ReplaceFixture g(QStringLiteral("x y x"));
    ReplaceCommand replace = g.command();
    ASSERT_TRUE(replace.Open());
    replace.Fields().find_text = QStringLiteral("x");
    replace.Fields().replace_text = QStringLiteral("zz");
    replace.OnReplace();   // nothing found yet: finds only
    EXPECT_EQ(g.view.Text(), QStringLiteral("x y x"));
    // From the second call on, the match selected by the previous call is replaced and the next
    // one is searched for.
    replace.OnReplace();
    EXPECT_EQ(g.view.Text(), QStringLiteral("zz y x"));
    EXPECT_EQ(g.view.SelectedText(), QStringLiteral("x"));   // the next match
    replace.OnReplace();
    EXPECT_EQ(g.view.Text(), QStringLiteral("zz y zz"));
    EXPECT_FALSE(replace.Found());
    // The list holds exactly one message, so the two earlier calls, which each found a match,
    // reported nothing.
    EXPECT_EQ(g.messages.shown_, QStringList{QStringLiteral("Cannot find the string \"x\".")});
}

TEST(ReplaceCommand, ReadOnlyViewStopsTheLoop)
{
    ReplaceFixture f(QStringLiteral("a a"));
    ReplaceCommand command = f.command();
    ASSERT_TRUE(command.Open());
    command.Fields().find_text = QStringLiteral("a");
    command.OnFindNext();
    // A match is already selected when the view turns read-only. ReplaceSelection now returns
    // false and the text stays as it is, so a loop that ignored this result would meet the same
    // match again and again.
    f.view.SetEditable(false);
    command.OnReplaceAll();
    EXPECT_EQ(f.view.Text(), QStringLiteral("a a"));
    EXPECT_FALSE(command.Found());
}

}  // namespace
