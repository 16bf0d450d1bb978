/*
 * Runs the Replace dialog over real text and checks the edited buffer, the selection, undo, the
 * messages and what the profile keeps. Handlers armed before the dialog opens fill in the fields
 * and press its buttons, while the view underneath is changed and can be inspected from inside
 * them. The scope, selection or whole file, comes from the view's selection at the moment of
 * opening, so a test sets selection or caret first. Positions are written as {column, line},
 * counted from zero.
 */
#include "replace_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "command_ids.h"
#include "find_text_combo.h"
#include "ini_profile.h"
#include "search_fixture.h"

namespace {

using namespace replace_dialog_ids;

using ReplaceDialogTest = SearchTest;

CFindTextCombo* combo(CEditorReplaceDialog& dialog, int id)
{
    return dialog.ControlAs<CFindTextCombo>(id);
}

QAbstractButton* button(CEditorReplaceDialog& dialog, int id)
{
    return dialog.ControlAs<QAbstractButton>(id);
}

// What a test enters into the dialog. The expression flag may be left out, which means a plain
// text search.
struct ReplaceAnswers {
    const char* find;
    const char* replace;
    bool regular_expression = false;
};

void fill(CEditorReplaceDialog& dialog, const ReplaceAnswers& answers)
{
    combo(dialog, kFindText)->setEditText(answers.find);
    combo(dialog, kReplaceText)->setEditText(answers.replace);
    // Set in both directions, so a box left checked is cleared for a plain text case.
    button(dialog, kRegularExpression)->setChecked(answers.regular_expression);
}

TEST_F(ReplaceDialogTest, ControlsAndTheScopeFollowTheSelection)
{
    CSampleView& view = OpenView("a.c", "int a;\nint b;\n");
    struct Seen {
        bool selection_enabled, selection_checked, whole_file_checked;
    };
    // Returns the scope buttons as they stood on opening; they are read before the find text is
    // changed further down.
    auto open = [&] {
        Seen seen{};
        when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
            EXPECT_EQ(dialog.windowTitle(), "Replace");
            const std::pair<int, const char*> texts[] = {
                {kFindNext, "&Find Next"}, {kReplace, "&Replace"},
                {kReplaceAll, "Replace &All"}, {kCancel, "&Cancel"},
                {kSelection, "Se&lection"}, {kWholeFile, "Wh&ole file"},
                {kRegularExpression, "Regular &expression"}};
            for (const auto& [id, text] : texts)
                EXPECT_EQ(button(dialog, id)->text(), text) << id;
            seen = {button(dialog, kSelection)->isEnabled(),
                    button(dialog, kSelection)->isChecked(),
                    button(dialog, kWholeFile)->isChecked()};
            // The search buttons wait for a find text.
            combo(dialog, kFindText)->setEditText("");
            for (int id : {kFindNext, kReplace, kReplaceAll})
                EXPECT_FALSE(button(dialog, id)->isEnabled()) << id;
            combo(dialog, kFindText)->setEditText("x");
            for (int id : {kFindNext, kReplace, kReplaceAll})
                EXPECT_TRUE(button(dialog, id)->isEnabled()) << id;
        });
        view.Commands()->Execute(cmd::kEditReplace);
        return seen;
    };
    // The selection reaches into the second line, and the dialog must offer it as the scope and
    // choose it by itself.
    view.SetSelection({0, 0}, {3, 1});
    Seen with_selection = open();
    EXPECT_TRUE(with_selection.selection_enabled);
    EXPECT_TRUE(with_selection.selection_checked);
    EXPECT_FALSE(with_selection.whole_file_checked);
    // The view gets its selection back.
    EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 0}, TextPosition{3, 1}));
    // Moving the caret drops the selection. The selection button must then be disabled as well as
    // unchecked, leaving the whole file as the scope.
    view.SetCursorPos({0, 0});
    Seen without = open();
    EXPECT_FALSE(without.selection_enabled);
    EXPECT_FALSE(without.selection_checked);
    EXPECT_TRUE(without.whole_file_checked);
}

// Each case runs Replace All over the text from the start, or over the selection when one is
// given, and one undo takes the whole of it back.
TEST_F(ReplaceDialogTest, ReplaceAllCasesAndOneUndo)
{
    // Replaced text must not be searched again, or "a" to "aa" would never end. With
    // "([a-z]+)[a-z]" the tagged part takes all but the last letter, so "abc" gives "ab" and "de"
    // gives "d", while a lone "f" is too short to match. In a replacement "&" is the whole match,
    // so "22" becomes "<22>". Replacing the first "a" by "bbb" moves the selection's end from
    // column 3 to 5, so the second "a", now at column 4, is still inside. In "ab ab" the second
    // match begins at column 3, exactly the end, and stays.
    struct Case {
        const char* name;
        const char* text;
        ReplaceAnswers answers;
        std::optional<std::pair<TextPosition, TextPosition>> selection;
        const char* expected;
    } cases[] = {
        {"doubled letter ends", "a b a\n", {"a", "aa"}, {}, "aa b aa\n"},
        {"tagged run keeps all but its last letter", "abc de f\n",
         {"([a-z]+)[a-z]", "\\1", true}, {}, "ab d f\n"},
        {"whole match reference", "x1 y22\n", {"[0-9]+", "<&>", true}, {}, "x<1> y<22>\n"},
        // The selection's end moves with the longer replacements, so the search still stops
        // where the selected text ends and the text after it stays.
        {"selection keeps the text after it", "a a a a\n", {"a", "bbb"},
         std::make_pair(TextPosition{0, 0}, TextPosition{3, 0}), "bbb bbb a a\n"},
        {"selection over lines", "a a\na a\na a\n", {"a", ""},
         std::make_pair(TextPosition{2, 0}, TextPosition{1, 1}), "a \n a\na a\n"},
        {"match at the selection's end is outside", "ab ab\n", {"ab", "X"},
         std::make_pair(TextPosition{0, 0}, TextPosition{3, 0}), "X ab\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case opens its own document, so the undo history holds nothing but the replacements
        // made here.
        CSampleView& view = OpenView("r.c", c.text);
        if (c.selection)
            view.SetSelection(c.selection->first, c.selection->second);
        else
            view.SetCursorPos({0, 0});
        when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
            fill(dialog, c.answers);
            button(dialog, kReplaceAll)->click();
        });
        view.ShowReplaceDialog();
        EXPECT_EQ(view.GetDocTextBuffer().Utf8Text(), c.expected);
        view.Commands()->Execute(cmd::kEditUndo);
        EXPECT_EQ(view.GetDocTextBuffer().Utf8Text(), c.text);
        // Nothing may be left to undo: however many matches were replaced, they form a single
        // step.
        EXPECT_FALSE(view.isUndoAvailable());
    }
}

