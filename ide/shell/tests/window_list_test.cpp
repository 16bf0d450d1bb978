// The Window menu lists the open windows as an MDI frame's Window menu does, and Cascade
// leaves every window at a working size.
#include "window_list.h"

#include <QListWidget>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "scratch_dir.h"
#include "shell_test_app.h"

namespace {

// Titles run from w1.c to w<count>.c, so the title at index i carries the number i + 1; a count of
// 0 gives an empty list.
QStringList titles(int count)
{
    QStringList names;
    for (int number = 1; number <= count; ++number)
        names << QStringLiteral("w%1.c").arg(number);
    return names;
}

TEST(WindowList, NumbersTheFirstNineAndKeepsTheActiveOneAmongThem)
{
    // The active index counts from 0, and -1 means none. In the last row index 10 is w11.c: it
    // takes the ninth place, and w9.c, w10.c and w12.c are left out.
    const struct {
        int count;
        int active;
        QStringList texts;   // the entries, the checked one marked with "*"
    } cases[] = {
        {0, -1, {}},
        {2, 1, {"&1 w1.c", "*&2 w2.c"}},
        {3, -1, {"&1 w1.c", "&2 w2.c", "&3 w3.c"}},
        {10, 0, {"*&1 w1.c", "&2 w2.c", "&3 w3.c", "&4 w4.c", "&5 w5.c", "&6 w6.c", "&7 w7.c",
                 "&8 w8.c", "&9 w9.c"}},
        // The active window past the ninth takes the ninth place.
        {12, 10, {"&1 w1.c", "&2 w2.c", "&3 w3.c", "&4 w4.c", "&5 w5.c", "&6 w6.c", "&7 w7.c",
                  "&8 w8.c", "*&9 w11.c"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        QStringList texts;
        for (const WindowListEntry& entry : window_list_entries(titles(c.count), c.active))
            texts << (entry.active ? "*" : "") + entry.text;
        EXPECT_EQ(texts, c.texts);
        // Nine windows still fit in the menu; the tenth is the first to need the extra entry.
        EXPECT_EQ(needs_more_windows(c.count), c.count > 9);
    }
}

// The IDE with `count` documents open, the last one active.
struct WindowMenuTest : testing::Test {
    void OpenFiles(int count)
    {
        for (int number = 1; number <= count; ++number)
            ASSERT_NE(ide.app->Documents().Open(
                          dir.write_text("w" + std::to_string(number) + ".c", "int a;\n")),
                      nullptr);
    }
    QMdiArea& area() const { return *ide.frame().MdiArea(); }
    QString active_title() const { return area().currentSubWindow()->windowTitle(); }
    // The Window menu as the user sees it when it opens: the texts after its own items.
    QList<QAction*> ListedWindows() const
    {
        QMenu* menu = ide.frame().WindowMenu();
        EXPECT_NE(menu, nullptr);
        if (!menu)
            return {};
        // Emitted by hand, as QMenu does before it opens, so that the entries are refreshed
        // without a popup on the screen.
        emit menu->aboutToShow();
        QList<QAction*> listed = menu->actions();
        const auto close_all = std::find_if(listed.begin(), listed.end(), [](QAction* action) {
            return action->text() == "Close A&ll";
        });
        EXPECT_NE(close_all, listed.end());
        // Drops the menu's own items up to and including Close All, which leaves the separator,
        // the windows and a possible last entry for more.
        listed.erase(listed.begin(), close_all + 1);
        return listed;
    }

    // The folder and the profile come before the IDE, so they are destroyed after it.
    ScratchDir dir;
    MemoryProfile profile;
    StartedIde ide{profile};
};

TEST_F(WindowMenuTest, ListsTheOpenWindowsWithACheckOnTheActiveOne)
{
    OpenFiles(3);
    QList<QAction*> listed = ListedWindows();
    // The separator and three windows.
    ASSERT_EQ(listed.size(), 4);
    EXPECT_TRUE(listed[0]->isSeparator());
    QStringList texts;
    for (QAction* action : listed.mid(1))
        texts << action->text() + (action->isChecked() ? " *" : "");
    EXPECT_EQ(texts, (QStringList{"&1 w1.c", "&2 w2.c", "&3 w3.c *"}));

    listed[1]->trigger();
    EXPECT_EQ(active_title(), "w1.c");
    // Opened again, the menu lists the windows once, with the check moved.
    listed = ListedWindows();
    ASSERT_EQ(listed.size(), 4);
    EXPECT_TRUE(listed[1]->isChecked());
    EXPECT_FALSE(listed[3]->isChecked());

    // A window that closed while its entry was shown is not looked for.
    QAction* stale = listed[3];
    // Creation order does not change with activation, so index 2 is w3.c, the window behind the
    // stale entry, although w1.c is active.
    area().subWindowList(QMdiArea::CreationOrder)[2]->close();
    // Deferred deletions are sent explicitly, so that a window whose close() only queued its
    // deletion is gone before the old entry is triggered.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stale->trigger();
    EXPECT_EQ(active_title(), "w1.c");
    EXPECT_EQ(ListedWindows().size(), 3);
}

TEST_F(WindowMenuTest, MoreWindowsListsThemAllPastNine)
{
    OpenFiles(11);
    const QList<QAction*> listed = ListedWindows();
    // The separator, nine windows and the entry for the rest.
    ASSERT_EQ(listed.size(), 1 + 9 + 1);
    EXPECT_EQ(listed[9]->text(), "&9 w11.c");
    EXPECT_TRUE(listed[9]->isChecked());
    EXPECT_EQ(listed.back()->text(), "&More Windows...");

    QStringList shown;
    // Takes the place of running the dialog: the function sees it filled, picks a row and returns
    // the result a user's OK would give. It must be set before the entry is triggered.
    ide.app->SetDialogExec([&](QDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Select Window");
        auto* list = dialog.findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
            shown << list->item(row)->text();
        // Row 10 is w11.c, the active window. Choosing row 9 instead must activate w10.c, one of
        // the windows the menu itself leaves out.
        EXPECT_EQ(list->currentRow(), 10);
        list->setCurrentRow(9);
        return int(QDialog::Accepted);
    });
    listed.back()->trigger();
    EXPECT_EQ(shown.size(), 11);
    EXPECT_EQ(shown.front(), "w1.c");
    EXPECT_EQ(active_title(), "w10.c");
}

TEST_F(WindowMenuTest, CascadeBringsMaximisedWindowsToAWorkingSize)
{
    OpenFiles(3);
    ASSERT_TRUE(area().currentSubWindow()->isMaximized());
    ide.frame().Router().Execute(cmd::kWindowCascade);
    // Stacking order runs from the bottom window to the top one, so the place in this list is also
    // the step in the cascade.
    const QList<QMdiSubWindow*> windows = area().subWindowList(QMdiArea::StackingOrder);
    const QSize workspace = area().viewport()->size();
    // Asked from the style, so the expected sizes hold whatever height it gives a title bar.
    const int title_bar =
        windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    for (int place = 0; place < windows.size(); ++place) {
        const QRect rect = windows[place]->geometry();
        SCOPED_TRACE(place);
        EXPECT_FALSE(windows[place]->isMaximized());
        EXPECT_TRUE(QRect(QPoint(0, 0), workspace).contains(rect));
        // Two title bars less than the workspace leaves just enough room for three windows. With a
        // bar of 20 and a workspace of 1000 by 600, each is 960 by 560, and the last, at (40, 40),
        // ends exactly at the far corner.
        EXPECT_EQ(rect.size(), workspace - QSize(2 * title_bar, 2 * title_bar));
        EXPECT_EQ(rect.topLeft(), QPoint(place * title_bar, place * title_bar));
    }
    EXPECT_EQ(active_title(), "w3.c");   // on top, as it was
    EXPECT_EQ(windows.back()->windowTitle(), "w3.c");
}

}  // namespace
