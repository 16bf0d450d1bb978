// The build-thread runner with the build manager on stand-in tools: one operation at a time,
// the completion once on the main thread before the runner counts as idle, a cooperative Stop
// that never waits, and a runner destroyed while its operation runs.
#include "build_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "fake_main_thread.h"
#include "manager_fixture.h"

namespace {

// Waits until `done` answers true: for a state another thread reaches by itself, such as a
// stand-in tool that has begun its call.
void wait_until(const std::function<bool()>& done)
{
    while (!done())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// True when a library loaded from `folder` is mapped into this process.
bool library_mapped_from(const std::string& folder)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
        if (line.find(folder + "/") != std::string::npos)
            return true;
    return false;
}

using Lines = std::vector<std::string>;

const Lines kCancelLines = {"Cancelled by user...", ""};

class BuildThreadTest : public ::testing::Test, public ManagerFixture {
protected:
    BuildThreadTest() { fixture.AddSource("main.c"); }

    CBuildThread::Factory Factory()
    {
        return [this](std::mutex& lock) -> std::unique_ptr<CBuildManagerBase> {
            runner_lock = &lock;
            return std::make_unique<CBuildManager>(
                fixture.project, BuildEnvironment{fixture.tools.Path(), fixture.lib_dirs},
                fixture.output, fixture.prompt, lock);
        };
    }

    // As a command starts an operation: a fresh manager given the project.
    bool StartBuild(CBuildThread& runner)
    {
        if (!runner.ReleaseTarget())
            return false;
        runner.GetTarget()->SetProject(&fixture.project);
        return runner.StartBuild(Completion());
    }

    // Counts its runs and checks that each is on the main thread while the runner still
    // counts as running.
    CBuildThread::Completion Completion()
    {
        return [this] {
            ++completions;
            EXPECT_EQ(std::this_thread::get_id(), main_thread);
            if (current) {
                EXPECT_TRUE(current->IsRunning());
            }
        };
    }

    // Waits until the tool has begun its call number `count`.
    void WaitForCall(const char* tool, std::size_t count = 1)
    {
        wait_until([&] { return fixture.tools.CallsOf(tool).size() >= count; });
    }

    void RunUntilIdle(CBuildThread& runner)
    {
        main.RunUntil([&] { return !runner.IsRunning(); });
    }

    Lines LastLines(std::size_t count) const
    {
        const Lines lines = fixture.Lines();
        return Lines(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())),
                     lines.end());
    }

    FakeMainThread main;
    std::thread::id main_thread = std::this_thread::get_id();
    std::mutex* runner_lock = nullptr;
    CBuildThread* current = nullptr;
    int completions = 0;
};

TEST_F(BuildThreadTest, RunsTheOperationThenItsCompletionOnTheMainThread)
{
    CBuildThread runner(Factory(), main.Queue());
    current = &runner;
    EXPECT_EQ(runner.GetResult(), -1);
    ASSERT_TRUE(StartBuild(runner));
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_FALSE(runner.ReleaseTarget());

    RunUntilIdle(runner);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.GetResult(), 0);
    EXPECT_EQ(fixture.Lines(), (Lines{"main.c...", "Linking...", "",
                                      "demo.abs - 0 error(s), 0 warning(s).", ""}));
    // The manager went with its operation: a start needs a new one.
    EXPECT_FALSE(runner.StartBuild(Completion()));
    EXPECT_TRUE(StartBuild(runner));
    RunUntilIdle(runner);
    EXPECT_EQ(completions, 2);
}

// The completion may act on the runner: its manager is gone, so a Stop finds nothing to stop.
TEST_F(BuildThreadTest, StopFromTheCompletionDoesNothing)
{
    CBuildThread runner(Factory(), main.Queue());
    runner.GetTarget()->SetProject(&fixture.project);
    ASSERT_TRUE(runner.StartBuild([&] { runner.Stop(); }));
    RunUntilIdle(runner);
    EXPECT_EQ(runner.GetResult(), 0);
    const Lines lines = fixture.Lines();
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Cancelled by user..."), 0);
}

TEST_F(BuildThreadTest, StartWithoutATargetIsRefused)
{
    CBuildThread runner(Factory(), main.Queue());
    EXPECT_FALSE(runner.StartBuild(Completion()));
    EXPECT_FALSE(runner.StartClean(Completion()));
    EXPECT_FALSE(runner.IsRunning());
    runner.Stop();
    EXPECT_TRUE(fixture.Lines().empty());
}

