/*
 * Covers the check of a saved bar layout and its way through the profile from one run to the next.
 * The layout is stored with the names of the bars it was made for, and it is restored only if the
 * running IDE has all of those bars. The round trips use two StartedIde objects over one
 * MemoryProfile, the first ending before the second starts.
 */
#include "bar_state.h"

#include <QDockWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include "command_ids.h"
#include "debug_bars.h"
#include "shell_test_app.h"
#include "workspace_bar.h"

TEST(BarState, VerifyRejectsAStateNamingAnUnknownBar)
{
    const std::vector<std::string> existing = {"32958", "Output", "Project Space"};
    // Order does not matter, and existing bars may be absent from the saved list. One unknown name
    // or an empty state is enough to reject it.
    EXPECT_TRUE(VerifyBarState({"state", {"Output", "32958"}}, existing));
    EXPECT_FALSE(VerifyBarState({"state", {"Output", "Registers"}}, existing));
    EXPECT_FALSE(VerifyBarState({"", {"Output"}}, existing));
}

TEST(BarState, SavedLayoutComesBackAtTheNextStart)
{
    MemoryProfile profile;
    {
        StartedIde first(profile);
        first.frame().Router().Execute(cmd::kViewOutput);      // hide Output
        first.frame().Router().Execute(cmd::kViewMemory);      // show Memory
        first.frame().Router().Execute(cmd::kViewDebugBar);    // show the Debug toolbar
        first.frame().SaveBarState();
    }
    ASSERT_TRUE(profile.Has(kBarStateSection, "State"));
    // Hidden bars are listed too, such as Output, which was switched off above.
    EXPECT_EQ(profile.GetString(kBarStateSection, "Bars", ""),
              "32956;32957;32958;33058;Project Space;Output;Stack;Watch;Memory;Variables");

    StartedIde second(profile);
    EXPECT_FALSE(second.frame().OutputBar()->isVisible());
    EXPECT_TRUE(second.frame().MemoryBar()->isVisible());
    EXPECT_TRUE(second.frame().Toolbar(cmd::kViewDebugBar)->isVisible());
}

TEST(BarState, AStateWithAnUnknownBarIsIgnoredWhole)
{
    MemoryProfile profile;
    {
        StartedIde first(profile);
        first.frame().Router().Execute(cmd::kViewOutput);
        first.frame().Router().Execute(cmd::kViewMemory);
        first.frame().SaveBarState();
    }
    // The same state, as a layout with one more bar would have saved it.
    const std::string bars = profile.GetString(kBarStateSection, "Bars", "");
    profile.WriteString(kBarStateSection, "Bars", bars + ";Registers");

    StartedIde second(profile);
    // Had the state been applied even in part, Output could be hidden and Memory shown. Both are
    // as in a first start.
    EXPECT_TRUE(second.frame().OutputBar()->isVisible());
    EXPECT_FALSE(second.frame().MemoryBar()->isVisible());
    EXPECT_TRUE(second.frame().WorkspaceBar()->isVisible());
}
