// Output through a temporary: nothing appears under the output name until the commit, the
// temporary lives beside the output and is gone on every path, and a replaced file keeps its
// mode.
#include "staged_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "module_builder.h"
#include "scratch_dir.h"

namespace {

void put(StagedOutput& out, const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), out.file());
}

std::string text_of(const std::filesystem::path& path)
{
    std::vector<uint8_t> bytes = read_file(path);
    return std::string(bytes.begin(), bytes.end());
}

TEST(StagedOutput, CommitPutsTheWrittenFileInPlace)
{
    ScratchDir dir;
    write_file(dir / "out.txt", {'o', 'l', 'd'});
    StagedOutput out(dir / "out.txt");
    ASSERT_TRUE(out.open());
    EXPECT_EQ(out.temporary().parent_path(), dir.path());
    put(out, "new");
    EXPECT_EQ(text_of(dir / "out.txt"), "old");  // nothing shows before the commit

    EXPECT_EQ(out.commit(), StagedOutput::Commit::Done);
    EXPECT_EQ(text_of(dir / "out.txt"), "new");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
}

TEST(StagedOutput, UncommittedOutputLeavesNothingBehind)
{
    ScratchDir dir;
    {
        StagedOutput out(dir / "out.txt");
        ASSERT_TRUE(out.open());
        put(out, "partial");
    }
    EXPECT_TRUE(dir.entries().empty());
}

TEST(StagedOutput, ReplacedFileKeepsItsMode)
{
    ScratchDir dir;
    write_file(dir / "out.txt", {'o'});
    ::chmod((dir / "out.txt").c_str(), 0640);
    StagedOutput out(dir / "out.txt");
    ASSERT_TRUE(out.open());
    ASSERT_EQ(out.commit(), StagedOutput::Commit::Done);
    struct stat st;
    ASSERT_EQ(::stat((dir / "out.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(StagedOutput, FailuresAreToldApartAndRemoveTheTemporary)
{
    ScratchDir dir;
    StagedOutput nowhere(dir / "missing" / "out.txt");
    EXPECT_FALSE(nowhere.open());

    std::filesystem::create_directory(dir / "taken");
    StagedOutput over_folder(dir / "taken");
    ASSERT_TRUE(over_folder.open());
    put(over_folder, "x");
    EXPECT_EQ(over_folder.commit(), StagedOutput::Commit::RenameFailed);

    StagedOutput never_opened(dir / "out.txt");
    EXPECT_EQ(never_opened.commit(), StagedOutput::Commit::CloseFailed);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"taken"});
}

}  // namespace
