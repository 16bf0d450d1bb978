// The editable list box and its button bar as windows, driven by keys and the mouse.
#include "list_box_ex.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <gtest/gtest.h>

#include "event_wait.h"
#include "list_box_button_bar.h"

namespace {

// Plays the part of an owner that lets the user pick a value: the override writes into the open
// edit and does not end it, so the text reaches the row only when the edit ends.
class BrowsingList : public CListBoxEx {
public:
    void OnBrowseButton(int row) override
    {
        browsed_row = row;
        SetEditText("picked");
    }
    int browsed_row = -1;
};

// Copies the rows out so that a whole list can be compared in one check.
std::vector<std::string> texts(const CListBoxEx& list)
{
    std::vector<std::string> rows;
    for (int row = 0; row < list.RowCount(); ++row)
        rows.push_back(list.RowText(row));
    return rows;
}

// A shown, active list with three rows.
class ListWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* text : {"a", "b", "c"})
            list.AddRow(text);
        list.resize(300, 200);
        list.show();
        QApplication::setActiveWindow(&list);
        // Focus is only given within an active window, and several tests depend on focus moving,
        // so a window that fails to activate stops the test here.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&list, kEventWaitLimitMs));
    }

    BrowsingList list;
};

TEST_F(ListWindow, ReturnInTheEditTakesTheTypedText)
{
    list.BeginEdit(1);
    ASSERT_TRUE(list.Edit()->isVisible());
    // The whole text starts out selected, so the typed "xy" replaces "b" where it would otherwise
    // be added to it.
    EXPECT_EQ(list.Edit()->selectedText(), "b");
    QTest::keyClicks(list.Edit(), "xy");
    QTest::keyClick(list.Edit(), Qt::Key_Return);
    EXPECT_FALSE(list.Edit()->isVisible());
    EXPECT_FALSE(list.Button()->isVisible());
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "xy", "c"}));
    EXPECT_TRUE(list.hasFocus());
}

TEST_F(ListWindow, PastedLineBreaksAreDropped)
{
    list.BeginEdit(0);
    // The breaks vanish without leaving spaces: "00100", "0h-" and "001FFFh" join into one range.
    // The selected "a" is replaced by the paste.
    QApplication::clipboard()->setText("00100\r\n0h-\n001FFFh");
    list.Edit()->paste();
    EXPECT_EQ(list.Edit()->text(), "001000h-001FFFh");
}

// Clicking the browse button moves the focus to it; that does not end the edit.
TEST_F(ListWindow, TheBrowseButtonKeepsTheEditOpen)
{
    list.BeginEdit(2);
    ASSERT_TRUE(list.Button()->isVisible());
    // x + width - 1 is the last pixel column of the edit, so the button starts to the right of it
    // and does not cover it.
    EXPECT_GT(list.Button()->x(), list.Edit()->x() + list.Edit()->width() - 1);
    QTest::mouseClick(list.Button(), Qt::LeftButton);
    EXPECT_EQ(list.browsed_row, 2);
    EXPECT_TRUE(list.Edit()->isVisible());
    EXPECT_TRUE(list.Edit()->hasFocus());
    EXPECT_EQ(list.Edit()->text(), "picked");

    list.setFocus();   // the focus goes elsewhere: editing ends and the text is taken
    EXPECT_FALSE(list.Edit()->isVisible());
    EXPECT_EQ(list.RowText(2), "picked");
}

TEST_F(ListWindow, KeysOfTheList)
{
    list.setFocus();
    list.SelectRow(1);
    QTest::keyClick(&list, Qt::Key_Up, Qt::AltModifier);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"b", "a", "c"}));
    // The selection moved up with "b", so Delete removes "b" from row 0 and not "a".
    QTest::keyClick(&list, Qt::Key_Delete);
    EXPECT_EQ(texts(list), (std::vector<std::string>{"a", "c"}));
    list.SelectRow(1);
    QTest::keyClick(&list, Qt::Key_F2);   // no row was clicked yet
    EXPECT_FALSE(list.Edit()->isVisible());
    // The click goes to the viewport because item views take mouse input there, and visualItemRect
    // is in viewport coordinates. It sets the clicked row that F2 uses; the Down key then moves
    // only the selection.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(0)).center());
    QTest::keyClick(&list, Qt::Key_Down);
    QTest::keyClick(&list, Qt::Key_F2);
    EXPECT_EQ(list.State().EditItem(), 0);
}

TEST_F(ListWindow, AListWithoutBrowseStyleHasNoButton)
{
    list.SetEditStyle(0);
    EXPECT_EQ(list.Button(), nullptr);
    list.BeginEdit(0);
    EXPECT_TRUE(list.Edit()->isVisible());
}

TEST(ListBoxExButtonBar, ButtonsStandAtTheRightEdgeWithTheirToolTips)
{
    CListBoxExButtonBar bar("&Rows:");
    bar.resize(200, 30);
    bar.show();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Four buttons of 22 pixels take 88 from the right edge, so in a bar 200 wide they start
        // at 112, 134, 156 and 178. A height of 20 in 30 leaves 5 above and below.
        EXPECT_EQ(bar.ButtonRect(i), QRect(200 - 88 + 22 * i, 5, 22, 20));
    }
    EXPECT_EQ(bar.ButtonAt({199, 10}), 3);
    EXPECT_EQ(bar.ButtonAt({10, 10}), CListBoxExButtonBar::kNone);
    EXPECT_EQ(CListBoxExButtonBar::ToolText(0), "New");
    EXPECT_EQ(CListBoxExButtonBar::ToolText(3), "Move Down");
}

// The button under the mouse is hot; pressing it and letting go over it runs its command, and
// letting go elsewhere runs nothing.
TEST(ListBoxExButtonBar, MouseHighlightsPressesAndRunsTheCommand)
{
    CListBoxEx list;
    list.AddRow("a");
    CListBoxExButtonBar bar("&Rows:");
    bar.SetList(&list);
    bar.resize(200, 30);
    bar.show();
    const QPoint on_delete = bar.ButtonRect(1).center();

    QTest::mouseMove(&bar, on_delete);
    QMouseEvent move(QEvent::MouseMove, on_delete, bar.mapToGlobal(on_delete), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the move before it returns, so the hot button can be checked at once.
    QApplication::sendEvent(&bar, &move);
    EXPECT_EQ(bar.HotButton(), 1);

    list.SelectRow(0);
    QTest::mousePress(&bar, Qt::LeftButton, {}, on_delete);
    EXPECT_TRUE(bar.IsPressed());
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, bar.ButtonRect(0).center());
    EXPECT_FALSE(bar.IsPressed());
    // The release was over New: running New would give two rows and running Delete none, so one
    // row shows that neither ran.
    EXPECT_EQ(list.RowCount(), 1);

    QTest::mousePress(&bar, Qt::LeftButton, {}, on_delete);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, on_delete);
    EXPECT_EQ(list.RowCount(), 0);
}

}  // namespace
