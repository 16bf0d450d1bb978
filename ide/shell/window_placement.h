// Where the windows go. The main window's placement is kept in the profile section
// "Settings\Placement": its normal rectangle and whether it was maximised. A saved rectangle is
// used only when it still meets the desktop's work area (a screen may have gone since); a
// maximised window opens maximised either way. An editor window opens as large as the
// workspace leaves it.
#pragma once

#include <QRect>
#include <optional>
#include <vector>

#include "profile.h"

inline constexpr const char* kPlacementSection = "Settings\\Placement";

struct WindowPlacement {
    QRect normal;            // the rectangle of the window when it is neither maximised nor minimised
    bool maximised = false;
};

void SavePlacement(Profile& profile, const WindowPlacement& placement);
std::optional<WindowPlacement> LoadPlacement(Profile& profile);

struct PlacementChoice {
    std::optional<QRect> rect;   // nothing: the window keeps its default geometry
    bool maximised = false;
};

PlacementChoice ChoosePlacement(const std::optional<WindowPlacement>& saved,
                                const QRect& work_area);

// The rectangle of an editor window that opens beside `open_windows` others in a workspace of
// `workspace` size, when it is not maximised: one title bar further down and right for each
// window open (back at the corner after every fifth), and as large as the workspace leaves it
// from there, so that its title bar and its lower right corner stay in sight.
QRect DocumentWindowRect(const QSize& workspace, int open_windows, int title_bar_height);

// Window/Cascade: the rectangles of `count` editor windows, bottom one first. Each lies one
// title bar further down and right than the one below it (back at the corner after every
// fifth), and all have the size that keeps the furthest one inside the workspace, so every
// title bar shows and each window is as large as a person works in.
std::vector<QRect> CascadeRects(const QSize& workspace, int count, int title_bar_height);
