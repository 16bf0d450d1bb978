/*
 * Runs the Find dialog against real documents and views and checks what it leaves behind: the
 * selection, bookmarks, messages, history, last search and profile. A test arms a handler with
 * when_dialog_opens, opens the dialog from a view, and the handler works the controls by id. The
 * last search in the host links one opening to the next: once it is defined it wins over the
 * profile, so a test that wants the profile read again has to clear it. Positions are written as
 * {column, line}, both counted from zero.
 */
#include "find_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>

#include "command_ids.h"
#include "find_text_combo.h"
#include "ini_profile.h"
#include "search_fixture.h"

namespace {

using namespace find_dialog_ids;

using FindDialogTest = SearchTest;

CFindTextCombo* combo_of(CEditorFindDialog& dialog)
{
    return dialog.ControlAs<CFindTextCombo>(kFindText);
}

// Going through QAbstractButton lets one helper serve push buttons, check boxes and radio buttons
// alike.
void click(CEditorFindDialog& dialog, int id)
{
    dialog.ControlAs<QAbstractButton>(id)->click();
}

// Sets the state instead of clicking, so the result does not depend on how the box stood when the
// dialog opened.
void check(CEditorFindDialog& dialog, int id, bool on = true)
{
    dialog.ControlAs<QAbstractButton>(id)->setChecked(on);
}

// Types `text` into the find field and presses Find Next.
void find_next(CEditorFindDialog& dialog, const QString& text)
{
    // The text has to go in before the click: Find Next is disabled while the field is empty, and
    // click() does nothing on a disabled button.
    combo_of(dialog)->setEditText(text);
    click(dialog, kFindNext);
}

TEST_F(FindDialogTest, ControlsTextsAndEnabling)
{
    CSampleView& view = OpenView("a.c", "int a;\n");
    when_dialog_opens<CEditorFindDialog>([](CEditorFindDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Find");
        const std::pair<int, const char*> buttons[] = {
            {kFindNext, "&Find Next"}, {kMarkAll, "&Mark All"}, {kCancel, "&Cancel"},
            {kWholeWord, "Match &whole word only"}, {kMatchCase, "Match ca&se"},
            {kRegularExpression, "Regular &expression"},
            {kAllOpenDocuments, "Check &all open documents"}, {kUp, "&Up"}, {kDown, "&Down"}};
        for (const auto& [id, text] : buttons)
            EXPECT_EQ(dialog.ControlAs<QAbstractButton>(id)->text(), text) << id;
        // Down at first; the search buttons wait for a text, Mark All also for the
        // all-documents box to be clear.
        EXPECT_TRUE(dialog.ControlAs<QRadioButton>(kDown)->isChecked());
        auto enabled = [&](int id) { return dialog.Control(id)->isEnabled(); };
        // Emptied explicitly, so the disabled state is tested whatever text the dialog opened
        // with.
        combo_of(dialog)->setEditText("");
        EXPECT_FALSE(enabled(kFindNext));
        EXPECT_FALSE(enabled(kMarkAll));
        combo_of(dialog)->setEditText("a");
        EXPECT_TRUE(enabled(kFindNext));
        EXPECT_TRUE(enabled(kMarkAll));
        check(dialog, kAllOpenDocuments);
        EXPECT_TRUE(enabled(kFindNext));
        EXPECT_FALSE(enabled(kMarkAll));
    });
    // Opened through the command, not by ShowFindDialog, so the command's route to the dialog is
    // covered too.
    view.Commands()->Execute(cmd::kEditFind);
}

TEST_F(FindDialogTest, OneLineSelectionFillsTheField)
{
    CSampleView& view = OpenView("a.c", "int alpha;\nlong beta;\n");
    struct Case {
        TextPosition start, end;
        const char* expected;
    } cases[] = {{{4, 0}, {4, 1}, ""}, {{4, 0}, {9, 0}, "alpha"}};
    for (const Case& c : cases) {
        view.SetSelection(c.start, c.end);
        // A value that neither case expects, so a dialog that never opened is not mistaken for one
        // with an empty field.
        QString shown = "unset";
        when_dialog_opens<CEditorFindDialog>(
            [&](CEditorFindDialog& dialog) { shown = combo_of(dialog)->currentText(); });
        view.ShowFindDialog();
        EXPECT_EQ(shown, c.expected);
        host.search.last = {};   // the next dialog opens from the profile again
    }
}

TEST_F(FindDialogTest, WholeWordFindNextSelectsTheMatchAndCloses)
{
    CSampleView& view = OpenView("a.c", "print(int_x);\nreturn (int)x;\n");
    bool closed = false;
    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        check(dialog, kWholeWord);
        find_next(dialog, "int");
        closed = !dialog.isVisible() && dialog.result() == QDialog::Accepted;
    });
    view.ShowFindDialog();
    EXPECT_TRUE(closed);
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{8, 1}, TextPosition{11, 1}));
    EXPECT_EQ(view.GetCursorPos(), (TextPosition{11, 1}));
    EXPECT_TRUE(Messages().empty());
    // The dialog left the last search for Repeat.
    EXPECT_TRUE(view.Commands()->QueryUi(cmd::kEditRepeat)->enabled);
    EXPECT_EQ(host.search.last.text, "int");
    // Bit 0x002 is whole word. No other bit is set, so the search ran downwards, in this document,
    // as plain text and without regard to case.
    EXPECT_EQ(host.search.last.flags, 0x002u);
}

