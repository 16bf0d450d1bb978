// Output files put in place whole: an older file shows unchanged until the new one is closed
// and stays when it is dropped, modes and symbolic links are kept, devices are written as
// before.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iterator>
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

TEST_F(OutputFileTest, TheFileTakesItsNameWholeWhenClosedAndADroppedOneLeavesTheOlder)
{
    // A run that stops or is interrupted never leaves a cut-short object in the older one's
    // place, nor a temporary beside it.
    for (bool closed : {true, false}) {
        SCOPED_TRACE(closed ? "closed" : "dropped on the way out");
        write_all(file, older);
        {
            AsmOutputFile out;
            ASSERT_TRUE(out.open(file.string()));
            std::fputs("new bytes", out.get());
            std::fflush(out.get());
            EXPECT_EQ(read_all(file), older);
            if (closed) {
                EXPECT_TRUE(out.close());
            }
        }
        EXPECT_EQ(read_all(file), closed ? "new bytes" : older);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()), 1);
    }
}

TEST_F(OutputFileTest, MissingFileIsCreatedAndAnExistingOneKeepsItsModeAndLink)
{
    AsmOutputFile created;
    ASSERT_TRUE(created.open(file.string()));
    std::fputs("first", created.get());
    ASSERT_TRUE(created.close());
    EXPECT_EQ(read_all(file), "first");

    ::chmod(file.c_str(), 0600);
    std::filesystem::path link = dir.path() / "link.obj";
    std::filesystem::create_symlink(file, link);
    AsmOutputFile again;
    ASSERT_TRUE(again.open(link.string()));
    std::fputs("2nd", again.get());
    ASSERT_TRUE(again.close());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(read_all(file), "2nd");
    EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

// Writing needs write access alone, as it does for a file opened to be emptied.
TEST_F(OutputFileTest, FileTheUserMayWriteButNotReadIsWrittenOver)
{
    write_all(file, older);
    ::chmod(file.c_str(), 0200);
    AsmOutputFile out;
    ASSERT_TRUE(out.open(file.string()));
    std::fputs("new", out.get());
    ASSERT_TRUE(out.close());
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(read_all(file), "new");
}

TEST_F(OutputFileTest, LongerOutputOverAShorterFileKeepsEveryByte)
{
    write_all(file, "short");
    std::string longer(70000, 'y');
    AsmOutputFile out;
    ASSERT_TRUE(out.open(file.string()));
    std::fwrite(longer.data(), 1, longer.size(), out.get());
    ASSERT_TRUE(out.close());
    EXPECT_EQ(read_all(file), longer);
}

TEST_F(OutputFileTest, DevicesAreWrittenWithoutCutting)
{
    AsmOutputFile null_device;
    ASSERT_TRUE(null_device.open("/dev/null"));
    std::fputs("gone", null_device.get());
    EXPECT_TRUE(null_device.close());
    if (std::filesystem::exists("/dev/full")) {
        AsmOutputFile full;
        ASSERT_TRUE(full.open("/dev/full"));
        std::fputs("no room", full.get());
        EXPECT_FALSE(full.close());
    }
}

TEST_F(OutputFileTest, FolderMissingFolderOrReadOnlyFileCannotBeOpened)
{
    write_all(file, older);
    ::chmod(file.c_str(), 0400);
    bool root = ::geteuid() == 0;  // root writes where the permissions say no
    for (const std::filesystem::path& path : {dir.path(), dir.path() / "no" / "such.obj", file}) {
        if (path == file && root)
            continue;
        SCOPED_TRACE(path.string());
        AsmOutputFile out;
        EXPECT_FALSE(out.open(path.string()));
    }
    ::chmod(file.c_str(), 0600);
    EXPECT_EQ(read_all(file), older);
}

}  // namespace
