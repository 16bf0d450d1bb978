// Which context menu a right click on the project tree opens, by the item it hit: the root's
// project menu, a group's folder menu, a source file's menu with Compile, a header's or binary
// file's short menu; nothing for a document file, for no item, on another tab, or with no
// project open.
#pragma once

#include <optional>

#include "project_tree.h"

enum class TreeItemKind { None, Root, Group, File };

struct ClickedTreeItem {
    TreeItemKind kind = TreeItemKind::None;
    std::optional<FileGroup> group;   // a file's group
};

// The menu resource to open; 0 for none.
int TreeContextMenu(bool project_open, bool first_tab_active, const ClickedTreeItem& item);
