/*
 * Checks the two kinds of profile against one shared contract, then the INI file itself. The
 * contract covers defaults for missing keys, texts and numbers read back, nested sections and the
 * removal of a section. The remaining tests write or read a real file in a scratch folder, partly
 * through QSettings directly, so that the layout on disk is checked and not just what the profile
 * says about it.
 */
#include "ini_profile.h"
#include "memory_profile.h"

#include <QSettings>
#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace {

// The INI profile and the one in memory must answer alike, since tests of the profile's users
// run against the one in memory.
void ExpectProfileContract(Profile& profile)
{
    // These reads come before the writes, so the profile handed in must not hold the keys yet.
    EXPECT_EQ(profile.GetInt("Options", "Tab size", 7), 7);
    EXPECT_EQ(profile.GetString("Directories", "Include", "none"), "none");

    ASSERT_TRUE(profile.WriteInt("Options", "Tab size", 3));
    // A semicolon can begin a comment in an INI file, so a list of folders shows whether the text
    // survives whole.
    ASSERT_TRUE(profile.WriteString("Directories", "Include", "/opt/k/Include;/usr/x"));
    ASSERT_TRUE(profile.WriteInt("Editor Settings", "Color7", 0x0055AA00));
    ASSERT_TRUE(profile.WriteString("CrystalEdit\\Find", "Text", "a=b"));
    EXPECT_EQ(profile.GetInt("Options", "Tab size", 0), 3);
    EXPECT_EQ(profile.GetString("Directories", "Include", ""), "/opt/k/Include;/usr/x");
    EXPECT_EQ(profile.GetInt("Editor Settings", "Color7", 0), 0x0055AA00);
    // Written with a backslash and read with a slash: both spellings must reach the same nested
    // section.
    EXPECT_EQ(profile.GetString("CrystalEdit/Find", "Text", ""), "a=b");

    // A text that is no number reads as the default.
    ASSERT_TRUE(profile.WriteString("Options", "Indent size", "wide"));
    EXPECT_EQ(profile.GetInt("Options", "Indent size", 5), 5);

    ASSERT_TRUE(profile.WriteString("RecentProjectList", "Project1", "/p/a.prx"));
    // Removing one section must leave the others alone, which the last check shows with the tab
    // size written earlier.
    ASSERT_TRUE(profile.RemoveSection("RecentProjectList"));
    EXPECT_EQ(profile.GetString("RecentProjectList", "Project1", "gone"), "gone");
    EXPECT_EQ(profile.GetInt("Options", "Tab size", 0), 3);
}

TEST(Profile, IniAndMemoryProfilesAnswerAlike)
{
    ScratchDir dir;
    IniProfile ini((dir / "orbelle.ini").string());
    {
        // The braces end this trace before the profile in memory is tried, so a failure names one
        // profile alone.
        SCOPED_TRACE("ini");
        ExpectProfileContract(ini);
    }
    MemoryProfile memory;
    SCOPED_TRACE("memory");
    ExpectProfileContract(memory);
}

TEST(Profile, IniFileKeepsEntriesBetweenRunsWithBackslashSectionsAsGroups)
{
    ScratchDir dir;
    std::string file = (dir / "orbelle.ini").string();
    {
        IniProfile profile(file);
        profile.WriteString("CrystalEdit\\Find", "Whole Word", "1");
        profile.WriteInt("Options", "AllOptions", 9);
        ASSERT_TRUE(profile.Flush());
    }
    // Reading through QSettings shows that the backslash became a group separator in the file,
    // which IniProfile could not prove by reading back its own writing.
    QSettings settings(QString::fromStdString(file), QSettings::IniFormat);
    EXPECT_EQ(settings.value("CrystalEdit/Find/Whole Word").toString(), "1");
    EXPECT_EQ(settings.value("Options/AllOptions").toInt(), 9);

    IniProfile again(file);
    EXPECT_EQ(again.GetInt("Options", "AllOptions", 0), 9);
    EXPECT_EQ(again.GetString("CrystalEdit\\Find", "Whole Word", ""), "1");
}

TEST(Profile, TextsWithCommasReadBackWhole)
{
    ScratchDir dir;
    // QSettings takes an unquoted comma in an INI value as the separator of a string list, so a
    // file written by hand must still answer with the single text a,b,c.
    std::string file = dir.write_text("orbelle.ini", "[Find]\nHand=a,b,c\n");
    IniProfile profile(file);
    EXPECT_EQ(profile.GetString("Find", "Hand", ""), "a,b,c");
    profile.WriteString("Find", "Written", "x,y");
    EXPECT_EQ(profile.GetString("Find", "Written", ""), "x,y");
}

TEST(Profile, ColoursAboveTheSignedRangeReadBackWithTheirBits)
{
    ScratchDir dir;
    // 4278190080 is 0xFF000000, more than a signed 32-bit int can hold. GetInt returns the same
    // bits as a negative number, and the cast makes them comparable again.
    std::string file = dir.write_text("orbelle.ini", "[Editor Settings]\nColor0=4278190080\n");
    IniProfile profile(file);
    EXPECT_EQ(std::uint32_t(profile.GetInt("Editor Settings", "Color0", 0)), 0xFF000000u);
}

}  // namespace