TEST_F(BuildThreadTest, SecondStartIsRefusedAndTheFirstGoesOn)
{
    const std::string release = fixture.InProject("release");
    fixture.tools.Script("warbeck 1 wait-release " + release);
    CBuildThread runner(Factory(), main.Queue());
    current = &runner;
    ASSERT_TRUE(StartBuild(runner));
    WaitForCall("warbeck");

    EXPECT_FALSE(StartBuild(runner));
    EXPECT_FALSE(runner.StartBuild(Completion()));
    EXPECT_FALSE(runner.StartRebuild(Completion()));
    EXPECT_FALSE(runner.StartClean(Completion()));
    EXPECT_FALSE(runner.StartCompile(Completion()));
    write_file(release, "");
    RunUntilIdle(runner);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.GetResult(), 0);
    EXPECT_EQ(fixture.Lines(), (Lines{"main.c...", "Linking...", "",
                                      "demo.abs - 0 error(s), 0 warning(s).", ""}));
}

// Clean takes the build lock like the other operations and counts as running until its
// completion has run.
TEST_F(BuildThreadTest, CleanCountsAsRunning)
{
    CBuildThread runner(Factory(), main.Queue());
    current = &runner;
    runner.GetTarget()->SetProject(&fixture.project);
    ASSERT_NE(runner_lock, nullptr);
    {
        std::lock_guard held(*runner_lock);
        ASSERT_TRUE(runner.StartClean(Completion()));
        EXPECT_TRUE(runner.IsRunning());
        EXPECT_FALSE(StartBuild(runner));
        main.RunQueued();
        EXPECT_TRUE(runner.IsRunning());
        EXPECT_TRUE(fixture.Lines().empty());
    }
    RunUntilIdle(runner);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fixture.Lines(),
              summary_lines("Intermediate files and output files have been deleted."));
}

// The compiler polls its progress callback and stops; nothing follows the stop's lines, no
// tool library stays loaded, and the next Build's manager starts its totals at 0.
TEST_F(BuildThreadTest, StopDuringAPollingCompiler)
{
    fixture.tools.Script("nemrath 1 wait-cancel");
    CBuildThread runner(Factory(), main.Queue());
    current = &runner;
    ASSERT_TRUE(StartBuild(runner));
    WaitForCall("nemrath");

    runner.Stop();
    EXPECT_TRUE(runner.IsStopping());
    EXPECT_EQ(fixture.Lines().back(), "");
    RunUntilIdle(runner);

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(runner.GetResult(), -1);
    EXPECT_FALSE(runner.IsStopping());
    EXPECT_EQ(fixture.Lines(), (Lines{"main.c...", "Cancelled by user...", ""}));
    EXPECT_FALSE(library_mapped_from(fixture.tools.Path().string()));
    EXPECT_FALSE(file_exists(fixture.InOutput("main.asm")));

    ASSERT_TRUE(StartBuild(runner));
    RunUntilIdle(runner);
    EXPECT_EQ(LastLines(3), summary_lines("demo.abs - 0 error(s), 0 warning(s)."));
    EXPECT_EQ(completions, 2);
}

// The linker never polls: Stop returns at once, and the runner counts as running until the
// linker's call has ended and the completion has run.
TEST_F(BuildThreadTest, StopDuringALinkerThatNeverPolls)
{
    const std::string release = fixture.InProject("release");
    fixture.tools.Script("warbeck 1 wait-release " + release);
    CBuildThread runner(Factory(), main.Queue());
    current = &runner;
    ASSERT_TRUE(StartBuild(runner));
    WaitForCall("warbeck");

    runner.Stop();
    main.RunQueued();
    EXPECT_TRUE(runner.IsRunning());
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(LastLines(2), kCancelLines);

    write_file(release, "");
    RunUntilIdle(runner);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(fixture.Lines(), (Lines{"main.c...", "Linking...", "Cancelled by user...", ""}));
    EXPECT_FALSE(library_mapped_from(fixture.tools.Path().string()));
}

// The destructor stops the operation, waits for its worker and runs the completion itself; the
// completions the worker queued for a runner that is gone do nothing.
TEST_F(BuildThreadTest, RunnerDestroyedMidOperationStopsAndJoins)
{
    fixture.tools.Script("nemrath * wait-cancel");
    std::size_t compiler_calls = 0;
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const std::size_t mark = fixture.Lines().size();
        completions = 0;
        {
            CBuildThread runner(Factory(), main.Queue());
            ASSERT_TRUE(StartBuild(runner));
            // Every other round the stop finds the compiler in its call; otherwise anywhere.
            if (round % 2)
                WaitForCall("nemrath", ++compiler_calls);
        }
        compiler_calls = fixture.tools.CallsOf("nemrath").size();
        main.RunQueued();
        EXPECT_EQ(completions, 1);
        const Lines lines = LinesFrom(mark);
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(Lines(lines.end() - 2, lines.end()), kCancelLines);
        EXPECT_EQ(std::count(lines.begin(), lines.end(), "Cancelled by user..."), 1);
    }
    EXPECT_FALSE(library_mapped_from(fixture.tools.Path().string()));
}

}  // namespace
