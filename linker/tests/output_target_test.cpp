// The output and the map's target: a file takes its name only when it is complete, a
// withdrawn one leaves an older file of its name as it was, the files that may not be written are error 2, and
// devices and symbolic links are written where they lead.
#include "write/output_target.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "link_fixture.h"
#include "messages.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> entries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

void put(OutputTarget& target, const std::vector<uint8_t>& bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), target.get());
}

TEST(OutputTarget, TheFileTakesItsNameWhenCommittedWithExactlyWhatWasWritten)
{
    // An older file, shorter or longer than the new one, shows unchanged until the commit and
    // leaves not a byte of its tail; a replaced file keeps its mode.
    const std::vector<uint8_t> written = patterned_bytes(5000);
    for (std::size_t before : {std::size_t{0}, std::size_t{100}, std::size_t{100000}}) {
        SCOPED_TRACE(before);
        ScratchDir folder;
        fs::path path = folder.path() / "out.abs";
        write_file(path, std::vector<uint8_t>(before, 0xEE));
        ::chmod(path.c_str(), 0640);
        linker::Reporter report(nullptr, nullptr);
        OutputTarget target;
        target.open(report, path.string());
        put(target, written);
        std::fflush(target.get());
        EXPECT_EQ(read_file(path), std::vector<uint8_t>(before, 0xEE));
        EXPECT_TRUE(target.commit());
        EXPECT_FALSE(target);
        EXPECT_EQ(read_file(path), written);
        EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.abs"});
    }
}

TEST(OutputTarget, AWithdrawnFileLeavesAnOlderOneAsItWasAndNoTemporary)
{
    // What was written is seen in the temporary until the withdrawal, then nothing of it is
    // left; an older file keeps every byte and its mode.
    for (bool older : {false, true}) {
        SCOPED_TRACE(older);
        ScratchDir folder;
        fs::path path = folder.path() / "out.hex";
        if (older) {
            write_file(path, patterned_bytes(300));
            ::chmod(path.c_str(), 0640);
        }
        linker::Reporter report(nullptr, nullptr);
        OutputTarget target;
        target.open(report, path.string());
        put(target, patterned_bytes(50));
        fs::path staged = target.flush_staged();
        EXPECT_EQ(staged.parent_path(), folder.path());
        EXPECT_EQ(read_file(staged), patterned_bytes(50));
        target.withdraw();
        EXPECT_FALSE(target);
        EXPECT_TRUE(target.flush_staged().empty());
        if (older) {
            EXPECT_EQ(read_file(path), patterned_bytes(300));
            EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
            EXPECT_EQ(folder.entries(), std::vector<std::string>{"out.hex"});
        } else {
            EXPECT_TRUE(folder.entries().empty());
        }
    }
}

TEST(OutputTarget, OnlyANameOpenedForTheRunIsWithdrawn)
{
    // A committed file is the run's result, and a name never opened is no output of the run.
    ScratchDir folder;
    fs::path path = folder.path() / "out.hex";
    linker::Reporter report(nullptr, nullptr);
    OutputTarget committed;
    committed.open(report, path.string());
    put(committed, patterned_bytes(10));
    ASSERT_TRUE(committed.commit());
    committed.withdraw();
    OutputTarget never_opened;
    never_opened.withdraw();
    EXPECT_TRUE(never_opened.commit());
    EXPECT_EQ(read_file(path), patterned_bytes(10));
}

TEST(OutputTarget, AFolderAFileThatMayNotBeWrittenOrAMissingFolderIsErrorTwoWithTheReason)
{
    ScratchDir folder;
    fs::path locked = folder.path() / "locked.hex";
    write_file(locked, {1, 2, 3});
    fs::permissions(locked, fs::perms::owner_read);
    bool root = ::geteuid() == 0;  // root writes where the permissions say no
    const struct {
        fs::path path;
        const char* reason;
    } kCases[] = {
        {folder.path(), "is a folder"},
        {locked, "Permission denied"},
        {folder.path() / "missing" / "x.hex", "No such file or directory"},
    };
    for (const auto& c : kCases) {
        if (c.path == locked && root)
            continue;
        SCOPED_TRACE(c.path.string());
        linker::Reporter report(nullptr, nullptr);
        OutputTarget target;
        EXPECT_THROW(target.open(report, c.path.string()), LinkFatalStop);
        EXPECT_EQ(report.kept_messages(),
                  std::vector<std::string>{"  ERROR 2: Cannot open file '" + c.path.string() +
                                           "': " + c.reason});
        target.withdraw();  // as a stopped run does: what was never opened stays
    }
    EXPECT_EQ(read_file(locked), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(folder.entries(), std::vector<std::string>{"locked.hex"});
}

TEST(OutputTarget, ADeviceIsWrittenDirectlyAndNeverReplaced)
{
    for (bool withdraw : {false, true}) {
        SCOPED_TRACE(withdraw);
        linker::Reporter report(nullptr, nullptr);
        OutputTarget target;
        target.open(report, "/dev/null");
        put(target, patterned_bytes(100));
        EXPECT_TRUE(target.flush_staged().empty());  // nothing staged to look at
        if (withdraw)
            target.withdraw();
        else
            EXPECT_TRUE(target.commit());
        EXPECT_TRUE(fs::is_character_file("/dev/null"));
    }
}

TEST(OutputTarget, ASymbolicLinkLeadsToTheFileThatIsReplaced)
{
    ScratchDir folder;
    fs::create_directory(folder.path() / "real");
    fs::path real = folder.path() / "real" / "out.abs";
    fs::path link = folder.path() / "out.abs";
    write_file(real, patterned_bytes(400));
    fs::create_symlink(real, link);
    linker::Reporter report(nullptr, nullptr);
    OutputTarget target;
    target.open(report, link.string());
    put(target, patterned_bytes(20));
    ASSERT_TRUE(target.commit());
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read_file(real), patterned_bytes(20));
    EXPECT_EQ(entries(folder.path() / "real"), std::vector<std::string>{"out.abs"});
}

}  // namespace
