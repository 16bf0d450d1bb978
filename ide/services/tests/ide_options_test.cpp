/*
 * Checks how the IDE options pass between a CIdeOptions object and a profile. Load takes the two
 * tool directories as fallbacks, while the other defaults come with the options object, and Save
 * packs the three flags into the one number AllOptions. Most tests need just the profile in
 * memory; the round trip uses an INI file, so that a second profile object has to find the keys on
 * disk.
 */
#include "ide_options.h"

#include <gtest/gtest.h>

#include "ini_profile.h"
#include "memory_profile.h"
#include "scratch_dir.h"

namespace {

TEST(IdeOptions, EmptyProfileGivesTheDefaults)
{
    MemoryProfile profile;
    CIdeOptions options;
    options.Load(profile, "/opt/k/Include", "/opt/k/lib/xa");
    EXPECT_TRUE(options.m_bSaveBeforeTools);
    EXPECT_FALSE(options.m_bPromptBeforeSave);
    EXPECT_FALSE(options.m_bAutoReload);
    EXPECT_EQ(options.m_nTabSize, 4);
    EXPECT_EQ(options.m_nIndentSize, 4);
    EXPECT_EQ(options.m_strIncludeDir, "/opt/k/Include");
    EXPECT_EQ(options.m_strLibDir, "/opt/k/lib/xa");
}

TEST(IdeOptions, AllOptionsSetsTheThreeFlagsUnlessZero)
{
    // In the stored number 2 stands for auto reload, 4 for the prompt and 8 for saving before
    // tools. The 1 keeps a number with every flag off apart from 0, which reads as if nothing were
    // stored. 15 is 8 + 4 + 2 + 1, so all three flags come out set.
    const struct {
        int stored;
        bool auto_reload, prompt, save_before_tools;
    } kCases[] = {
        {0, false, false, true},   // as if missing: the defaults stay
        {1, false, false, false},  // stored with every flag off
        {2 | 1, true, false, false},
        {4 | 1, false, true, false},
        {15, true, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.stored);
        MemoryProfile profile;
        profile.WriteInt("Options", "AllOptions", c.stored);
        CIdeOptions options;
        options.Load(profile, "", "");
        EXPECT_EQ(options.m_bAutoReload, c.auto_reload);
        EXPECT_EQ(options.m_bPromptBeforeSave, c.prompt);
        EXPECT_EQ(options.m_bSaveBeforeTools, c.save_before_tools);
    }
}

TEST(IdeOptions, DefaultSaveWritesNineAndTheKeysReadBackThroughAnIniFile)
{
    ScratchDir dir;
    std::string file = (dir / "orbelle.ini").string();
    {
        IniProfile profile(file);
        CIdeOptions options;
        options.m_strIncludeDir = "/a/Include";
        options.m_strLibDir = "/a/Lib";
        ASSERT_TRUE(options.Save(profile));
        // Of the three flags just saving before tools is on by default: 8 + 1 = 9.
        EXPECT_EQ(profile.GetInt("Options", "AllOptions", 0), 9);

        options.m_bAutoReload = true;
        options.m_bSaveBeforeTools = false;
        options.m_nTabSize = 8;
        options.m_nIndentSize = 2;
        ASSERT_TRUE(options.Save(profile));
        // The entries must be in the file before the second profile opens it.
        ASSERT_TRUE(profile.Flush());
    }
    IniProfile profile(file);
    // The second Save replaced the 9: auto reload is on and saving before tools off, so 2 + 1 = 3.
    EXPECT_EQ(profile.GetInt("Options", "AllOptions", 0), 3);
    EXPECT_EQ(profile.GetInt("Options", "Tab size", 0), 8);
    EXPECT_EQ(profile.GetInt("Options", "Indent size", 0), 2);
    EXPECT_EQ(profile.GetString("Directories", "Include", ""), "/a/Include");
    EXPECT_EQ(profile.GetString("Directories", "Libs", ""), "/a/Lib");

    CIdeOptions loaded;
    // These directories are mere fallbacks; the stored /a/Lib wins over /x/Lib.
    loaded.Load(profile, "/x/Include", "/x/Lib");
    EXPECT_TRUE(loaded.m_bAutoReload);
    EXPECT_FALSE(loaded.m_bSaveBeforeTools);
    EXPECT_EQ(loaded.m_nTabSize, 8);
    EXPECT_EQ(loaded.m_strLibDir, "/a/Lib");
}

TEST(IdeOptions, SaveReportsAProfileThatCannotBeWritten)
{
    MemoryProfile profile;
    profile.SetWritable(false);
    EXPECT_FALSE(CIdeOptions().Save(profile));
}

}  // namespace
