/*
 * Builds the project dock and the context menus of its tree. A right click runs from
 * OnTreeContextMenu to ContextMenuAt, which classifies the item, picks a menu resource and has
 * build_context_menu fill a popup whose actions are bound to a router. The stack's current page
 * and the tree's enabled state together tell whether a project is open.
 */
#include "workspace_bar.h"

#include <QAction>
#include <QMenu>
#include <QStackedWidget>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "frame_button.h"
#include "menu_resources.h"

namespace {

constexpr int kFileViewId = 4;
constexpr int kTabWindowId = 1;

// The router is chosen per item, so one popup can mix tree commands with main ones. Enabled states
// are taken once, while the menu is built. The actions keep a reference to their router, which
// must therefore outlive the menu.
void add_context_items(QMenu* menu, const MenuItem& popup, const CommandRouter& main,
                       const CommandRouter* first)
{
    for (const MenuItem& item : popup.items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
            continue;
        }
        const CommandRouter& router = first && first->Handles(item.id) ? *first : main;
        QAction* action = menu->addAction(QString::fromStdString(item.text));
        action->setData(item.id);
        const CommandUi ui = router.QueryUi(item.id);
        action->setEnabled(ui.enabled);
        const int id = item.id;
        QObject::connect(action, &QAction::triggered, menu, [&router, id] { router.Execute(id); });
    }
}

}  // namespace

QMenu* build_context_menu(int resource, const CommandRouter& router, QWidget* parent,
                          const CommandRouter* first)
{
    const MenuResource& menu = menu_resource(resource);
    if (menu.empty())
        return nullptr;
    auto* popup = new QMenu(parent);
    popup->setObjectName(QString::number(resource));
    add_context_items(popup, menu.front(), router, first);
    return popup;
}

CWorkspaceBar::CWorkspaceBar(QWidget* parent, const CommandRouter& router)
    : QDockWidget("Project", parent),
      router_(router),
      tree_router_([this] {
          // Reads the pointer at each call, so commands set after construction are found; until
          // then the list is empty.
          return tree_commands_ ? std::vector<const CommandMap*>{tree_commands_}
                                : std::vector<const CommandMap*>{};
      })
{
    stack_ = new QStackedWidget(this);
    placeholder_ = new CFrameButton(stack_);
    tabs_ = new QTabWidget(stack_);
    tabs_->setObjectName(QString::number(kTabWindowId));
    tabs_->setTabPosition(QTabWidget::South);
    auto* empty = new QTreeWidget(tabs_);
    empty->setObjectName(QString::number(kFileViewId));
    empty->setHeaderHidden(true);
    empty->setRootIsDecorated(true);
    empty->setDragEnabled(false);
    empty->setEnabled(false);   // the project tree enables itself when a project opens
    tabs_->addTab(empty, style()->standardIcon(QStyle::SP_FileDialogListView), "FileView");
    // The tab must already exist: this first call only connects the tree and records it.
    SetFileView(empty);
    stack_->addWidget(placeholder_);
    stack_->addWidget(tabs_);
    setWidget(stack_);
    ShowProjectTab(false);
}

void CWorkspaceBar::SetFileView(QTreeWidget* view)
{
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QTreeWidget::customContextMenuRequested, this,
            &CWorkspaceBar::OnTreeContextMenu);
    if (file_view_ && file_view_ != view) {
        // removeTab does not delete the page, so the old tree is deleted separately, once the new
        // one has its place and is current.
        const int index = tabs_->indexOf(file_view_);
        tabs_->removeTab(index);
        tabs_->insertTab(index, view, style()->standardIcon(QStyle::SP_FileDialogListView),
                         "FileView");
        tabs_->setCurrentIndex(index);
        delete file_view_;
    }
    file_view_ = view;
}

void CWorkspaceBar::ShowProjectTab(bool shown)
{
    stack_->setCurrentWidget(shown ? static_cast<QWidget*>(tabs_) : placeholder_);
}

bool CWorkspaceBar::IsProjectTabShown() const
{
    return stack_->currentWidget() == tabs_;
}

// Goes by depth and text: no parent means the root, and a child of the root is a group only if its
// text names one. Anything else counts as a file, with its group looked up from the parent's text,
// which may give none.
ClickedTreeItem CWorkspaceBar::Classify(const QTreeWidgetItem* item)
{
    if (!item)
        return {};
    const QTreeWidgetItem* parent = item->parent();
    if (!parent)
        return {TreeItemKind::Root, std::nullopt};
    if (!parent->parent() && group_named(item->text(0).toStdString()))
        return {TreeItemKind::Group, std::nullopt};
    return {TreeItemKind::File, group_named(parent->text(0).toStdString())};
}

QMenu* CWorkspaceBar::ContextMenuAt(const QPoint& position)
{
    QTreeWidgetItem* item = file_view_->itemAt(position);
    // Selected before the menu is built, so the item is already current when the command states
    // are queried.
    if (item)
        file_view_->setCurrentItem(item);
    // The starting tree is disabled, so showing the tab alone does not count as an open project.
    const bool project_open = IsProjectTabShown() && file_view_->isEnabled();
    const int resource = TreeContextMenu(project_open, tabs_->currentIndex() == 0, Classify(item));
    return resource == 0 ? nullptr : build_context_menu(resource, router_, this, &tree_router_);
}

void CWorkspaceBar::OnTreeContextMenu(const QPoint& position)
{
    QMenu* menu = ContextMenuAt(position);
    if (!menu)
        return;
    // exec returns only after the menu has closed and the chosen command has run, so the menu can
    // be deleted below. file_view_ is read afresh afterwards, as a command may have replaced the
    // tree.
    menu->exec(file_view_->viewport()->mapToGlobal(position));
    file_view_->setFocus();
    delete menu;
}
