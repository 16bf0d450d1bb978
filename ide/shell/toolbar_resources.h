// The four toolbars of the main window as data: title, id and buttons (0 stands for a
// separator). Standard, Build and Edit show at the first start; Debug is hidden until asked for.
#pragma once

#include <span>
#include <string>
#include <vector>

struct ToolbarResource {
    const char* title;
    int id;
    std::vector<int> buttons;
    bool visible;
};

// In the order they stand in the top row: Standard, Build, Debug, Edit.
std::span<const ToolbarResource> toolbar_resources();

// A button's name for its tool tip, for the buttons that have no menu item of their own.
std::string button_name(int id);
