// Commands by number, and the road a command takes. Each window that handles commands keeps a
// CommandMap: a handler per number and, where the item's state depends on something, an update
// step that enables, disables or checks it. The router asks its targets in order (the focused
// bar, the active view, its document, the frame, the application); the first that has a
// handler for the number runs it. A number no target handles is shown disabled.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

// What an update step may set on an item; the items themselves (menu entries, buttons) take it.
struct CommandUi {
    bool enabled = true;
    std::optional<bool> checked;   // nothing: the item shows no check mark

    void Enable(bool on) { enabled = on; }
    void SetCheck(bool on) { checked = on; }
};

class CommandMap {
public:
    using Handler = std::function<void(int id)>;
    using Update = std::function<void(CommandUi& ui)>;

    // A handler for `id`; without an update step the item is always enabled.
    void On(int id, Handler handler, Update update = {});
    void On(int id, std::function<void()> handler, Update update = {});
    // The same handler and update for every number from `first` to `last`.
    void OnRange(int first, int last, Handler handler, Update update = {});

    bool Handles(int id) const { return entries_.contains(id); }
    // Runs the handler; false when this map has none for `id`.
    bool Execute(int id) const;
    // The item's state; nothing when this map has no handler for `id`.
    std::optional<CommandUi> QueryUi(int id) const;

private:
    struct Entry {
        Handler handler;
        Update update;
    };
    std::map<int, Entry> entries_;
};

// The targets a command is offered to, in order; the order is asked for anew with every
// command, since focus and the active window change.
class CommandRouter {
public:
    using Route = std::function<std::vector<const CommandMap*>()>;

    explicit CommandRouter(Route route) : route_(std::move(route)) {}

    bool Execute(int id) const;
    // Whether any of the targets handles `id`.
    bool Handles(int id) const;
    // The state of the first target that handles `id`; disabled when none does.
    CommandUi QueryUi(int id) const;

private:
    Route route_;
};
