// The IDE's callbacks as the tools call them: lines reach the calling thread's operation,
// names are shown against its project directory without touching the working directory, the
// cancel flag is answered, and many threads at once lose no line.
#include "host_callbacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "build_operation.h"
#include "collected_output.h"
#include "scratch_dir.h"

namespace {

// Calls msg_out the way a tool does. It takes non-const pointers, so the literals are copied into
// strings that live until it returns; a null file is passed on as null, not as an empty name.
int call_msg_out(MsgType kind, const char* tool, int number, const char* file, long line,
                 const char* text)
{
    std::string tool_copy = tool, file_copy = file ? file : "", text_copy = text;
    return msg_out(kind, tool_copy.data(), number, file ? file_copy.data() : nullptr, line,
                   text_copy.data());
}

TEST(HostCallbacks, MessageLineGoesToTheRunningOperation)
{
    CollectedOutput output;
    BuildOperation operation("/p", output);
    // msg_out has no parameter for the operation; it finds it through this scope, which must
    // therefore be open on the thread that makes the call.
    RunningOperationScope scope(operation);
    EXPECT_EQ(call_msg_out(MSG_ERROR, "C", 123, "/p/src/main.c", 17, "x"), 0);
    std::vector<OutputLine> lines = output.GetLines();
    ASSERT_EQ(lines.size(), 1u);
    // The shown text drops the project directory "/p/", while File below keeps the full path.
    EXPECT_EQ(lines[0].Text, "ERROR(C:123):src/main.c(17):x");
    EXPECT_EQ(lines[0].File, "/p/src/main.c");
    EXPECT_EQ(lines[0].Line, 17);
}

// The message callback once made the project directory the process's working directory, from
// the worker thread, under the feet of every other thread.
TEST(HostCallbacks, MessageLeavesTheWorkingDirectoryAlone)
{
    const std::filesystem::path before = std::filesystem::current_path();
    // The project has to be a real folder: changing into one that doesn't exist would fail, and
    // the test would pass without proving anything.
    const ScratchDir project_folder;
    const std::filesystem::path& project = project_folder.path();
    CollectedOutput output;
    BuildOperation operation(project.string(), output);
    RunningOperationScope scope(operation);
    call_msg_out(MSG_WARNING, "A", 1, (project / "a.asm").c_str(), 3, "x");
    EXPECT_EQ(std::filesystem::current_path(), before);
    ASSERT_EQ(output.GetLines().size(), 1u);
    EXPECT_EQ(output.GetLines()[0].Text, "WARNING(A:1):a.asm(3):x");
}

// With no scope open, both callbacks must cope with a null current operation and answer 0.
TEST(HostCallbacks, WithoutAnOperationNothingIsAddedOrCancelled)
{
    EXPECT_EQ(RunningOperationScope::Current(), nullptr);
    EXPECT_EQ(call_msg_out(MSG_ERROR, "C", 1, nullptr, 1, "x"), 0);
    EXPECT_EQ(IsCancelled(nullptr, 0, 0, 0, 0, 0, 0), 0);
}

TEST(HostCallbacks, IsCancelledAnswersTheOperationsFlag)
{
    CollectedOutput output;
    BuildOperation operation("/p", output);
    RunningOperationScope scope(operation);
    EXPECT_EQ(IsCancelled(nullptr, 55, 1, 0, 0, 0, 10), 0);
    // The join makes sure the flag is set before the next question is asked.
    std::thread([&operation] { operation.Cancel(); }).join();   // Stop comes from another thread
    EXPECT_EQ(IsCancelled(nullptr, 110, 1, 0, 0, 0, 20), 1);
}

// An inner scope hides the outer one and gives it back when it ends. The shown names prove which
// operation was used, as "/q/b.c" is shortened only against "/q".
TEST(HostCallbacks, ScopesNestAndEndWithTheirOperation)
{
    CollectedOutput first_output, second_output;
    BuildOperation first("/p", first_output), second("/q", second_output);
    {
        RunningOperationScope outer(first);
        {
            RunningOperationScope inner(second);
            call_msg_out(MSG_ERROR, "C", 1, "/q/b.c", 1, "x");
        }
        call_msg_out(MSG_ERROR, "C", 1, "/p/a.c", 1, "x");
    }
    EXPECT_EQ(RunningOperationScope::Current(), nullptr);
    ASSERT_EQ(second_output.GetLines().size(), 1u);
    EXPECT_EQ(second_output.GetLines()[0].Text, "ERROR(C:1):b.c(1):x");
    ASSERT_EQ(first_output.GetLines().size(), 1u);
    EXPECT_EQ(first_output.GetLines()[0].Text, "ERROR(C:1):a.c(1):x");
}

TEST(HostCallbacks, ManyThreadsAtOnceLoseNoLine)
{
    constexpr int kThreads = 64;
    constexpr int kLinesEach = 50;
    CollectedOutput output;
    BuildOperation operation("/p", output);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&operation, t] {
            // The current operation belongs to a thread, so each worker opens its own scope on the
            // shared operation.
            RunningOperationScope scope(operation);
            for (int i = 1; i <= kLinesEach; ++i)
                call_msg_out(MSG_WARNING, "C", t + 1, "/p/src/main.c", i, "x");
        });
    for (std::thread& thread : threads)
        thread.join();

    // Thread number and line number make each text unique, 64 * 50 = 3200 in all. The total alone
    // would miss one line lost and another doubled; the set shows that.
    std::set<std::string> distinct;
    for (const OutputLine& line : output.GetLines())
        distinct.insert(line.Text);
    EXPECT_EQ(output.GetLines().size(), std::size_t{kThreads * kLinesEach});
    EXPECT_EQ(distinct.size(), std::size_t{kThreads * kLinesEach});
    // The highest thread and line numbers, t + 1 = 64 and i = 50, checked for their exact text.
    EXPECT_TRUE(distinct.count("WARNING(C:64):src/main.c(50):x"));
}

}  // namespace