// The first replacement makes the line one character longer, so the next "int" moves from column 7
// to 8. Find Next then passes over it to the third one, which is replaced. That last Replace finds
// no further match, which accounts for the one message, and the dialog stays open.
TEST_F(ReplaceDialogTest, FindNextThenReplaceOneByOne)
{
    CSampleView& view = OpenView("r.c", "int a; int b; int c;\n");
    view.SetCursorPos({0, 0});
    when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
        fill(dialog, {"int", "long"});
        button(dialog, kFindNext)->click();
        EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{0, 0}, TextPosition{3, 0}));
        button(dialog, kReplace)->click();   // replaces and highlights the next
        EXPECT_EQ(SelectionOf(view), std::make_pair(TextPosition{8, 0}, TextPosition{11, 0}));
        button(dialog, kFindNext)->click();   // skips one
        button(dialog, kReplace)->click();
        EXPECT_TRUE(dialog.isVisible());
    });
    view.ShowReplaceDialog();
    EXPECT_EQ(view.GetDocTextBuffer().Utf8Text(), "long a; int b; long c;\n");
    EXPECT_EQ(Messages(), std::vector<std::string>{"Cannot find the string \"int\"."});
}

TEST_F(ReplaceDialogTest, TheExpressionBoxStartsClearedAndTheProfileFileKeepsTheTexts)
{
    const std::string file = (dir / "orbelle.ini").string();
    {
        IniProfile profile(file);
        // The host keeps a bare pointer to this local profile, so it has to be reset before the
        // block ends.
        host.profile_override = &profile;
        CSampleView& view = OpenView("r.c", "one two\n");
        when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
            fill(dialog, {"o", "0", true});
            button(dialog, kMatchCase)->setChecked(true);
            button(dialog, kWholeWord)->setChecked(true);
        });
        view.ShowReplaceDialog();   // cancelled
        // Starts as true so that the check below fails if the second dialog never opens.
        bool expression_checked = true;
        QString find_text, replace_text;
        QStringList find_list;
        when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
            expression_checked = button(dialog, kRegularExpression)->isChecked();
            find_text = combo(dialog, kFindText)->currentText();
            replace_text = combo(dialog, kReplaceText)->currentText();
            for (int i = 0; i < combo(dialog, kFindText)->count(); ++i)
                find_list << combo(dialog, kFindText)->itemText(i);
        });
        view.ShowReplaceDialog();
        EXPECT_FALSE(expression_checked);
        EXPECT_EQ(find_text, "o");
        EXPECT_EQ(replace_text, "0");
        // The find text heads the list although no search was run: closing the dialog is enough to
        // record it.
        EXPECT_EQ(find_list.value(0), "o");
        EXPECT_TRUE(profile.Flush());
        host.profile_override = nullptr;
    }
    IniProfile reread(file);
    // A fallback of -1 shows whether a key was written at all. The expression box was checked in
    // the first dialog, so -1 for FindRegExp below means the key is absent, not that it was stored
    // as off.
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Replace", "MatchCase", -1), 1);
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Replace", "WholeWord", -1), 1);
    EXPECT_EQ(reread.GetString("CrystalEdit\\Replace", "FindWhat", ""), "o");
    EXPECT_EQ(reread.GetString("CrystalEdit\\Replace", "ReplaceWith", ""), "0");
    // Neither the expression box nor a direction is kept.
    EXPECT_EQ(reread.GetInt("CrystalEdit\\Replace", "FindRegExp", -1), -1);
}

TEST_F(ReplaceDialogTest, ReadOnlyTextOpensNoDialog)
{
    CSampleView& view = OpenView("r.c", "int a;\n");
    view.GetDocTextBuffer().SetReadOnly(true);
    bool opened = false;
    // A timer is used because no dialog is expected. If one did open, its own event loop would run
    // the timer, which notes the dialog and closes it, so the test fails instead of hanging.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    view.ShowReplaceDialog();
    // Runs the timer when no dialog did. It must fire before the test returns, since its lambda
    // refers to the local flag.
    QApplication::processEvents();
    EXPECT_FALSE(opened);
}

}  // namespace
