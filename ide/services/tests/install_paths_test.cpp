/*
 * Checks how the install folder is found from the program's path and how the tool folders are
 * looked up beneath it. An install folder ends with a slash, so names are joined to it directly.
 */
#include "install_paths.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "scratch_dir.h"

namespace {

TEST(InstallPaths, InstallDirIsTheParentOfTheProgramsFolder)
{
    // Two parts are cut from the end, the program's name and the folder it lies in. A bare name
    // has no folder to start from and gives an empty text.
    const struct {
        const char* program;
        const char* install;
    } kCases[] = {
        {"/opt/k/bin/orbelle", "/opt/k/"},
        {"/bin/orbelle", "/"},
        {"/orbelle", "/"},   // the root has no parent
        {"orbelle", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.program);
        EXPECT_EQ(install_dir_of(c.program), c.install);
    }
    EXPECT_EQ(help_file_path("/opt/k/"), "/opt/k/Help/Orbelle.hlp");
    EXPECT_TRUE(read_install_dir().ends_with('/'));
}

TEST(InstallPaths, ToolDirsTakeTheFirstFolderThatExists)
{
    ScratchDir dir;
    std::string install = dir.path().string() + "/";
    // Nothing exists yet, so the capitalised names come back as the fallback.
    EXPECT_EQ(default_tool_dir(install, true), install + "Include");
    EXPECT_EQ(default_tool_dir(install, false), install + "Lib");

    std::filesystem::create_directories(dir / "include");
    std::filesystem::create_directories(dir / "lib/xa");
    EXPECT_EQ(default_tool_dir(install, true), install + "include");
    EXPECT_EQ(default_tool_dir(install, false), install + "lib/xa");

    // With both spellings present the capitalised folder wins, which needs a file system that
    // tells case apart.
    std::filesystem::create_directories(dir / "Include");
    std::filesystem::create_directories(dir / "Lib");
    EXPECT_EQ(default_tool_dir(install, true), install + "Include");
    EXPECT_EQ(default_tool_dir(install, false), install + "Lib");

    EXPECT_EQ(default_tool_dir("", true), "");
}

}  // namespace
