// The docking bar captioned "Project": the project tree on the tab "FileView" while a project
// is open, the empty framed placeholder while none is. A right click on the tree opens the
// context menu of the item it hit; the menu's commands go to the main window's router, which
// offers them to the focused tree first.
#pragma once

#include <QDockWidget>
#include <functional>

#include "command_map.h"
#include "tree_menu_choice.h"

class CFrameButton;
class QMenu;
class QStackedWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CWorkspaceBar : public QDockWidget {
    Q_OBJECT
public:
    CWorkspaceBar(QWidget* parent, const CommandRouter& router);

    // Shows the tab window (a project opened) or the placeholder (none open).
    void ShowProjectTab(bool shown);
    bool IsProjectTabShown() const;

    QTreeWidget* FileView() const { return file_view_; }
    // Puts the project tree that shows the open project in place of the empty one the bar
    // starts with; the bar takes it over.
    void SetFileView(QTreeWidget* view);
    // The tree's own commands (Open, Compile, Remove, File Settings): its context menus send
    // them there, wherever the focus is; every other item goes through the main router.
    void SetTreeCommands(const CommandMap* commands) { tree_commands_ = commands; }
    QTabWidget* Tabs() const { return tabs_; }
    CFrameButton* Placeholder() const { return placeholder_; }

    // What the item is within the project tree: the root, a group or a file of a group.
    static ClickedTreeItem Classify(const QTreeWidgetItem* item);
    // The context menu for a click at `position` of the tree (its viewport's coordinates),
    // selecting the item there; null when none belongs there. The caller owns the menu.
    QMenu* ContextMenuAt(const QPoint& position);

private:
    void OnTreeContextMenu(const QPoint& position);

    const CommandRouter& router_;
    const CommandMap* tree_commands_ = nullptr;
    CommandRouter tree_router_;   // the tree's own commands alone
    QStackedWidget* stack_;
    CFrameButton* placeholder_;
    QTabWidget* tabs_;
    QTreeWidget* file_view_ = nullptr;
};

// A popup of `resource`'s first menu, each item sending its command through `router`, or
// through `first` when that router handles it.
QMenu* build_context_menu(int resource, const CommandRouter& router, QWidget* parent,
                          const CommandRouter* first = nullptr);
