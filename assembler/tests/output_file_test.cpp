// Output files written over in place: what an older file held behind the new bytes is gone
// however the file is closed, the file stays the same file, and devices are written as before.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "output/output_file.h"
#include "scratch_dir.h"

namespace {

std::string read_all(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void write_all(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class OutputFileTest : public ::testing::Test {
protected:
    ScratchDir dir;
    std::filesystem::path file = dir.path() / "out.obj";
    std::string older = std::string(100000, 'x');
};

TEST_F(OutputFileTest, OlderTailIsCutWhetherClosedOrDropped)
{
    for (bool reported : {true, false}) {
        SCOPED_TRACE(reported ? "closed" : "dropped on the way out");
        write_all(file, older);
        {
            OutputFile out = open_output(file.string());
            ASSERT_TRUE(out);
            std::fputs("new bytes", out.get());
            if (reported) {
                EXPECT_TRUE(close_output(out));
            }
        }
        EXPECT_EQ(read_all(file), "new bytes");
    }
}

TEST_F(OutputFileTest, MissingFileIsCreatedAndAnExistingOneStaysTheSameFile)
{
    OutputFile created = open_output(file.string());
    ASSERT_TRUE(created);
    std::fputs("first", created.get());
    ASSERT_TRUE(close_output(created));
    EXPECT_EQ(read_all(file), "first");

    ::chmod(file.c_str(), 0600);
    std::filesystem::path link = dir.path() / "link.obj";
    std::filesystem::create_hard_link(file, link);
    OutputFile again = open_output(file.string());
    ASSERT_TRUE(again);
    std::fputs("2nd", again.get());
    ASSERT_TRUE(close_output(again));
    EXPECT_EQ(read_all(link), "2nd");
    EXPECT_EQ(std::filesystem::hard_link_count(file), 2u);
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Writing needs write access alone, as it does for a file opened to be emptied.
TEST_F(OutputFileTest, FileTheUserMayWriteButNotReadIsWrittenOver)
{
    write_all(file, older);
    ::chmod(file.c_str(), 0200);
    OutputFile out = open_output(file.string());
    ASSERT_TRUE(out);
    std::fputs("new", out.get());
    ASSERT_TRUE(close_output(out));
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(read_all(file), "new");
}

TEST_F(OutputFileTest, LongerOutputOverAShorterFileKeepsEveryByte)
{
    write_all(file, "short");
    std::string longer(70000, 'y');
    OutputFile out = open_output(file.string());
    ASSERT_TRUE(out);
    std::fwrite(longer.data(), 1, longer.size(), out.get());
    ASSERT_TRUE(close_output(out));
    EXPECT_EQ(read_all(file), longer);
}

TEST_F(OutputFileTest, DevicesAreWrittenWithoutCutting)
{
    OutputFile null_device = open_output("/dev/null");
    ASSERT_TRUE(null_device);
    std::fputs("gone", null_device.get());
    EXPECT_TRUE(close_output(null_device));
    if (std::filesystem::exists("/dev/full")) {
        OutputFile full = open_output("/dev/full");
        ASSERT_TRUE(full);
        std::fputs("no room", full.get());
        EXPECT_FALSE(close_output(full));
    }
}

TEST_F(OutputFileTest, FolderOrMissingFolderCannotBeOpened)
{
    EXPECT_FALSE(open_output(dir.path().string()));
    EXPECT_FALSE(open_output((dir.path() / "no" / "such.obj").string()));
}

}  // namespace
