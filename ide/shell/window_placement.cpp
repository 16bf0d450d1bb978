/*
 * Saves and restores the main window's placement and computes the rectangles of editor windows.
 * Restoring takes two steps: LoadPlacement gives nothing unless a usable size is stored, and
 * ChoosePlacement turns that result, empty or not, into what the window should do. The editor
 * window functions share cascade_offset, so a newly opened window and a rearranged set step in the
 * same way.
 */
#include "window_placement.h"

#include <algorithm>

namespace {

constexpr int kShowNormal = 1;
constexpr int kShowMaximized = 3;
// Editor windows cascade over this many steps before they start at the corner again.
constexpr int kCascadeSteps = 5;

// The offset of the window in place `place` of the cascade; a workspace too small for the
// step keeps its windows at the corner.
int cascade_offset(const QSize& workspace, int place, int title_bar_height)
{
    // With title bars of 20 in a 300 by 150 workspace, places 0 to 3 get 0, 20, 40 and 60; place 4
    // would get 80, but twice that exceeds 150, so it returns to the corner.
    const int offset = (place % kCascadeSteps) * title_bar_height;
    if (2 * offset > workspace.width() || 2 * offset > workspace.height())
        return 0;
    return offset;
}

}  // namespace

void SavePlacement(Profile& profile, const WindowPlacement& placement)
{
    profile.WriteInt(kPlacementSection, "Left", placement.normal.left());
    profile.WriteInt(kPlacementSection, "Top", placement.normal.top());
    profile.WriteInt(kPlacementSection, "Width", placement.normal.width());
    profile.WriteInt(kPlacementSection, "Height", placement.normal.height());
    profile.WriteInt(kPlacementSection, "ShowCmd",
                     placement.maximised ? kShowMaximized : kShowNormal);
}

std::optional<WindowPlacement> LoadPlacement(Profile& profile)
{
    const int width = profile.GetInt(kPlacementSection, "Width", 0);
    const int height = profile.GetInt(kPlacementSection, "Height", 0);
    // A missing size reads as 0, so a profile without a saved placement ends here too.
    if (width <= 0 || height <= 0)
        return std::nullopt;
    WindowPlacement placement;
    placement.normal = QRect(profile.GetInt(kPlacementSection, "Left", 0),
                             profile.GetInt(kPlacementSection, "Top", 0), width, height);
    placement.maximised =
        profile.GetInt(kPlacementSection, "ShowCmd", kShowNormal) == kShowMaximized;
    return placement;
}

PlacementChoice ChoosePlacement(const std::optional<WindowPlacement>& saved,
                                const QRect& work_area)
{
    PlacementChoice choice;
    if (!saved)
        return choice;
    choice.maximised = saved->maximised;
    if (saved->normal.intersects(work_area))
        choice.rect = saved->normal;
    return choice;
}

QRect DocumentWindowRect(const QSize& workspace, int open_windows, int title_bar_height)
{
    // An offset is at most half of either side, so the window keeps at least half the workspace
    // each way.
    const int offset = cascade_offset(workspace, open_windows, title_bar_height);
    return QRect(QPoint(offset, offset), workspace - QSize(offset, offset));
}

std::vector<QRect> CascadeRects(const QSize& workspace, int count, int title_bar_height)
{
    // The last step is not always the furthest, since it may have fallen back to 0; in the 300 by
    // 150 example five windows give 60, hence a common size of 240 by 90.
    int furthest = 0;
    for (int place = 0; place < std::min(count, kCascadeSteps); ++place)
        furthest = std::max(furthest, cascade_offset(workspace, place, title_bar_height));
    const QSize size = workspace - QSize(furthest, furthest);
    std::vector<QRect> rects;
    for (int place = 0; place < count; ++place) {
        const int offset = cascade_offset(workspace, place, title_bar_height);
        rects.emplace_back(QPoint(offset, offset), size);
    }
    return rects;
}
