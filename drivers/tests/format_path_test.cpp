// Path formatting: relative and absolute directories, file-name parts, compaction.
#include "format_path.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr const char* kBase = "/home/dev/proj";

TEST(FormatPath, FormatsByFlags)
{
    const struct {
        const char* path;
        unsigned flags;
        const char* expected;
    } cases[] = {
        {"/home/dev/proj/src/A.c", 0x64, "src/A.c"},      // case is kept
        {"/home/dev/other/x.c", 0x64, "../other/x.c"},
        {"/home/dev/proj2/x.c", 0x64, "../proj2/x.c"},     // a longer name is another level
        {"/x.c", 0x64, "../../../x.c"},
        {"/home/dev/proj/A.c", 0x64, "A.c"},
        {"/home/dev/proj/src/A.c", 0x40, "A.c"},          // only name and extension
        {"/home/dev/proj/src/A.c", 0x30, "/home/dev/proj/src/"},  // absolute wins over relative
        {"/home/dev/proj/src/A.c", 0x10 | 0x40, "/home/dev/proj/src/A.c"},
        {"/home/dev/proj/src/A.c", 0x40 | 0x200, "A"},    // without the extension
        {"/home/dev/proj/src/A.tar.gz", 0x240, "A.tar"},
        {"/home/dev/proj/src/A.c", 0x100 | 0x40, "src/A.c"},   // the shorter form
        {"/home/dev/other/deep/x.c", 0x100 | 0x40, "../other/deep/x.c"},
        {"/a/x.c", 0x100 | 0x40, "/a/x.c"},
        {"/home/dev/proj/src/../lib/./B.h", 0x64, "lib/B.h"},  // normalised
        {"/home/dev/proj/src/A.c", 0x004, ""},            // nothing selected to write
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + std::to_string(c.flags));
        EXPECT_EQ(format_path(c.path, kBase, 260, c.flags), std::string(c.expected));
    }
}

TEST(FormatPath, NullPathOrNoFlagsWriteNothing)
{
    EXPECT_FALSE(format_path(nullptr, kBase, 260, 0x64));
    EXPECT_FALSE(format_path("/a/b.c", kBase, 260, 0));
    char out[8] = "keep";
    EXPECT_EQ(FormatPath(out, nullptr, kBase, 8, 0x64), nullptr);
    EXPECT_STREQ(out, "keep");
}

TEST(FormatPath, RelativePathsAreTakenFromTheCurrentDirectory)
{
    EXPECT_EQ(format_path("src/A.c", nullptr, 0, 0x64), "src/A.c");
}

// An empty path has no full form; it comes back as given rather than as the way from the base
// to the current directory.
TEST(FormatPath, PathWithoutFullFormIsGivenBackAsItStands)
{
    EXPECT_EQ(format_path("", kBase, 260, 0x64), "");
    EXPECT_EQ(format_path("", kBase, 260, 0x10), "");
}

TEST(FormatPath, CompactsLongDirectoriesWithDots)
{
    // Absolute directory of 31 characters plus "x.c": 34 characters into a room of 30.
    const char* path = "/home/developer/projects/alpha/x.c";
    EXPECT_EQ(format_path(path, "/", 30, 0x50), "/.../projects/alpha/x.c");
    // A directory shorter than the excess becomes "/" and the result is cut.
    EXPECT_EQ(format_path("/ab/averyveryverylongname.c", "/", 10, 0x50), "/averyver");
    // The result never holds more than size - 1 characters.
    EXPECT_EQ(format_path("/a/b.c", "/", 6, 0x50), "/a/b.");
}

TEST(FormatPath, AllocatesWhenNoBufferIsGiven)
{
    char* out = FormatPath(nullptr, "/home/dev/proj/src/A.c", kBase, 0, 0x64);
    ASSERT_NE(out, nullptr);
    EXPECT_STREQ(out, "src/A.c");
    std::free(out);

    char buffer[260];
    EXPECT_EQ(FormatPath(buffer, "/home/dev/other/x.c", kBase, 260, 0x64), buffer);
    EXPECT_STREQ(buffer, "../other/x.c");
}

TEST(FormatPathHelpers, CommonPrefixEndsAtTheLastSharedSeparator)
{
    EXPECT_EQ(FindCommonDirPrefix("/home/dev/proj/src/", "/home/dev/proj/"), 15u);
    EXPECT_EQ(FindCommonDirPrefix("/home/dev/proj2/", "/home/dev/proj/"), 10u);
    EXPECT_EQ(FindCommonDirPrefix("/a/", "/b/"), 1u);
    std::string out;
    AppendParentSteps(out, "x/y/");
    AppendPathRemainder(out, "/home/dev/other/", 10);
    EXPECT_EQ(out, "../../other/");
}

}  // namespace
