#include "project_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "scratch_dir.h"

namespace {

namespace fs = std::filesystem;

class ProjectLockTest : public ::testing::Test {
protected:
    ProjectLockTest() { scratch.write_text("demo/demo.prx", "KRXA 300"); }

    std::string project() const { return (scratch / "demo/demo.prx").string(); }
    fs::path lock_file() const { return scratch / "demo/.demo.prx.lock"; }
    ProjectLock::Holder holder_on_disk() const
    {
        return parse_project_lock_text(scratch.read_text("demo/.demo.prx.lock"));
    }

    ScratchDir scratch;
};

TEST(ProjectLockText, NamesTheLockFileAndTheHolder)
{
    EXPECT_EQ(project_lock_path("/p/demo.prx"), "/p/.demo.prx.lock");
    EXPECT_EQ(project_lock_path("demo.prx"), ".demo.prx.lock");

    const ProjectLock::Holder self = parse_project_lock_text(project_lock_text());
    EXPECT_EQ(self.process, long(::getpid()));
    EXPECT_FALSE(self.host.empty());
    EXPECT_EQ(project_holder_text(self), " (process " + std::to_string(::getpid()) + ")");

    const struct {
        const char* text;
        long process;
        const char* host;
        const char* shown;
    } kCases[] = {
        {"4711 elsewhere\n", 4711, "elsewhere", " (process 4711 on elsewhere)"},
        {"4711\n", 4711, "", " (process 4711)"},
        {"", 0, "", ""},              // written by a holder that had not got that far
        {"garbage\n", 0, "", ""},
        {"-3 host\n", 0, "", ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        const ProjectLock::Holder holder = parse_project_lock_text(c.text);
        EXPECT_EQ(holder.process, c.process);
        EXPECT_EQ(holder.host, c.host);
        EXPECT_EQ(project_holder_text(holder), c.shown);
    }
}

// Two IDEs are two holders; one process with two locks shows the same, since each lock is its
// own open file.
TEST_F(ProjectLockTest, OneIdeHoldsAProjectUntilItLetsGo)
{
    ProjectLock first;
    ProjectLock second;
    ASSERT_EQ(first.Acquire(project()), ProjectLock::Outcome::Taken);
    EXPECT_TRUE(fs::exists(lock_file()));
    EXPECT_EQ(holder_on_disk().process, long(::getpid()));
    EXPECT_TRUE(first.Covers((scratch / "demo/./demo.prx").string()));
    EXPECT_FALSE(first.Covers((scratch / "other.prx").string()));

    EXPECT_EQ(second.Acquire(project()), ProjectLock::Outcome::HeldElsewhere);
    EXPECT_FALSE(second.IsHeld());
    EXPECT_FALSE(second.Covers(project()));
    EXPECT_EQ(second.GetHolder().process, long(::getpid()));

    first.Release();
    EXPECT_FALSE(fs::exists(lock_file())) << "the lock file goes with the lock";
    EXPECT_EQ(second.Acquire(project()), ProjectLock::Outcome::Taken);

    // A move hands the lock on; a move over a held lock lets that one go.
    ProjectLock moved(std::move(second));
    EXPECT_TRUE(moved.IsHeld());
    EXPECT_FALSE(second.IsHeld());
    scratch.write_text("other/other.prx", "KRXA 300");
    ASSERT_EQ(first.Acquire((scratch / "other/other.prx").string()), ProjectLock::Outcome::Taken);
    moved = std::move(first);
    EXPECT_FALSE(fs::exists(lock_file()));
    EXPECT_TRUE(fs::exists(scratch / "other/.other.prx.lock"));
}

// An IDE that dies leaves its lock file behind, but the system has dropped its lock: the next
// IDE takes the project over.
TEST_F(ProjectLockTest, TheLockOfAnIdeThatDiedBlocksNothing)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ProjectLock lock;
        const bool taken = lock.Acquire(project()) == ProjectLock::Outcome::Taken;
        ::_exit(taken ? 0 : 1);   // ends without letting go
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(fs::exists(lock_file()));
    EXPECT_EQ(holder_on_disk().process, long(child));

    ProjectLock next;
    EXPECT_EQ(next.Acquire(project()), ProjectLock::Outcome::Taken);
    EXPECT_EQ(holder_on_disk().process, long(::getpid()));
}

// A lock file removed by hand and made again by another IDE belongs to that IDE: the first
// lets go of its own without removing the other's.
TEST_F(ProjectLockTest, LettingGoRemovesOnlyTheHoldersOwnFile)
{
    ProjectLock first;
    ProjectLock second;
    ASSERT_EQ(first.Acquire(project()), ProjectLock::Outcome::Taken);
    fs::remove(lock_file());
    ASSERT_EQ(second.Acquire(project()), ProjectLock::Outcome::Taken);
    first.Release();
    EXPECT_TRUE(fs::exists(lock_file()));
    ProjectLock third;
    EXPECT_EQ(third.Acquire(project()), ProjectLock::Outcome::HeldElsewhere);
}

TEST_F(ProjectLockTest, WhereNoLockCanBeHadTheProjectIsUnguarded)
{
    ProjectLock lock;
    EXPECT_EQ(lock.Acquire((scratch / "missing/demo.prx").string()),
              ProjectLock::Outcome::Unavailable);
    EXPECT_FALSE(lock.IsHeld());

    // A link in the lock file's place is not followed: the file it names keeps its text.
    const std::string victim = scratch.write_text("victim.txt", "keep me");
    fs::create_symlink(victim, lock_file());
    EXPECT_EQ(lock.Acquire(project()), ProjectLock::Outcome::Unavailable);
    EXPECT_EQ(scratch.read_text("victim.txt"), "keep me");
}

}  // namespace
