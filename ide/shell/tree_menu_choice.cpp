/*
 * Maps a clicked tree item to a menu resource number, giving 0 at once unless a project is open
 * and the first tab is active.
 */
#include "tree_menu_choice.h"

#include "command_ids.h"

int TreeContextMenu(bool project_open, bool first_tab_active, const ClickedTreeItem& item)
{
    if (!project_open || !first_tab_active)
        return 0;
    switch (item.kind) {
    case TreeItemKind::Root:
        return res::kTreeRootMenu;
    case TreeItemKind::Group:
        return res::kTreeFolderMenu;
    case TreeItemKind::File:
        if (item.group == FileGroup::Source)
            return res::kTreeFileMenu;
        if (item.group == FileGroup::Header || item.group == FileGroup::Binary)
            return res::kTreeOtherFileMenu;
        // Reached by files of other groups and by a file item whose group is empty, since an empty
        // optional equals no group.
        return 0;
    case TreeItemKind::None:
        break;
    }
    return 0;
}
