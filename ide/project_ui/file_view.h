// The project tree on the workspace bar's "FileView" tab: the open project's files under a bold
// root ("<name> files") in the groups "Source Files", "Header Files", "Binary Files" and "Docs",
// each group sorted by text, with the tree's images. It is disabled and empty without a
// project. Every item of a file knows the position of its entry in the project session, which
// the per-file commands (open, compile, remove, file settings, and the double click) hand on;
// the tree is laid out anew from the session after every change, so no position outlives one.
#pragma once

#include <QTreeWidget>
#include <functional>
#include <optional>

#include "project_tree.h"

class ProjectSession;

class CFileView : public QTreeWidget {
    Q_OBJECT
public:
    // Item data: the entry's position (files only) and the image shown.
    static constexpr int kPositionRole = Qt::UserRole;
    static constexpr int kImageRole = Qt::UserRole + 1;

    CFileView(ProjectSession& session, QWidget* parent);

    // Lays the tree out from the session: the root, the groups and the files.
    void Refresh();

    QTreeWidgetItem* RootItem() const { return topLevelItem(0); }
    QTreeWidgetItem* GroupItem(FileGroup group) const;
    // The position of the entry `item` shows; nothing for the root, a group or no item.
    static std::optional<std::size_t> PositionOf(const QTreeWidgetItem* item);
    static int ImageOf(const QTreeWidgetItem* item);
    std::optional<std::size_t> SelectedPosition() const { return PositionOf(currentItem()); }

    // The commands of the tree's context menus, on the selected item. A root or a group is
    // no file: none of them does anything there.
    void OnOpenItem();
    void OnCompileItem();
    void OnRemoveItem();
    void OnFileSettings();

private:
    void AddGroup(QTreeWidgetItem* root, FileGroup group);
    void SetImage(QTreeWidgetItem* item, int image);
    void OnExpandedChanged(QTreeWidgetItem* item, bool expanded);
    void OnDoubleClick(QTreeWidgetItem* item);

    ProjectSession& session_;
};
