/*
 * Stores handlers by command number and finds the one to run. CommandMap answers for a single
 * target, using false or an empty optional to mean "not mine", and CommandRouter walks its targets
 * until one answers otherwise. Null targets in the route are skipped.
 */
#include "command_map.h"

void CommandMap::On(int id, Handler handler, Update update)
{
    // Registering a number again replaces its earlier handler and update step.
    entries_[id] = Entry{std::move(handler), std::move(update)};
}

void CommandMap::On(int id, std::function<void()> handler, Update update)
{
    On(id, Handler([handler = std::move(handler)](int) { handler(); }), std::move(update));
}

void CommandMap::OnRange(int first, int last, Handler handler, Update update)
{
    for (int id = first; id <= last; ++id)
        On(id, handler, update);
}

bool CommandMap::Execute(int id) const
{
    auto found = entries_.find(id);
    if (found == entries_.end())
        return false;
    found->second.handler(id);
    return true;
}

std::optional<CommandUi> CommandMap::QueryUi(int id) const
{
    auto found = entries_.find(id);
    if (found == entries_.end())
        return std::nullopt;
    CommandUi ui;
    if (found->second.update)
        found->second.update(ui);
    return ui;
}

bool CommandRouter::Execute(int id) const
{
    // The update step is asked first, so a key bound to a disabled command does nothing.
    if (!QueryUi(id).enabled)
        return false;
    for (const CommandMap* map : route_())
        if (map && map->Execute(id))
            return true;
    return false;
}

CommandUi CommandRouter::QueryUi(int id) const
{
    // The first target with a handler decides alone: if it disables the command, a later target
    // that would enable it is not asked, and Execute runs nothing.
    for (const CommandMap* map : route_())
        if (map)
            if (std::optional<CommandUi> ui = map->QueryUi(id))
                return *ui;
    return CommandUi{false, std::nullopt};
}

bool CommandRouter::Handles(int id) const
{
    for (const CommandMap* target : route_())
        if (target && target->Handles(id))
            return true;
    return false;
}
