// The menus and the accelerator table of the main window as data: a menu resource is a list of
// popups, each a list of items. An item's text carries "&" before its mnemonic and, after a
// tab, the key shown beside it. The windows build their menus from these tables.
#pragma once

#include <span>
#include <string>
#include <vector>

struct MenuItem {
    std::string text;              // empty: a separator
    int id = 0;                    // 0: a popup, a separator or an item with no command
    std::vector<MenuItem> items;   // a popup's items

    bool IsSeparator() const { return text.empty(); }
    bool IsPopup() const { return !items.empty(); }
};

using MenuResource = std::vector<MenuItem>;

// The menu resource `id` (4002, 4010, 4150, 4151, and the tree's 4008, 4011, 4136, 4138);
// an empty list for any other.
const MenuResource& menu_resource(int id);

struct Accelerator {
    const char* keys;   // in the form Qt's key sequences read, "Ctrl+Shift+E"
    int id;
};

// The main window's keys.
std::span<const Accelerator> main_accelerators();

// The text before the tab, as a button or a tool tip shows it.
std::string menu_text_without_key(const std::string& text);
