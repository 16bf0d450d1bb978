#include "window_placement.h"

#include <gtest/gtest.h>

#include "memory_profile.h"

TEST(WindowPlacement, SavedRectangleIsUsedOnlyWhileItMeetsTheWorkArea)
{
    const QRect work_area(0, 0, 1280, 800);
    const struct {
        const char* name;
        std::optional<WindowPlacement> saved;
        std::optional<QRect> rect;
        bool maximised;
    } cases[] = {
        {"nothing saved", std::nullopt, std::nullopt, false},
        {"on the screen", WindowPlacement{QRect(100, 50, 900, 600), false},
         QRect(100, 50, 900, 600), false},
        {"partly on the screen", WindowPlacement{QRect(1200, 700, 900, 600), false},
         QRect(1200, 700, 900, 600), false},
        {"off the screen", WindowPlacement{QRect(3000, 100, 900, 600), false}, std::nullopt,
         false},
        {"off the screen, maximised", WindowPlacement{QRect(-2000, -900, 900, 600), true},
         std::nullopt, true},
        {"maximised", WindowPlacement{QRect(10, 10, 900, 600), true}, QRect(10, 10, 900, 600),
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PlacementChoice choice = ChoosePlacement(c.saved, work_area);
        EXPECT_EQ(choice.rect, c.rect);
        EXPECT_EQ(choice.maximised, c.maximised);
    }
}

TEST(WindowPlacement, RoundTripsThroughTheProfile)
{
    MemoryProfile profile;
    EXPECT_FALSE(LoadPlacement(profile));
    SavePlacement(profile, {QRect(-20, 30, 700, 500), true});
    const std::optional<WindowPlacement> loaded = LoadPlacement(profile);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->normal, QRect(-20, 30, 700, 500));
    EXPECT_TRUE(loaded->maximised);
    EXPECT_TRUE(profile.Has("Settings\\Placement", "Width"));
}

// Editor windows used to open at about 230 x 190 pixels in the corner; an unmaximised one now
// fills the workspace less its place in the cascade.
TEST(WindowPlacement, DocumentWindowsFillTheWorkspaceLessTheCascade)
{
    const QSize workspace(1000, 600);
    const struct {
        int open_windows;
        QRect rect;
    } cases[] = {
        {0, QRect(0, 0, 1000, 600)},
        {1, QRect(20, 20, 980, 580)},
        {4, QRect(80, 80, 920, 520)},
        {5, QRect(0, 0, 1000, 600)},   // the cascade starts again at the corner
        {7, QRect(40, 40, 960, 560)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open_windows);
        EXPECT_EQ(DocumentWindowRect(workspace, c.open_windows, 20), c.rect);
    }
    // A workspace smaller than two steps keeps the window at its corner.
    EXPECT_EQ(DocumentWindowRect(QSize(70, 60), 2, 20), QRect(0, 0, 70, 60));
}

// Window/Cascade used to leave every window about 230 x 190 pixels: now all are one working
// size, each a title bar further than the one below, the furthest still inside the workspace.
TEST(WindowPlacement, CascadeKeepsEveryWindowAtAWorkingSize)
{
    const QSize workspace(1000, 600);
    const struct {
        int count;
        std::vector<QRect> rects;
    } cases[] = {
        {1, {QRect(0, 0, 1000, 600)}},
        {3, {QRect(0, 0, 960, 560), QRect(20, 20, 960, 560), QRect(40, 40, 960, 560)}},
        // Past the fifth the cascade starts again at the corner.
        {6, {QRect(0, 0, 920, 520), QRect(20, 20, 920, 520), QRect(40, 40, 920, 520),
             QRect(60, 60, 920, 520), QRect(80, 80, 920, 520), QRect(0, 0, 920, 520)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(CascadeRects(workspace, c.count, 20), c.rects);
    }
    // A workspace smaller than the steps keeps its windows at the corner, at its own size.
    EXPECT_EQ(CascadeRects(QSize(30, 30), 3, 20), std::vector<QRect>(3, QRect(0, 0, 30, 30)));
    EXPECT_TRUE(CascadeRects(workspace, 0, 20).empty());
}
