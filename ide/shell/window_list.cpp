// The Window menu's entries for the open windows.
#include "window_list.h"

std::vector<WindowListEntry> window_list_entries(const QStringList& titles, int active)
{
    std::vector<WindowListEntry> entries;
    const int shown = std::min<int>(int(titles.size()), kWindowListSize);
    for (int place = 0; place < shown; ++place) {
        // An active window beyond the list stands in the last place, where the user finds it.
        const bool last = place == shown - 1;
        const int window = last && active >= shown ? active : place;
        entries.push_back({QStringLiteral("&%1 %2").arg(place + 1).arg(titles[window]), window,
                           window == active});
    }
    return entries;
}
