/*
 * Turns the session's project into a tree of root, groups and files, and turns the user's actions
 * on it back into calls on the session. Refresh builds everything from nothing and stores in each
 * file item the index of its entry; the commands read that index back from the current item.
 * Folding a group also goes to the session first, and then the group's image is fetched again. The
 * stored indexes are only as good as the last layout, so Refresh has to run whenever the entries
 * change.
 */
#include "file_view.h"

#include <QSignalBlocker>
#include <algorithm>

#include "project_session.h"
#include "tree_images.h"

namespace {

constexpr int kFileViewId = 4;

// Keeps the entry's index beside its text, because sorting separates a file's row from its place
// in the entries.
struct ShownFile {
    QString text;
    std::size_t position;
};

std::optional<FileGroup> group_of_item(const QTreeWidgetItem* item)
{
    // Only a direct child of the root is a group: the root has no parent, and a file has a
    // grandparent.
    if (!item || !item->parent() || item->parent()->parent())
        return std::nullopt;
    // The group is recovered from the label AddGroup gave the item, so group_named has to
    // understand what group_text returns.
    return group_named(item->text(0).toStdString());
}

}  // namespace

CFileView::CFileView(ProjectSession& session, QWidget* parent)
    : QTreeWidget(parent), session_(session)
{
    setObjectName(QString::number(kFileViewId));
    setHeaderHidden(true);
    setRootIsDecorated(true);
    setDragEnabled(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemExpanded, this,
            [this](QTreeWidgetItem* item) { OnExpandedChanged(item, true); });
    connect(this, &QTreeWidget::itemCollapsed, this,
            [this](QTreeWidgetItem* item) { OnExpandedChanged(item, false); });
    connect(this, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { OnDoubleClick(item); });
    Refresh();
}

void CFileView::SetImage(QTreeWidgetItem* item, int image)
{
    item->setData(0, kImageRole, image);
    item->setIcon(0, tree_image(*style(), image));
}

void CFileView::Refresh()
{
    // Expanding items below would otherwise reach OnExpandedChanged and be reported to the session
    // as if the user had done it.
    const QSignalBlocker quiet(this);
    clear();
    setEnabled(session_.IsOpen());
    if (!session_.IsOpen())
        return;
    auto* root = new QTreeWidgetItem(this, {QString::fromStdString(session_.RootText())});
    QFont bold = root->font(0);
    bold.setBold(true);
    root->setFont(0, bold);
    SetImage(root, kImageBinaryOrRoot);
    for (FileGroup group : {FileGroup::Source, FileGroup::Header, FileGroup::Binary,
                            FileGroup::Docs})
        AddGroup(root, group);
    root->setExpanded(true);
}

void CFileView::AddGroup(QTreeWidgetItem* root, FileGroup group)
{
    const ProjectTree& tree = session_.GetTree();
    const std::string_view name = group_text(group);
    auto* folder = new QTreeWidgetItem(root, {QString::fromUtf8(name.data(), qsizetype(name.size()))});
    std::vector<ShownFile> files;
    const auto& entries = tree.Entries();
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].group == group)
            files.push_back({QString::fromStdString(entries[i].path), i});
    // The comparison goes by character code, so "Zoo.c" comes before "alpha.c"; equal texts keep
    // the order of their entries.
    std::stable_sort(files.begin(), files.end(),
                     [](const ShownFile& a, const ShownFile& b) { return a.text < b.text; });
    const int image = group == FileGroup::Source ? kImageSourceFile
                      : group == FileGroup::Binary ? kImageBinaryOrRoot
                                                   : kImageHeaderOrDoc;
    for (const ShownFile& file : files) {
        auto* item = new QTreeWidgetItem(folder, {file.text});
        item->setData(0, kPositionRole, QVariant::fromValue<qulonglong>(file.position));
        SetImage(item, image);
    }
    const int folder_image = tree.GroupImage(group);
    SetImage(folder, folder_image);
    // A group without files stays folded even when its image is the open folder.
    folder->setExpanded(folder_image == kImageOpenFolder && !files.empty());
}

// Gives null while no project is open, since the tree then has no root.
QTreeWidgetItem* CFileView::GroupItem(FileGroup group) const
{
    QTreeWidgetItem* root = RootItem();
    if (!root)
        return nullptr;
    for (int i = 0; i < root->childCount(); ++i)
        if (group_of_item(root->child(i)) == group)
            return root->child(i);
    return nullptr;
}

std::optional<std::size_t> CFileView::PositionOf(const QTreeWidgetItem* item)
{
    if (!item)
        return std::nullopt;
    const QVariant position = item->data(0, kPositionRole);
    // The root and the groups never get this role. Without the test their missing value would
    // convert to 0, the position of the first entry.
    if (!position.isValid())
        return std::nullopt;
    return static_cast<std::size_t>(position.toULongLong());
}

int CFileView::ImageOf(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kImageRole).toInt() : -1;
}

void CFileView::OnExpandedChanged(QTreeWidgetItem* item, bool expanded)
{
    const std::optional<FileGroup> group = group_of_item(item);
    if (!group)
        return;   // the root keeps its image
    session_.OnItemExpanded(*group, expanded);
    // Fetched only after the session has heard of the change, so that the item shows whatever
    // image the group has now.
    SetImage(item, session_.GetTree().GroupImage(*group));
}

void CFileView::OnDoubleClick(QTreeWidgetItem* item)
{
    if (PositionOf(item))
        OnOpenItem();
}

void CFileView::OnOpenItem()
{
    if (const std::optional<std::size_t> position = SelectedPosition())
        session_.OpenItemFile(*position);
}

void CFileView::OnCompileItem()
{
    if (const std::optional<std::size_t> position = SelectedPosition())
        session_.CompileItem(*position);
}

void CFileView::OnRemoveItem()
{
    if (const std::optional<std::size_t> position = SelectedPosition()) {
        session_.RemoveItem(*position);
        // The items still carry the positions from before the removal, so they are rebuilt before
        // another command can use one.
        Refresh();
    }
}

void CFileView::OnFileSettings()
{
    if (const std::optional<std::size_t> position = SelectedPosition())
        session_.OnFileSettings(*position);
}
