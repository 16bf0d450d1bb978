// Output through a temporary: nothing appears under the output name until the commit, the
// temporary lives beside the output and is gone on every path, a replaced file keeps its
// mode, a symbolic link leads to the file replaced, and a pipe or device is written directly,
// never replaced.
#include "staged_output.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <sys/stat.h>

#include "fifo_reader.h"
#include "file_size_limit.h"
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

// Every name the file system takes works: the temporary has a short name of its own, where a
// name made of the output's would pass the limit first.
TEST(StagedOutput, OutputNamesUpToTheLongestAreWritten)
{
    ScratchDir dir;
    const long longest = ::pathconf(dir.path().c_str(), _PC_NAME_MAX);
    ASSERT_GT(longest, 10);
    for (long length = longest - 9; length <= longest; ++length) {
        SCOPED_TRACE(length);
        const std::string name(static_cast<std::size_t>(length), 'n');
        StagedOutput out(dir / name);
        ASSERT_TRUE(out.open()) << out.failure();
        EXPECT_LE(out.temporary().filename().string().size(), 10u);
        put(out, "whole");
        EXPECT_EQ(out.commit(), StagedOutput::Commit::Done);
        EXPECT_EQ(text_of(dir / name), "whole");
        std::filesystem::remove(dir / name);
    }
    EXPECT_TRUE(dir.entries().empty());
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
    EXPECT_EQ(nowhere.failure(), "No such file or directory");

    std::filesystem::create_directory(dir / "taken");
    StagedOutput over_folder(dir / "taken");
    ASSERT_TRUE(over_folder.open());
    EXPECT_TRUE(over_folder.write(std::string_view("x")));
    EXPECT_EQ(over_folder.failure(), "");
    EXPECT_EQ(over_folder.commit(), StagedOutput::Commit::RenameFailed);
    EXPECT_EQ(over_folder.failure(), "Is a directory");

    StagedOutput never_opened(dir / "out.txt");
    EXPECT_FALSE(never_opened.write(std::string_view("x")));
    EXPECT_EQ(never_opened.commit(), StagedOutput::Commit::CloseFailed);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"taken"});
}