TEST_F(FindDialogTest, NoMatchTellsAndTheNextSearchStartsAtTheTop)
{
    CSampleView& view = OpenView("a.c", "int a;\nint b;\n");
    // Starting on the second line tells the two outcomes apart: a search from the cursor would
    // select the "int" at {0, 1}, one from the top the "int" at {0, 0}.
    view.SetCursorPos({0, 1});
    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        find_next(dialog, "long");
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(combo_of(dialog)->itemText(0), "long");   // the history's newest
        find_next(dialog, "int");
    });
    view.ShowFindDialog();
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot find the string \"long\"."});
    EXPECT_EQ(host.prompt.shown[0].buttons, PromptButtons::Ok);
    // From the top, not from the cursor on the second line.
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 0}, TextPosition{3, 0}));
    EXPECT_EQ(host.search.find_history, (QStringList{"int", "long"}));
}

// "b*" can match zero characters, and the text has no "b", so an empty match is the only kind on
// offer. Such a match must count as not found, and the message has its own wording for
// expressions.
TEST_F(FindDialogTest, NoMatchOfAnExpressionNamesTheExpression)
{
    CSampleView& view = OpenView("a.c", "int a;\n");
    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        check(dialog, kRegularExpression);
        find_next(dialog, "b*");   // matches only the empty string where it searches
    });
    view.ShowFindDialog();
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Cannot find a match for the regular expression \"b*\"."});
}

TEST_F(FindDialogTest, MarkAllBookmarksMatchingLinesOfThisDocumentOnly)
{
    CSampleView& view = OpenView("a.c", "int a;\nlong b;\nint c; int d;\nchar e;\nint f;");
    CSampleView& other = OpenView("b.c", "int z;\n");
    view.SetCursorPos({0, 3});
    FindDialogFields after;
    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        combo_of(dialog)->setEditText("int");
        check(dialog, kAllOpenDocuments);
        check(dialog, kUp);
        // Called directly because checking the all-documents box has disabled the Mark All button,
        // so a click would do nothing. The handler itself has to clear that box and turn the
        // direction back to down, which the fields read afterwards show.
        dialog.OnMarkAll();
        after = dialog.Fields();
    });
    view.ShowFindDialog();
    EXPECT_FALSE(after.all_open_documents);
    EXPECT_EQ(after.direction, 1);
    for (int line = 0; line < 5; ++line)
        EXPECT_EQ(HasMarker(view, line, kBookmarkMarker), line == 0 || line == 2 || line == 4)
            << line;
    EXPECT_FALSE(HasMarker(other, 0, kBookmarkMarker));
    EXPECT_EQ(host.search.last.flags, 0u);   // down, this document
    EXPECT_TRUE(view.Commands()->QueryUi(cmd::kNextBookmark)->enabled);
}

