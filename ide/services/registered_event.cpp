// The names live in one table for the whole process, as the event numbers Qt hands out do;
// the table is guarded, since a module may ask from another thread.
#include "registered_event.h"

#include <map>
#include <mutex>
#include <string>

namespace {

struct EventTypeTable {
    std::mutex mutex;
    std::map<std::string, QEvent::Type, std::less<>> types;
};

EventTypeTable& Table()
{
    static EventTypeTable table;
    return table;
}

}  // namespace

QEvent::Type registered_event_type(std::string_view name)
{
    EventTypeTable& table = Table();
    std::lock_guard lock(table.mutex);
    auto found = table.types.find(name);
    if (found != table.types.end())
        return found->second;
    auto type = QEvent::Type(QEvent::registerEventType());
    table.types.emplace(std::string(name), type);
    return type;
}
