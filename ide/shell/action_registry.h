// One QAction per command number, shared by the menus, the toolbars and the keys. An action's
// data is its command number; triggering it sends the number through the router. Before a menu
// shows and when the program is idle, the actions take their state from the router.
#pragma once

#include <QList>
#include <QObject>
#include <map>
#include <string>

#include "command_map.h"

class QAction;
class QWidget;

class ActionRegistry : public QObject {
    Q_OBJECT
public:
    // The actions belong to `owner`, which also receives the keys of the accelerator table.
    ActionRegistry(QWidget* owner, const CommandRouter& router);

    // The action for `id`, made on first use with `text` (a menu text, "&" and tab allowed).
    QAction* Action(int id, const std::string& text = "");
    // The action when one exists for `id`.
    QAction* Find(int id) const;

    // Each action takes the enabled and check state of its command.
    void Update(const QList<QAction*>& actions) const;
    void UpdateAll() const;

private:
    QWidget* owner_;
    const CommandRouter& router_;
    std::map<int, QAction*> actions_;
};

// The command number a QAction carries; 0 for one without.
int command_id_of(const QAction* action);
