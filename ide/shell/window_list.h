// The list of the open editor windows at the end of the Window menu, as every MDI frame's
// Window menu has it: the first nine windows in the order they were opened, numbered "&1" to
// "&9" so that a digit picks one, a check on the active one, and "&More Windows..." for the
// whole list when there are more than nine. The active window is always among the nine: past
// the ninth it takes the ninth place.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

inline constexpr int kWindowListSize = 9;
inline constexpr const char* kMoreWindowsText = "&More Windows...";
inline constexpr const char* kSelectWindowTitle = "Select Window";

struct WindowListEntry {
    QString text;     // "&1 main.c"
    int window = 0;   // the window's place in `titles`
    bool active = false;
};

// The menu entries for windows titled `titles` (in the order they were opened), `active` the
// place of the active one or -1.
std::vector<WindowListEntry> window_list_entries(const QStringList& titles, int active);

// True when the windows do not all fit in the menu, so "More Windows..." follows the entries.
inline bool needs_more_windows(int window_count)
{
    return window_count > kWindowListSize;
}
