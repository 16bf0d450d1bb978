/*
 * Checks the order and the limit of the recent project list and its storage in a profile. Adding
 * puts a path in front, moves it there if it is already listed, and drops the last entry beyond
 * four.
 */
#include "recent_project_list.h"

#include <gtest/gtest.h>

#include "memory_profile.h"

namespace {

using Entries = std::vector<std::string>;

TEST(RecentProjectList, KeepsFourWithTheLatestFirst)
{
    RecentProjectList list;
    // Five paths go in, so the first one added, /p/a.prx, falls off the end.
    for (const char* path : {"/p/a.prx", "/p/b.prx", "/p/c.prx", "/p/d.prx", "/p/e.prx"})
        list.Add(path);
    EXPECT_EQ(list.GetEntries(), (Entries{"/p/e.prx", "/p/d.prx", "/p/c.prx", "/p/b.prx"}));

    list.Add("/p/c.prx");   // moves up, nothing drops
    EXPECT_EQ(list.GetEntries(), (Entries{"/p/c.prx", "/p/e.prx", "/p/d.prx", "/p/b.prx"}));
    list.Add("/p/C.prx");   // another file on Linux
    EXPECT_EQ(list.GetEntries().front(), "/p/C.prx");
    // /p/b.prx made room for the new name.
    EXPECT_EQ(list.GetEntries().size(), 4u);

    list.Remove(0);
    EXPECT_EQ(list.GetEntries(), (Entries{"/p/c.prx", "/p/e.prx", "/p/d.prx"}));
}

TEST(RecentProjectList, WritesProjectOneToFourAndReadsThemBack)
{
    MemoryProfile profile;
    // The list written below has two entries, so this fourth key would survive if WriteList just
    // overwrote Project1 and Project2.
    profile.WriteString("RecentProjectList", "Project4", "/old/stale.prx");
    RecentProjectList list;
    list.Add("/p/b.prx");
    list.Add("/p/a.prx");
    ASSERT_TRUE(list.WriteList(profile));
    EXPECT_EQ(profile.GetString("RecentProjectList", "Project1", ""), "/p/a.prx");
    EXPECT_EQ(profile.GetString("RecentProjectList", "Project2", ""), "/p/b.prx");
    EXPECT_FALSE(profile.Has("RecentProjectList", "Project4"));   // a stale entry goes

    RecentProjectList read;
    read.ReadList(profile);
    // The stored order is kept; adding the entries one after another as they are read would turn
    // it round.
    EXPECT_EQ(read.GetEntries(), (Entries{"/p/a.prx", "/p/b.prx"}));
}

}  // namespace
