/*
 * Runs tables of literal paths through split_path and resolve_project_path, and checks the
 * extension helpers directly. Backslashes count as separators on input, and letter case survives
 * splitting and resolving but is ignored when extensions are compared.
 */
#include "project_paths.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The directory keeps its last separator and the extension its dot. The last dot of the file name
// decides: x.tar.gz gives x.tar and .gz, while the dot in a.b belongs to the directory.
const struct {
    std::string_view path;
    std::string_view dir, name, ext;
} kSplitCases[] = {
    {"src/main.c", "src/", "main", ".c"},
    {"src\\Util.CPP", "src\\", "Util", ".CPP"},   // written on Windows
    {"/p/a.b/boot.asm", "/p/a.b/", "boot", ".asm"},
    {"/p/a.b/README", "/p/a.b/", "README", ""},
    {"x.tar.gz", "", "x.tar", ".gz"},
    {"", "", "", ""},
};

TEST(ProjectPaths, SplitsDirectoryNameAndExtension)
{
    for (const auto& c : kSplitCases) {
        SCOPED_TRACE(c.path);
        PathParts parts = split_path(c.path);
        EXPECT_EQ(parts.dir, c.dir);
        EXPECT_EQ(parts.name, c.name);
        EXPECT_EQ(parts.ext, c.ext);
    }
}

// A separator is added where the directory lacks one, so /p and /p/ lead to the same result.
const struct {
    std::string_view stored, project_dir, resolved;
} kResolveCases[] = {
    {"src/main.c", "/p", "/p/src/main.c"},
    {"src\\main.c", "/p/", "/p/src/main.c"},
    {"Main.C", "/home/Ann/Proj", "/home/Ann/Proj/Main.C"},   // the case is kept
    {"/q/lib/x.c", "/p", "/q/lib/x.c"},                      // absolute: as it stands
    {"src/main.c", "", "src/main.c"},                        // no project directory
};

TEST(ProjectPaths, ResolvesStoredPathsAgainstTheProjectDirectory)
{
    for (const auto& c : kResolveCases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(resolve_project_path(c.stored, c.project_dir), c.resolved);
    }
}

TEST(ProjectPaths, ExtensionsAreComparedWithoutRegardToCase)
{
    EXPECT_TRUE(has_extension("boot.asm", ".asm"));
    EXPECT_TRUE(has_extension("BOOT.ASM", ".asm"));
    EXPECT_TRUE(has_extension("x/Defs.Hpp", ".hpp"));
    EXPECT_FALSE(has_extension("main.c", ".cpp"));
    // Without a dot, the whole name is shorter than the extension.
    EXPECT_FALSE(has_extension("c", ".c"));
    EXPECT_TRUE(equals_ignoring_case(".CpP", ".cpp"));
    EXPECT_FALSE(equals_ignoring_case(".cp", ".cpp"));
}

}  // namespace
