/*
 * Checks that a file's time comes back in whole seconds and that one value is reserved for files
 * that cannot be read.
 */
#include "file_time.h"

#include <gtest/gtest.h>
#include <utime.h>

#include "scratch_dir.h"
#include "test_file_io.h"

namespace {

TEST(FileTime, GivesWholeSecondsOrTheUnreadableTime)
{
    ScratchDir dir;
    std::string path = dir.write_text("main.c", "int x;\n");
    set_modify_time(path, 1'000'000'000);
    EXPECT_EQ(GetFileModifyTime(path), 1'000'000'000u);

    EXPECT_EQ(GetFileModifyTime((dir / "missing.c").string()), kUnreadableFileTime);
    // A relative path would be found through the working directory, which names no project.
    EXPECT_EQ(GetFileModifyTime("main.c"), kUnreadableFileTime);
}

TEST(FileTime, TimesOutsideTheRangeStayApartFromTheUnreadableTime)
{
    ScratchDir dir;
    std::string path = dir.write_text("old.c", "");
    // A time before 1970 is raised to 0.
    set_modify_time(path, -5);
    EXPECT_EQ(GetFileModifyTime(path), 0u);
    // Too late a time stops one below the reserved value, so an existing file never looks missing.
    set_modify_time(path, time_t(0x1FFFFFFFF));
    EXPECT_EQ(GetFileModifyTime(path), kUnreadableFileTime - 1);
}

}  // namespace
