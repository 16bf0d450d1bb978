// A run's own folder: unique under its parent, gone with its contents when the run ends, and
// not made where it cannot be.
#include "own_folder.h"

#include <gtest/gtest.h>

#include "scratch_dir.h"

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

}  // namespace
