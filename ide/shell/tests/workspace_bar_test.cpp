/*
 * Checks the workspace bar: the placeholder it shows while no project is open, the menu that a
 * right click on a tree item gives, and the commands that the menu's actions send. The fixture
 * fills the bar's tree with four groups of one file each and shows the bar, because the tests
 * click by on-screen position. A test that expects a menu calls open_project(true) first; menu_for
 * then turns an item into a point and the returned menu into a number.
 */
#include "workspace_bar.h"

#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "frame_button.h"
#include "shell_test_app.h"

namespace {

// A tree as the project tree lays it out: the root, the four groups, a file in each.
class WorkspaceBarTest : public ::testing::Test {
protected:
    WorkspaceBarTest()
    {
        test_application();
        // The height matters to menu_for: its point (5, 380) has to fall below the nine rows of
        // the tree to count as a click on no item.
        bar.resize(240, 400);
        bar.show();
        QTreeWidget* tree = bar.FileView();
        root = new QTreeWidgetItem(tree, {"demo files"});
        const char* files[] = {"main.c", "io.h", "xac.lib", "notes.txt"};
        int i = 0;
        for (const char* group : {"Source Files", "Header Files", "Binary Files", "Docs"}) {
            auto* folder = new QTreeWidgetItem(root, {group});
            new QTreeWidgetItem(folder, {files[i++]});
        }
        // An item inside a collapsed branch has no visible rectangle, so menu_for could not find a
        // point on it.
        tree->expandAll();
    }

    void open_project(bool open)
    {
        bar.ShowProjectTab(open);
        bar.FileView()->setEnabled(open);
        // Handles the pending show and layout events, so visibility and item rectangles are
        // current when a test reads them.
        QApplication::processEvents();
    }

    // The menu a right click on `item` opens: its resource number, 0 for none.
    int menu_for(QTreeWidgetItem* item)
    {
        const QPoint at = item ? bar.FileView()->visualItemRect(item).center() : QPoint(5, 380);
        std::unique_ptr<QMenu> menu(bar.ContextMenuAt(at));
        return menu ? menu->objectName().toInt() : 0;
    }

    QTreeWidgetItem* group(int index) { return root->child(index); }
    QTreeWidgetItem* file(int index) { return root->child(index)->child(0); }

    CommandMap commands;
    // Declared after the commands it reads and before the bar that is built with it.
    CommandRouter router{[this] { return std::vector<const CommandMap*>{&commands}; }};
    CWorkspaceBar bar{nullptr, router};
    QTreeWidgetItem* root;
};

}  // namespace

TEST_F(WorkspaceBarTest, PlaceholderUntilAProjectOpens)
{
    EXPECT_FALSE(bar.IsProjectTabShown());
    EXPECT_TRUE(bar.Placeholder()->isVisible());
    EXPECT_FALSE(bar.Placeholder()->isEnabled());
    EXPECT_EQ(bar.Placeholder()->objectName(), "12011");
    EXPECT_EQ(bar.Tabs()->tabText(0), "FileView");
    EXPECT_EQ(menu_for(root), 0);   // no project: no menu

    open_project(true);
    EXPECT_TRUE(bar.Tabs()->isVisible());
    EXPECT_FALSE(bar.Placeholder()->isVisible());
    open_project(false);
    EXPECT_TRUE(bar.Placeholder()->isVisible());
}

TEST_F(WorkspaceBarTest, RightClickOpensTheMenuOfTheItem)
{
    open_project(true);
    EXPECT_EQ(menu_for(root), 4136);
    EXPECT_EQ(menu_for(group(0)), 4011);
    EXPECT_EQ(menu_for(group(3)), 4011);
    EXPECT_EQ(menu_for(file(0)), 4008);
    EXPECT_EQ(menu_for(file(1)), 4138);
    EXPECT_EQ(menu_for(file(2)), 4138);
    EXPECT_EQ(menu_for(file(3)), 0);
    EXPECT_EQ(menu_for(nullptr), 0);
    // The click selects the item it hit.
    menu_for(file(2));
    EXPECT_EQ(bar.FileView()->currentItem(), file(2));
}

TEST_F(WorkspaceBarTest, MenuItemsSendTheirCommands)
{
    int opened = 0;
    // Only Open gets a handler, which is why the checks below expect Open enabled and Compile
    // disabled.
    commands.On(32891, [&] { ++opened; });
    open_project(true);
    std::unique_ptr<QMenu> menu(
        bar.ContextMenuAt(bar.FileView()->visualItemRect(file(0)).center()));
    ASSERT_TRUE(menu);
    std::vector<std::pair<QString, int>> items;
    for (QAction* action : menu->actions())
        items.push_back({action->text(), action->data().toInt()});
    EXPECT_EQ(items, (std::vector<std::pair<QString, int>>{
                         {"&Open", 32891}, {"&Compile", 32890}, {"&Remove", 32892},
                         {"&File Settings...", 33010}}));
    EXPECT_TRUE(menu->actions()[0]->isEnabled());
    EXPECT_FALSE(menu->actions()[1]->isEnabled());   // nothing handles Compile here
    menu->actions()[0]->trigger();
    EXPECT_EQ(opened, 1);
}