// A write that fails part of the way, as on a full disk, keeps the system's reason, and the
// output is not put in place: the older file stays, whether the failing write was checked at
// once or the stream was written directly and only its commit found out (from the stream's
// error flag: the stream may have dropped the bytes, so the reason is the system's then only
// when its flush fails again).
TEST(StagedOutput, FailedWriteKeepsTheOlderFileAndTheReason)
{
    ScratchDir dir;
    write_file(dir / "out.txt", {'o', 'l', 'd'});
    const std::string big(100'000, 'x');
    for (bool direct : {false, true}) {
        SCOPED_TRACE(direct);
        StagedOutput out(dir / "out.txt");
        ASSERT_TRUE(out.open());
        StagedOutput::Commit commit;
        {
            FileSizeLimit limit(1000);
            if (direct)
                put(out, big);
            else
                EXPECT_FALSE(out.write(big));
            commit = out.commit();
        }
        EXPECT_EQ(commit, StagedOutput::Commit::CloseFailed);
        if (direct)
            EXPECT_NE(out.failure(), "");
        else
            EXPECT_EQ(out.failure(), "File too large");
        EXPECT_EQ(text_of(dir / "out.txt"), "old");
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.txt"});
    }
}

TEST(StagedOutput, ANewFileTakesTheModeTheUmaskLeaves)
{
    ScratchDir dir;
    mode_t saved = ::umask(027);
    StagedOutput out(dir / "new.txt");
    bool opened = out.open();
    ::umask(saved);
    ASSERT_TRUE(opened);
    ASSERT_EQ(out.commit(), StagedOutput::Commit::Done);
    struct stat st;
    ASSERT_EQ(::stat((dir / "new.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// Swapping names instead of renaming over the old file leaves the same files behind: the new
// bytes with the old file's mode, a new file where there was none, the failure a folder gives,
// and no temporary or old file anywhere.
TEST(StagedOutput, ReplacingByExchangeEndsLikeRenaming)
{
    for (StagedOutput::Replace replace :
         {StagedOutput::Replace::Rename, StagedOutput::Replace::Exchange}) {
        SCOPED_TRACE(static_cast<int>(replace));
        ScratchDir dir;
        write_file(dir / "old.txt", {'o', 'l', 'd', '!'});
        ::chmod((dir / "old.txt").c_str(), 0640);
        std::filesystem::create_directory(dir / "taken");
        for (const char* name : {"old.txt", "new.txt"}) {
            StagedOutput out(dir / name, replace);
            ASSERT_TRUE(out.open());
            put(out, "new");
            EXPECT_EQ(out.commit(), StagedOutput::Commit::Done);
            EXPECT_EQ(text_of(dir / name), "new");
        }
        struct stat st;
        ASSERT_EQ(::stat((dir / "old.txt").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0640u);

        StagedOutput over_folder(dir / "taken", replace);
        ASSERT_TRUE(over_folder.open());
        EXPECT_EQ(over_folder.commit(), StagedOutput::Commit::RenameFailed);
        EXPECT_TRUE(std::filesystem::is_directory(dir / "taken"));
        EXPECT_EQ(dir.entries(), (std::vector<std::string>{"new.txt", "old.txt", "taken"}));
    }
}

// A finished file put over another takes the replaced file's mode: a project file converted
// through a private working copy used to come out readable by its owner alone. A new name
// keeps the file's own mode, and a rename that cannot happen leaves both files.
TEST(RenameKeepingMode, TheReplacedFilesModeStays)
{
    ScratchDir dir;
    for (mode_t mode : {mode_t(0644), mode_t(0604), mode_t(0660)}) {
        SCOPED_TRACE(mode);
        write_file(dir / "project.prx", {'o', 'l', 'd'});
        ::chmod((dir / "project.prx").c_str(), mode);
        write_file(dir / "copy", {'n', 'e', 'w'});
        ::chmod((dir / "copy").c_str(), 0600);
        ASSERT_TRUE(rename_keeping_mode(dir / "copy", dir / "project.prx"));
        EXPECT_EQ(text_of(dir / "project.prx"), "new");
        struct stat st;
        ASSERT_EQ(::stat((dir / "project.prx").c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, mode);
    }

    write_file(dir / "copy", {'n'});
    ::chmod((dir / "copy").c_str(), 0600);
    ASSERT_TRUE(rename_keeping_mode(dir / "copy", dir / "fresh.prx"));
    struct stat st;
    ASSERT_EQ(::stat((dir / "fresh.prx").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    std::filesystem::create_directory(dir / "taken");
    write_file(dir / "copy", {'n'});
    EXPECT_FALSE(rename_keeping_mode(dir / "copy", dir / "taken"));
    EXPECT_TRUE(std::filesystem::exists(dir / "copy"));
}

// A pipe or a device has nothing that could take its place: renaming over it swapped the
// device itself for a plain file (as root, /dev/null), or failed the run. It is written
// directly, whether named itself or through a symbolic link, committed or discarded, and
// nothing else appears beside it.
TEST(StagedOutput, APipeIsWrittenDirectlyAndNeverReplaced)
{
    for (StagedOutput::Replace replace :
         {StagedOutput::Replace::Rename, StagedOutput::Replace::Exchange}) {
        for (bool through_link : {false, true}) {
            for (bool commit : {true, false}) {
                SCOPED_TRACE(testing::Message() << static_cast<int>(replace) << through_link
                                                << commit);
                ScratchDir dir;
                FifoReader pipe(dir / "pipe");
                if (through_link)
                    std::filesystem::create_symlink(pipe.path(), dir / "link");
                StagedOutput out(dir / (through_link ? "link" : "pipe"), replace);
                ASSERT_TRUE(out.open());
                EXPECT_TRUE(out.direct());
                EXPECT_TRUE(out.temporary().empty());
                EXPECT_TRUE(out.write(std::string_view("through")));
                if (commit)
                    EXPECT_EQ(out.commit(), StagedOutput::Commit::Done);
                else
                    out.discard();
                EXPECT_EQ(out.file(), nullptr);
                EXPECT_TRUE(pipe.still_a_pipe());
                // What went into a pipe cannot be called back: discarding only closes it.
                if (commit) {
                    EXPECT_EQ(pipe.take(), "through");
                }
                EXPECT_EQ(dir.entries().size(), through_link ? 2u : 1u);
            }
        }
    }
}

// A symbolic link stays and the file it names takes the output, in that file's folder.
TEST(StagedOutput, ASymbolicLinkLeadsToTheFileReplaced)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir / "real");
    write_file(dir / "real" / "out.txt", {'o', 'l', 'd'});
    std::filesystem::create_symlink(dir / "real" / "out.txt", dir / "link.txt");
    StagedOutput out(dir / "link.txt");
    ASSERT_TRUE(out.open());
    EXPECT_FALSE(out.direct());
    EXPECT_EQ(out.temporary().parent_path(), dir / "real");
    put(out, "new");
    ASSERT_EQ(out.commit(), StagedOutput::Commit::Done);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
    EXPECT_EQ(text_of(dir / "real" / "out.txt"), "new");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"link.txt", "real"}));
}

// A device given as an output is written and stays the device; this only reads what
// /dev/null is, after writing to it as any tool would.
TEST(StagedOutput, TheNullDeviceStaysADevice)
{
    StagedOutput out("/dev/null");
    ASSERT_TRUE(out.open());
    EXPECT_TRUE(out.direct());
    EXPECT_TRUE(out.write(std::string_view("discarded")));
    EXPECT_EQ(out.commit(), StagedOutput::Commit::Done);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// A finished file is never renamed over a pipe or device: the pipe stays and the
// replacement is left for its owner to remove.
TEST(RenameKeepingMode, APipeIsNeverRenamedOver)
{
    ScratchDir dir;
    FifoReader pipe(dir / "project.prx");
    write_file(dir / "copy", {'n'});
    EXPECT_FALSE(rename_keeping_mode(dir / "copy", pipe.path()));
    EXPECT_TRUE(pipe.still_a_pipe());
    EXPECT_TRUE(std::filesystem::exists(dir / "copy"));
}

}  // namespace
