/*
 * Drives the Find dialog's command and the repeat commands over in-memory views, with messages
 * recorded and the profile held in memory. The usual path is Open, which fills the fields, then a
 * change to them, then FindNext or MarkAll. After Close the search stands both in the profile and
 * in EditorSearchState. That state outlives a single command, so a later Open or a repeated find
 * takes the last search from there.
 */
#include <gtest/gtest.h>

#include "qt_printing.h"
#include "find_command.h"
#include "find_in_views.h"
#include "memory_profile.h"
#include "memory_text_view.h"
#include "search_flags.h"

namespace {

// One Find command over a view, with the program-wide state it shares.
struct FindFixture {
    explicit FindFixture(const char* text) : view(QString::fromUtf8(text))
    {
        // The list holds the address of this object's own view, so a copy of the fixture would
        // still point at the view of the first. Tests with several documents replace the list.
        views.views_ = {&view};
    }
    // Each call makes a new command over the same state and profile, so a change to either between
    // two calls shows in the next Open.
    FindCommand command() { return FindCommand(view, state, views, messages, profile); }

    MemoryTextView view;
    EditorSearchState state;
    MemoryOpenViews views;
    RecordedMessages messages;
    MemoryProfile profile;
};

TEST(FindCommand, OpensWithTheLastSearchOrTheProfile)
{
    FindFixture f("one two\nthree");
    // The state holds no last search yet, so the fields come from the profile. Direction 1 is
    // down; 0 is up.
    f.profile.WriteInt("CrystalEdit\\Find", "WholeWord", 1);
    f.profile.WriteString("CrystalEdit\\Find", "FindWhat", "stored");
    FindDialogFields fields = f.command().Open();
    EXPECT_TRUE(fields.whole_word);
    EXPECT_EQ(fields.direction, 1);
    EXPECT_EQ(fields.find_text, QStringLiteral("stored"));

    // The leading true marks the search as present. From then on its flags win over the profile:
    // whole_word turns false although the profile still holds 1.
    f.state.last = {true, kFindDirectionUp | kFindRegExp, QStringLiteral("last")};
    fields = f.command().Open();
    EXPECT_FALSE(fields.whole_word);
    EXPECT_TRUE(fields.regular_expression);
    EXPECT_EQ(fields.direction, 0);
    EXPECT_EQ(fields.find_text, QStringLiteral("last"));

    // The end of a selection is exclusive: 4 to 7 is "two". A selection on one line goes before
    // the last search's text.
    f.view.SetSelection({4, 0}, {7, 0});   // within one line: the selected text
    EXPECT_EQ(f.command().Open().find_text, QStringLiteral("two"));
    f.view.SetSelection({4, 0}, {2, 1});   // over two lines: not taken
    EXPECT_EQ(f.command().Open().find_text, QStringLiteral("last"));
}

TEST(FindCommand, NotFoundShowsTheMessageAndRestartsAtTheTop)
{
    // In the first row "int" within "print" has the right case but an "r" before it, while "INT_x"
    // and "Int" fail on case, so match case and whole word together leave nothing.
    const struct { const char* text; const char* what; bool case_and_word; bool regexp;
                   const char* message; } kCases[] = {
        {"print(INT_x);\n  Int (y);", "int", true, false, "Cannot find the string \"int\"."},
        // An expression matching the empty string counts as no match, though "x" follows.
        {"abcx", "x*", false, true,
         "Cannot find a match for the regular expression \"x*\"."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        FindFixture f(c.text);
        FindCommand command = f.command();
        FindDialogFields fields = command.Open();
        fields.find_text = QString::fromLatin1(c.what);
        fields.match_case = fields.whole_word = c.case_and_word;
        fields.regular_expression = c.regexp;
        EXPECT_FALSE(command.FindNext(fields));
        EXPECT_EQ(f.messages.shown_, QStringList{QString::fromUtf8(c.message)});
        // A text enters the history even when the search for it fails.
        EXPECT_EQ(f.state.find_history, QStringList{QString::fromLatin1(c.what)});
    }
}

TEST(FindCommand, FindNextHighlightsAndCloseKeepsTheSearch)
{
    FindFixture f("int a;\nint b;");
    f.view.SetCursorPos({2, 0});
    FindCommand command = f.command();
    FindDialogFields fields = command.Open();
    fields.find_text = QStringLiteral("int");
    fields.whole_word = true;
    ASSERT_TRUE(command.FindNext(fields));
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{3, 1}));
    EXPECT_EQ(f.view.SelectedText(), QStringLiteral("int"));
    command.Close(fields);
    EXPECT_TRUE(CanRepeatFind(f.state));
    // Searching down sets no bit, since only up has a flag; whole word is therefore the sole flag
    // left.
    EXPECT_EQ(f.state.last.flags, kFindWholeWord);
    EXPECT_EQ(f.state.last.text, QStringLiteral("int"));
    EXPECT_EQ(f.profile.GetInt("CrystalEdit\\Find", "WholeWord", 0), 1);
    EXPECT_EQ(f.profile.GetString("CrystalEdit\\Find", "FindWhat", ""), "int");
}

