/*
 * Checks how a command number finds its handler: the router asks for the current route, a list of
 * maps, and the first map that has the command gets it. Execute returns whether a handler ran, and
 * QueryUi gives the enabled and checked state that a menu or button would show.
 */
#include "command_map.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(CommandRouter, FirstTargetWithAHandlerRunsTheCommand)
{
    std::vector<std::string> ran;
    CommandMap bar, view, frame;
    bar.On(57634, [&] { ran.push_back("bar copy"); });
    view.On(57634, [&] { ran.push_back("view copy"); });
    view.On(57643, [&] { ran.push_back("view undo"); });
    frame.On(32970, [&] { ran.push_back("frame toggle"); });

    bool bar_focused = true;
    // The route is built anew for each command, so clearing bar_focused is enough to send the next
    // copy to the view.
    CommandRouter router([&] {
        std::vector<const CommandMap*> route;
        if (bar_focused)
            route.push_back(&bar);
        route.push_back(&view);
        route.push_back(&frame);
        return route;
    });
    EXPECT_TRUE(router.Execute(57634));
    EXPECT_TRUE(router.Execute(57643));   // the bar has no undo, so the view gets it
    bar_focused = false;
    EXPECT_TRUE(router.Execute(57634));
    EXPECT_TRUE(router.Execute(32970));
    EXPECT_EQ(ran, (std::vector<std::string>{"bar copy", "view undo", "view copy",
                                             "frame toggle"}));
}

TEST(CommandRouter, UnhandledAndDisabledCommandsDoNothing)
{
    int runs = 0;
    bool enabled = false;
    CommandMap frame;
    frame.On(32888, [&] { ++runs; }, [&](CommandUi& ui) { ui.Enable(enabled); });
    frame.On(32952, [] {}, [](CommandUi& ui) { ui.SetCheck(true); });
    // A null entry stands for a target that is absent at the moment and is skipped.
    CommandRouter router([&] { return std::vector<const CommandMap*>{nullptr, &frame}; });

    EXPECT_FALSE(router.QueryUi(32946).enabled);   // no handler anywhere: shown disabled
    EXPECT_FALSE(router.Execute(32946));
    EXPECT_FALSE(router.Execute(32888));            // a key on a disabled item does nothing
    enabled = true;
    EXPECT_TRUE(router.Execute(32888));
    EXPECT_EQ(runs, 1);
    const CommandUi captions = router.QueryUi(32952);
    EXPECT_TRUE(captions.enabled);
    EXPECT_EQ(captions.checked, true);
    // A command whose handler never calls SetCheck has no check state at all, which differs from
    // being unchecked.
    EXPECT_FALSE(router.QueryUi(32888).checked.has_value());
}
