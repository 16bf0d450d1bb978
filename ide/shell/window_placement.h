// The main window's placement, kept in the profile section "Settings\Placement": its normal
// rectangle and whether it was maximised. A saved rectangle is used only when it still meets
// the desktop's work area (a screen may have gone since); a maximised window opens maximised
// either way.
#pragma once

#include <QRect>
#include <optional>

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