TEST(FindCommand, AllOpenDocumentsMovesToTheFirstViewWithAMatch)
{
    FindFixture f("nothing here");
    MemoryTextView second(QStringLiteral("none"));
    MemoryTextView third(QStringLiteral("\n  target"));
    // The first two views hold no match, so the search has to go on past the second one and make
    // the third active.
    f.views.views_ = {&f.view, &second, &third};
    FindCommand command = f.command();
    FindDialogFields fields = command.Open();
    fields.find_text = QStringLiteral("target");
    fields.all_open_documents = true;
    ASSERT_TRUE(command.FindNext(fields));
    EXPECT_EQ(f.views.active_, &third);
    EXPECT_EQ(third.SelectedText(), QStringLiteral("target"));

    // When no other view matches, this view is searched again from its start.
    MemoryTextView own(QStringLiteral("target x"));
    f.views.views_ = {&own, &second};
    // From 3 the cursor is already inside "target" and nothing follows, and the second view has no
    // match either. Only a new start at the top finds 0 to 6.
    own.SetCursorPos({3, 0});
    FindCommand again(own, f.state, f.views, f.messages, f.profile);
    fields = again.Open();
    fields.find_text = QStringLiteral("target");
    fields.all_open_documents = true;
    ASSERT_TRUE(again.FindNext(fields));
    EXPECT_EQ(own.GetCursorPos(), (TextPosition{6, 0}));
}

TEST(FindCommand, MarkAllBookmarksMatchingLinesSearchingDown)
{
    FindFixture f("a x\nb\nx x\nc\nx");
    f.view.SetCursorPos({0, 4});
    FindCommand command = f.command();
    FindDialogFields fields = command.Open();
    fields.find_text = QStringLiteral("x");
    fields.direction = 0;
    fields.all_open_documents = true;
    ASSERT_TRUE(command.MarkAll(fields));
    EXPECT_FALSE(fields.all_open_documents);
    EXPECT_EQ(fields.direction, 1);
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(f.view.GetLineFlags(line) & kLineFlagBookmark,
                  line % 2 == 0 ? kLineFlagBookmark : 0u) << line;
    EXPECT_TRUE(f.view.has_bookmarks_);

    fields.find_text = QStringLiteral("zz");
    EXPECT_FALSE(command.MarkAll(fields));
    // One message in all: the failed call showed it, and the successful one before it showed none.
    EXPECT_EQ(f.messages.shown_.size(), 1);
}

TEST(FindCommand, RepeatAndFindPrevious)
{
    FindFixture f("ab ab ab");
    RecordedMessages& messages = f.messages;
    OnRepeatLastFind(f.view, f.state, f.views, messages);   // no last search: nothing
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{0, 0}));

    // The matches lie at 0, 3 and 6. From the top the repeats end at 2 and then 5; going backwards
    // from the selected match at 3 selects the one at 0, whose end is 2 again.
    f.state.last = {true, 0, QStringLiteral("ab")};
    OnRepeatLastFind(f.view, f.state, f.views, messages);
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{2, 0}));
    OnRepeatLastFind(f.view, f.state, f.views, messages);
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{5, 0}));
    // Backwards from the selected match: the one before it, and the flags stay as they were.
    OnFindBackward(f.view, f.state, f.views, messages);
    EXPECT_EQ(f.view.SelectedText(), QStringLiteral("ab"));
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{2, 0}));
    EXPECT_EQ(f.state.last.flags, 0u);
    // Repeat wraps to the top.
    f.view.SetCursorPos({7, 0});
    // Position 7 is inside the last "ab", so no match starts after it and the search goes on from
    // the top.
    OnRepeatLastFind(f.view, f.state, f.views, messages);
    EXPECT_EQ(f.view.GetCursorPos(), (TextPosition{2, 0}));
    EXPECT_TRUE(messages.shown_.isEmpty());

    f.state.last.text = QStringLiteral("zz");
    OnRepeatLastFind(f.view, f.state, f.views, messages);
    EXPECT_EQ(messages.shown_, QStringList{QStringLiteral("Cannot find the string \"zz\".")});
    f.state.ForgetLastSearch();   // a view reset
    EXPECT_FALSE(CanRepeatFind(f.state));
}

}  // namespace
