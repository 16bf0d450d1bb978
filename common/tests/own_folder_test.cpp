// A run's own folder: unique under its parent, gone with its contents when the run ends, and
// not made where it cannot be; and the system's folder for temporary files it is made in.
#include "own_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "scratch_dir.h"
#include "temporary_folder.h"

namespace {

TEST(OwnFolder, IsUniqueAndGoesWithItsContents)
{
    ScratchDir dir;
    std::filesystem::path first_path;
    {
        OwnFolder first(dir.path(), "run-");
        OwnFolder second(dir.path(), "run-");
        ASSERT_TRUE(first.made());
        ASSERT_TRUE(second.made());
        EXPECT_NE(first.path(), second.path());
        EXPECT_EQ(first.path().parent_path(), dir.path());
        EXPECT_TRUE(first.path().filename().string().starts_with("run-"));
        std::filesystem::create_directories(first.path() / "sub");
        dir.write_text((first.path() / "sub" / "f.obj").string(), "x");
        first_path = first.path();
    }
    EXPECT_FALSE(std::filesystem::exists(first_path));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(OwnFolder, IsNotMadeWithoutAParent)
{
    ScratchDir dir;
    for (const std::filesystem::path& parent : {std::filesystem::path(), dir / "missing"}) {
        OwnFolder folder(parent, "run-");
        EXPECT_FALSE(folder.made()) << parent;
        EXPECT_TRUE(folder.path().empty()) << parent;
    }
}

// $TMPDIR names the folder when it names anything; unset or empty, it is /tmp.
TEST(TemporaryFolder, IsTmpdirWhenItNamesOneElseTmp)
{
    const char* before = std::getenv("TMPDIR");
    std::optional<std::string> saved = before ? std::optional<std::string>(before) : std::nullopt;
    const struct {
        const char* tmpdir;  // null: unset
        const char* folder;
    } kCases[] = {
        {nullptr, "/tmp"},
        {"", "/tmp"},
        {"/var/scratch", "/var/scratch"},
        {"relative/tmp", "relative/tmp"},
        {"/no/such/folder", "/no/such/folder"},  // making a folder there says why not
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tmpdir ? c.tmpdir : "(unset)");
        if (c.tmpdir)
            ::setenv("TMPDIR", c.tmpdir, 1);
        else
            ::unsetenv("TMPDIR");
        EXPECT_EQ(system_temporary_folder(), std::filesystem::path(c.folder));
    }
    if (saved)
        ::setenv("TMPDIR", saved->c_str(), 1);
    else
        ::unsetenv("TMPDIR");
}

}  // namespace
