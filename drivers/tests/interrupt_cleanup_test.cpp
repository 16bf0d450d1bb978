// An interrupt while outputs are being written: the temporaries of the run and the entered
// intermediate files are gone, older outputs stay as they were, and the process ends by the
// signal. Each case runs in a child process, since the signal ends it.
#include "interrupt_cleanup.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "own_folder.h"
#include "scratch_dir.h"
#include "staged_output.h"
#include "temporary_registry.h"

namespace {

// Runs `work` in a child with the drivers' handler installed (after `before`, which sets the
// scene the driver starts in); the child's wait status.
template <typename Work>
int status_of_child(Work work, const std::function<void()>& before = [] {})
{
    pid_t child = ::fork();
    if (child == 0) {
        rlimit no_core{0, 0};  // SIGQUIT ends a process with a core file otherwise
        ::setrlimit(RLIMIT_CORE, &no_core);
        before();
        remove_temporaries_on_interrupt();
        work();
        ::_exit(0);  // reached only when the signal did not end the child
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return status;
}

// Every signal whose default ends the process and that a handler may catch. The faults are
// left to the sanitizers' own handlers where they run, which report them.
std::vector<int> ending_signals()
{
    std::vector<int> signals = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGALRM, SIGUSR1,
                                SIGUSR2, SIGXCPU, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,
                                SIGSTKFLT, SIGABRT, SIGTRAP, SIGSYS, SIGILL, SIGRTMIN, SIGRTMAX};
#if !defined(XA_SANITIZED_PRODUCT)
    signals.insert(signals.end(), {SIGSEGV, SIGBUS, SIGFPE});
#endif
    return signals;
}

TEST(InterruptCleanup, TemporariesAndEnteredFilesGoAndTheSignalEndsTheProcess)
{
    for (int signal_number : ending_signals()) {
        SCOPED_TRACE(signal_number);
        ScratchDir dir;
        dir.write_text("out.obj", "older object");
        dir.write_text("src.i", "preprocessed");
        int status = status_of_child([&] {
            StagedOutput object(dir.path() / "out.obj", StagedOutput::Replace::Exchange);
            StagedOutput listing(dir.path() / "out.lst");
            EnteredTemporary preprocessed((dir.path() / "src.i").string());
            if (!object.open() || !listing.open())
                ::_exit(1);
            std::fputs("half an object", object.file());
            std::fflush(object.file());
            std::raise(signal_number);
        });
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_EQ(dir.entries(), std::vector<std::string>{"out.obj"});
        EXPECT_EQ(dir.read_text("out.obj"), "older object");
    }
}

TEST(InterruptCleanup, OwnFoldersGoWithTheFilesLeftInThem)
{
    // A run's work folder holds files that a tool made without entering them (the compiler's
    // code file, a copy the preprocessor reads): the folder goes with them.
    ScratchDir dir;
    int status = status_of_child([&] {
        OwnFolder work(dir.path(), "velcor-");
        if (!work.made())
            ::_exit(1);
        std::FILE* code = std::fopen((work.path() / "nemrath_x").c_str(), "w");
        std::fputs("code", code);
        std::fclose(code);
        StagedOutput assembly(work.path() / "unit.asm");
        if (!assembly.open())
            ::_exit(1);
        std::raise(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

TEST(InterruptCleanup, FilesNoLongerEnteredStay)
{
    // An output put in place and an intermediate whose entry was left are the user's files.
    ScratchDir dir;
    int status = status_of_child([&] {
        StagedOutput object(dir.path() / "out.obj");
        if (!object.open())
            ::_exit(1);
        std::fputs("whole object", object.file());
        if (object.commit() != StagedOutput::Commit::Done)
            ::_exit(1);
        EnteredTemporary kept((dir.path() / "kept.i").string());
        dir.write_text("kept.i", "kept");
        kept.leave();
        std::raise(SIGINT);
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"kept.i", "out.obj"}));
    EXPECT_EQ(dir.read_text("out.obj"), "whole object");
}

// A recursion that runs out of stack ends the process by SIGSEGV; the handler, on a stack of
// its own, still removes the temporaries first.
TEST(InterruptCleanup, AStackThatRanOutStillLeavesNoTemporaries)
{
#if defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the sanitizers report a stack that ran out themselves";
#endif
    ScratchDir dir;
    int status = status_of_child([&] {
        rlimit small_stack{std::size_t{256} << 10, std::size_t{256} << 10};
        ::setrlimit(RLIMIT_STACK, &small_stack);
        StagedOutput object(dir.path() / "out.obj");
        if (!object.open())
            ::_exit(1);
        std::function<int(int)> deeper = [&](int depth) {
            volatile char frame[512] = {};
            return deeper(depth + 1) + frame[depth % 512];
        };
        ::_exit(deeper(0));
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGSEGV);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

// A write past the limit on the size of files ("ulimit -f") fails with "File too large" rather
// than end the process, so that the tool can say which file it could not write.
TEST(InterruptCleanup, AWritePastTheFileSizeLimitFailsAndLeavesTheProcessRunning)
{
    ScratchDir dir;
    int status = status_of_child([&] {
        rlimit limit{100, 100};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        StagedOutput object(dir.path() / "out.obj");
        if (!object.open())
            ::_exit(1);
        std::string bytes(1000, 'x');
        bool refused = !object.write(bytes) || object.commit() != StagedOutput::Commit::Done;
        ::_exit(refused && object.failure() == "File too large" ? 7 : 1);
    }, [] { std::signal(SIGXFSZ, SIG_DFL); });  // as a shell leaves it
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 7);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{});
}

// A signal that was ignored when the driver started (a run under nohup) stays ignored, and one
// that had a handler keeps it.
TEST(InterruptCleanup, IgnoredAndHandledSignalsKeepWhatTheyHad)
{
    int status = status_of_child(
        [] {
            std::raise(SIGHUP);
            std::raise(SIGUSR1);
        },
        [] {
            std::signal(SIGHUP, SIG_IGN);
            std::signal(SIGUSR1, [](int) { ::_exit(9); });
        });
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 9);
}

// A reader of standard output that went away makes writes fail rather than end the process:
// the driver goes on to its end and says that its messages were lost.
TEST(InterruptCleanup, AClosedPipeFailsTheWriteAndLeavesTheProcessRunning)
{
    int status = status_of_child([] {
        int ends[2];
        if (::pipe(ends) != 0)
            ::_exit(1);
        ::close(ends[0]);
        bool failed = ::write(ends[1], "x", 1) < 0 && errno == EPIPE;
        ::_exit(failed ? 7 : 1);
    });
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 7);
}

}  // namespace
