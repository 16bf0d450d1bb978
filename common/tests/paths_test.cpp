// Full paths, path parts and ASCII case. Case must not depend on the locale: bytes above 127
// never change, and only a-z and A-Z meet across case.
#include "kernel/paths.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(Paths, FullPathIsAbsoluteAndNormal)
{
    std::string here = std::filesystem::current_path().string();
    EXPECT_EQ(kernel::full_path("/a/./b/../c.asm"), "/a/c.asm");
    EXPECT_EQ(kernel::full_path("x/../y.obj"), here + "/y.obj");
    EXPECT_TRUE(kernel::same_file("y.obj", here + "/sub/../y.obj"));
    EXPECT_FALSE(kernel::same_file("y.obj", "Y.obj"));  // file names are case-sensitive
    EXPECT_FALSE(kernel::same_file("", ""));
}

TEST(Paths, PartsOfAPath)
{
    const struct {
        const char* path;
        const char* file_name;
        const char* base_name;
        bool has_directory;
    } cases[] = {
        {"dir/sub/prog.a.asm", "prog.a.asm", "prog.a", true},
        {"C:\\work\\prog.asm", "prog.asm", "C:\\work\\prog", true},  // backslashes are kept
        {"prog", "prog", "prog", false},
        {"dir/", "", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(kernel::file_name(c.path), c.file_name);
        EXPECT_EQ(kernel::base_name(c.path), c.base_name);
        EXPECT_EQ(kernel::has_directory_part(c.path), c.has_directory);
    }
}

TEST(Paths, AsciiCase)
{
    EXPECT_EQ(kernel::upper_ascii("ab_Z9\xe9"), "AB_Z9\xe9");
    EXPECT_EQ(kernel::lower_ascii("AB_z9\xc9"), "ab_z9\xc9");
    EXPECT_TRUE(kernel::equal_nocase("Main_Loop", "MAIN_loop"));
    EXPECT_FALSE(kernel::equal_nocase("\xe9", "\xc9"));
    EXPECT_FALSE(kernel::equal_nocase("ab", "abc"));
    EXPECT_EQ(kernel::compare_nocase("abc", "ABC"), 0);
    EXPECT_LT(kernel::compare_nocase("ab", "ABC"), 0);  // the shorter name ends first
    EXPECT_GT(kernel::compare_nocase("b", "A"), 0);
    EXPECT_GT(kernel::compare_nocase("\x80", "a"), 0);  // bytes compare unsigned
}

}  // namespace
