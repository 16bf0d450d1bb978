/*
 * Turns the popups of a menu resource into Qt menus, one top-level menu for each, and fills nested
 * popups by recursion. Every menu filled this way refreshes its own actions through the registry
 * when it is about to show, while the recent-projects popup calls its filler instead. The registry
 * is held by reference, so it must outlive the menus.
 */
#include "menu_builder.h"

#include <QMenu>
#include <QMenuBar>

#include "command_ids.h"

namespace {

// Recognises the popup by its shape: a second item beside the placeholder would make it an
// ordinary submenu.
bool holds_recent_projects(const MenuItem& popup)
{
    return popup.items.size() == 1 && popup.items[0].id == cmd::kRecentProjectFirst;
}

}  // namespace

void add_menu_items(QMenu* menu, const MenuItem& popup, ActionRegistry& actions,
                    const RecentProjectsFiller& fill_recent)
{
    for (const MenuItem& item : popup.items) {
        if (item.IsSeparator()) {
            menu->addSeparator();
        } else if (item.IsPopup()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
            if (holds_recent_projects(item)) {
                sub->setObjectName(QString::number(cmd::kRecentProjectFirst));
                QObject::connect(sub, &QMenu::aboutToShow, sub,
                                 [sub, fill_recent] { fill_recent(sub); });
                // The popup must have an entry to open at all; the filler replaces it.
                sub->addAction(actions.Action(cmd::kRecentProjectFirst, item.items[0].text));
            } else {
                add_menu_items(sub, item, actions, fill_recent);
            }
        } else if (item.id == 0) {
            // Separators and popups also have id 0, so this test must follow theirs.
            // "&Architecture" ends up here, shown greyed.
            menu->addAction(QString::fromStdString(item.text))->setEnabled(false);
        } else {
            menu->addAction(actions.Action(item.id, item.text));
        }
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu,
                     [menu, &actions] { actions.Update(menu->actions()); });
}

QMenuBar* build_menu_bar(int resource_id, ActionRegistry& actions,
                         const RecentProjectsFiller& fill_recent)
{
    // Created without a parent; the caller takes ownership.
    auto* bar = new QMenuBar;
    bar->setObjectName(QString::number(resource_id));
    for (const MenuItem& popup : menu_resource(resource_id)) {
        QMenu* menu = bar->addMenu(QString::fromStdString(popup.text));
        add_menu_items(menu, popup, actions, fill_recent);
    }
    return bar;
}
