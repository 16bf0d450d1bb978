// Event types registered by name, as the IDE's modules use them to reach the main thread: every
// module that asks for "FILECHANGE" gets the same number, whichever asks first.
#pragma once

#include <QEvent>
#include <string_view>

QEvent::Type registered_event_type(std::string_view name);

// The event the file-change watcher posts to the main thread.
inline QEvent::Type file_change_event_type()
{
    return registered_event_type("FILECHANGE");
}
