/*
 * Checks which context menu number belongs to a click in the workspace tree, given the item, the
 * tab and whether a project is open.
 */
#include "tree_menu_choice.h"

#include <gtest/gtest.h>

// A menu number of 0 means that no menu is shown. The last two rows take items that have a menu,
// the root (4136) and a source file (4008), and expect 0 once the project or the first tab is
// missing.
TEST(TreeContextMenu, MenuFollowsTheClickedItem)
{
    const struct {
        const char* name;
        bool project_open;
        bool first_tab;
        ClickedTreeItem item;
        int menu;
    } cases[] = {
        {"root", true, true, {TreeItemKind::Root, std::nullopt}, 4136},
        {"group", true, true, {TreeItemKind::Group, std::nullopt}, 4011},
        {"source file", true, true, {TreeItemKind::File, FileGroup::Source}, 4008},
        {"header file", true, true, {TreeItemKind::File, FileGroup::Header}, 4138},
        {"binary file", true, true, {TreeItemKind::File, FileGroup::Binary}, 4138},
        {"document file", true, true, {TreeItemKind::File, FileGroup::Docs}, 0},
        {"no item", true, true, {TreeItemKind::None, std::nullopt}, 0},
        {"no project", false, true, {TreeItemKind::Root, std::nullopt}, 0},
        {"another tab", true, false, {TreeItemKind::File, FileGroup::Source}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TreeContextMenu(c.project_open, c.first_tab, c.item), c.menu);
    }
}
