/*
 * Drives the expression menu of the search dialogs from the parts upwards: first the text field
 * and the arrow button on their own, then both inside the Find and Replace dialogs. A dialog test
 * arms a handler before the call that opens the dialog, and inside it arms a menu handler before
 * the click that opens the menu. What the handlers see goes into captured locals, most of them
 * checked after the Show call has returned.
 */
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>

#include "find_dialog.h"
#include "find_text_combo.h"
#include "menu_bitmap_button.h"
#include "replace_dialog.h"
#include "search_fixture.h"

namespace {

using ExpressionWidgetsTest = SearchTest;

// Selecting one character at index 1 of "abc" and inserting "|" gives "a|c" with the caret at 2,
// so the next insert lands between "|" and "c". The insertions must leave nothing to undo in the
// line edit.
TEST(FindTextComboTest, InsertTextReplacesTheSelectionOrTypesAtTheCaret)
{
    CFindTextCombo combo;
    QLineEdit* edit = combo.lineEdit();
    edit->setText("abc");
    edit->setSelection(1, 1);
    combo.InsertText("|");
    EXPECT_EQ(combo.currentText(), "a|c");
    EXPECT_EQ(edit->cursorPosition(), 2);
    combo.InsertText("[]");
    EXPECT_EQ(combo.currentText(), "a|[]c");
    EXPECT_FALSE(edit->isUndoAvailable());
    // The list follows a history without touching the field.
    combo.FillList({"newest", "older"});
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), "newest");
    EXPECT_EQ(combo.currentText(), "a|[]c");
    EXPECT_FALSE(combo.OnExpressionCommand(1));
}

TEST(MenuBitmapButtonTest, TheArrowIsABlackTriangleOnGrey)
{
    CMenuBitmapButton button(kArrowBitmap);
    const QImage image = button.Bitmap().toImage();
    ASSERT_EQ(image.size(), QSize(6, 11));
    const QString expected[] = {
        "#.....", "##....", "###...", "####..", "#####.", "######",
        "#####.", "####..", "###...", "##....", "#.....",
    };
    // Each row is rebuilt as text, so a failure prints the shape that was drawn. A colour other
    // than black or the grey becomes '?', which matches no expected character.
    for (int row = 0; row < 11; ++row) {
        QString seen;
        for (int column = 0; column < 6; ++column) {
            const QColor colour = image.pixelColor(column, row);
            seen += colour == QColor(Qt::black) ? '#'
                    : colour == QColor(192, 192, 192) ? '.'
                                                      : '?';
        }
        EXPECT_EQ(seen, expected[row]) << row;
    }
    // Bitmap id 0 stands for no picture: both the bitmap and the icon stay null.
    EXPECT_TRUE(CMenuBitmapButton(0).Bitmap().isNull());
    EXPECT_TRUE(CMenuBitmapButton(0).icon().isNull());
}

TEST_F(ExpressionWidgetsTest, FindArrowChecksTheBoxAndOrReplacesTheSelectedPart)
{
    CSampleView& view = OpenView("a.c", "int a;\n");
    using namespace find_dialog_ids;
    bool checked_after_dismissal = false;
    QStringList entries;
    QString text_after;
    when_dialog_opens<CEditorFindDialog>([&](CEditorFindDialog& dialog) {
        auto* combo = dialog.ControlAs<CFindTextCombo>(kFindText);
        auto* box = dialog.ControlAs<QCheckBox>(kRegularExpression);
        auto* arrow = dialog.ControlAs<QAbstractButton>(kMenuButton);
        // No entry is triggered here, yet the box is expected to be checked afterwards: opening
        // the menu is enough, without a choice.
        when_menu_opens([&](QMenu& menu) {
            EXPECT_EQ(menu.title(), "options");
            for (QAction* action : menu.actions())
                entries << action->text();
        });
        arrow->click();
        checked_after_dismissal = box->isChecked();
        combo->setEditText("abc");
        combo->lineEdit()->setSelection(1, 1);
        when_menu_opens([](QMenu& menu) { menu_entry(menu, "Or")->trigger(); });
        arrow->click();
        text_after = combo->currentText();
    });
    view.ShowFindDialog();
    EXPECT_TRUE(checked_after_dismissal);
    // With 21 entries the last index is 20. value() gives an empty string for an index out of
    // range, so a short menu fails the checks below instead of crashing.
    EXPECT_EQ(entries.size(), 21);
    EXPECT_EQ(entries.value(0), "Any Character");
    EXPECT_EQ(entries.value(20), "Quoted String");
    EXPECT_EQ(text_after, "a|c");
}

TEST_F(ExpressionWidgetsTest, ReplaceArrowsOpenTheirOwnPopups)
{
    CSampleView& view = OpenView("a.c", "int a;\n");
    using namespace replace_dialog_ids;
    QString find_title, replace_title, find_text, replace_text;
    when_dialog_opens<CEditorReplaceDialog>([&](CEditorReplaceDialog& dialog) {
        dialog.ControlAs<CFindTextCombo>(kFindText)->setEditText("");
        dialog.ControlAs<CFindTextCombo>(kReplaceText)->setEditText("x");
        // The menu handler is armed anew for each click, because the three clicks expect different
        // entries.
        when_menu_opens([&](QMenu& menu) {
            find_title = menu.title();
            menu_entry(menu, "Whitespace")->trigger();
        });
        dialog.ControlAs<QAbstractButton>(kFindMenuButton)->click();
        when_menu_opens([&](QMenu& menu) {
            replace_title = menu.title();
            menu_entry(menu, "Find What Text")->trigger();
        });
        dialog.ControlAs<QAbstractButton>(kReplaceMenuButton)->click();
        when_menu_opens([&](QMenu& menu) { menu_entry(menu, "Tagged Expression 9")->trigger(); });
        dialog.ControlAs<QAbstractButton>(kReplaceMenuButton)->click();
        find_text = dialog.ControlAs<CFindTextCombo>(kFindText)->currentText();
        replace_text = dialog.ControlAs<CFindTextCombo>(kReplaceText)->currentText();
        EXPECT_TRUE(dialog.ControlAs<QCheckBox>(kRegularExpression)->isChecked());
    });
    view.ShowReplaceDialog();
    EXPECT_EQ(find_title, "options");
    EXPECT_EQ(replace_title, "options2");
    // The literal stands for a backslash followed by t, not for a tab character. In the replace
    // field both entries go in at the end of the text: "x" becomes "x&", then "x&\9".
    EXPECT_EQ(find_text, "[ \\t]+");
    EXPECT_EQ(replace_text, "x&\\9");
}

}  // namespace