TEST_F(FindDialogTest, AllOpenDocumentsActivatesTheWindowWithTheMatch)
{
    QMdiArea area;
    area.resize(600, 400);
    area.show();
    CSampleDoc& first_document = Open("a.c", "int a;\n");
    CSampleDoc& second_document = Open("b.c", "long b;\nchar target;\n");
    // The frames need to exist before the views, since ViewOf takes one as its second argument;
    // each starts with a plain widget that setWidget then replaces. At the end the views are taken
    // out again, before the area is destroyed together with its child widgets.
    auto* first_frame = area.addSubWindow(new QWidget);
    auto* second_frame = area.addSubWindow(new QWidget);
    CSampleView& first = ViewOf(first_document, first_frame);
    CSampleView& second = ViewOf(second_document, second_frame);
    first_frame->setWidget(&first);
    second_frame->setWidget(&second);
    first_frame->show();
    second_frame->show();
    // The second frame was shown last, so the first is made active explicitly. Otherwise the
    // second could be active already and the check after the search would prove nothing.
    area.setActiveSubWindow(first_frame);

    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        check(dialog, kAllOpenDocuments);
        find_next(dialog, "target");
    });
    first.ShowFindDialog();
    EXPECT_EQ(area.activeSubWindow(), second_frame);
    EXPECT_EQ(SelectionOf(second), std::make_pair(TextPosition{5, 1}, TextPosition{11, 1}));
    EXPECT_TRUE(Messages().empty());
    // The frames own their views.
    first_frame->setWidget(nullptr);
    second_frame->setWidget(nullptr);
}

TEST_F(FindDialogTest, TheDialogOpensWithTheLastSearchOrTheProfile)
{
    CSampleView& view = OpenView("a.c", "int a;\n");
    host.profile.WriteInt("CrystalEdit\\Find", "MatchCase", 1);
    host.profile.WriteInt("CrystalEdit\\Find", "FindRegExp", 1);
    host.profile.WriteString("CrystalEdit\\Find", "FindWhat", "saved");
    // Opens the dialog, changes nothing and returns the fields it started with.
    auto shown = [&] {
        FindDialogFields fields;
        when_dialog_opens<CEditorFindDialog>(
            [&](CEditorFindDialog& dialog) { fields = dialog.Fields(); });
        view.ShowFindDialog();
        return fields;
    };
    FindDialogFields first = shown();
    EXPECT_TRUE(first.match_case);
    EXPECT_TRUE(first.regular_expression);
    EXPECT_EQ(first.find_text, "saved");
    // 0x412 is 0x400 for all documents, 0x010 for up and 0x002 for whole word. The match case bit
    // 0x001 is missing, so match_case must come back false although the profile still asks for it.
    host.search.last = {true, 0x412, "kept"};   // whole word, up, all documents
    FindDialogFields second = shown();
    EXPECT_FALSE(second.match_case);
    EXPECT_TRUE(second.whole_word);
    EXPECT_EQ(second.direction, 0);
    EXPECT_TRUE(second.all_open_documents);
    EXPECT_EQ(second.find_text, "kept");
}

// Whatever the dialog ended with, its fields reach the profile file and the last search.
TEST_F(FindDialogTest, CancelStillWritesTheProfileFile)
{
    const std::string file = (dir / "orbelle.ini").string();
    {
        // The order of these locals matters: they are destroyed in reverse, so the view goes
        // before its document's host, and the host before the profile it points to.
        IniProfile profile(file);
        FakeEditorHost ini_host;
        ini_host.profile_override = &profile;
        CSampleDoc& document = ini_host.MakeDocument();
        ASSERT_TRUE(document.OnOpenDocument(dir.write_text("a.c", "int a;\n")));
        CSampleView view(document, nullptr);
        when_dialog_opens<CEditorFindDialog>([](CEditorFindDialog& dialog) {
            combo_of(dialog)->setEditText("wanted");
            check(dialog, kMatchCase);
            check(dialog, kWholeWord);
            check(dialog, kAllOpenDocuments);
            click(dialog, kCancel);
        });
        view.ShowFindDialog();
        EXPECT_TRUE(ini_host.search.last.defined);
        // 0x400 for all documents, 0x002 for whole word and 0x001 for match case.
        EXPECT_EQ(ini_host.search.last.flags, 0x403u);
        // The values have to be in the file before a second IniProfile reads it below.
        EXPECT_TRUE(profile.Flush());
    }
    IniProfile reread(file);
    // The fallback of -1 tells a missing key from a stored 0, so the FindRegExp check proves that
    // an unchecked box is written as well.
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Find", "MatchCase", -1), 1);
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Find", "WholeWord", -1), 1);
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Find", "FindRegExp", -1), 0);
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Find", "FindAllOpenDoc", -1), 1);
    EXPECT_EQ(reread.GetString("CrystalEdit\\Find", "FindWhat", ""), "wanted");
}

}  // namespace
