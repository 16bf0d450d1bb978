/*
 * Keeps one QAction for each command number, creating it on first request and reusing it
 * afterwards. A triggered action runs its command through the router, then all actions take their
 * enabled and check state from the router again.
 */
#include "action_registry.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "menu_resources.h"

int command_id_of(const QAction* action)
{
    // A null action, or one whose data was not set, gives 0, which Update treats as no command.
    return action ? action->data().toInt() : 0;
}

ActionRegistry::ActionRegistry(QWidget* owner, const CommandRouter& router)
    : QObject(owner), owner_(owner), router_(router)
{
    for (const Accelerator& key : main_accelerators()) {
        QAction* action = Action(key.id);
        action->setShortcut(QKeySequence(QString::fromLatin1(key.keys)));
        // Keys work whatever menu is installed, so their actions sit on the window itself.
        owner_->addAction(action);
    }
}

QAction* ActionRegistry::Action(int id, const std::string& text)
{
    auto found = actions_.find(id);
    if (found != actions_.end()) {
        // Actions made for the accelerators have no text at first; the first caller that brings
        // one supplies it, and later texts are ignored.
        if (found->second->text().isEmpty() && !text.empty())
            found->second->setText(QString::fromStdString(text));
        return found->second;
    }
    auto* action = new QAction(QString::fromStdString(text), this);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] {
        // A command can change the state of others, so all actions are refreshed, not just this
        // one.
        router_.Execute(id);
        UpdateAll();
    });
    actions_[id] = action;
    return action;
}

QAction* ActionRegistry::Find(int id) const
{
    auto found = actions_.find(id);
    return found == actions_.end() ? nullptr : found->second;
}

void ActionRegistry::Update(const QList<QAction*>& actions) const
{
    for (QAction* action : actions) {
        const int id = command_id_of(action);
        // Skips separators and other entries without a number, and actions that open a submenu.
        if (id == 0 || action->menu())
            continue;
        const CommandUi ui = router_.QueryUi(id);
        action->setEnabled(ui.enabled);
        // Must precede setChecked, which has no effect on an action that is not checkable.
        action->setCheckable(ui.checked.has_value());
        if (ui.checked)
            action->setChecked(*ui.checked);
    }
}

void ActionRegistry::UpdateAll() const
{
    QList<QAction*> all;
    for (const auto& [id, action] : actions_)
        all.push_back(action);
    Update(all);
}
