// Builds Qt menus from the menu tables: the menu bar of the main window and the popups of the
// context menus. Items with a command number use the registry's shared action; each popup
// updates its items from the router just before it shows.
#pragma once

#include <functional>

#include "action_registry.h"
#include "menu_resources.h"

class QMenu;
class QMenuBar;

// Called before the recent-project popup shows, to put the list in it.
using RecentProjectsFiller = std::function<void(QMenu* popup)>;

// A new menu bar, named by the resource's number, holding the resource's popups.
QMenuBar* build_menu_bar(int resource_id, ActionRegistry& actions,
                         const RecentProjectsFiller& fill_recent);

// The items of `popup` added to `menu`.
void add_menu_items(QMenu* menu, const MenuItem& popup, ActionRegistry& actions,
                    const RecentProjectsFiller& fill_recent);
