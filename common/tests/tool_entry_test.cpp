// No exception leaves an entry: a fatal stop, memory running out and an unforeseen fault all
// end in a result, with the counters written back and the run's early-end handling done; an
// entry called with an argument vector ends in its tool's failure result.
#include "kernel/tool_entry.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <new>
#include <stdexcept>
#include <string>
#include <string_view>

#include "host_capture.h"

namespace {

struct Record {
    MsgOutCallback msg_out = capture_msg_out;
    int throws = 0;  // 0 none, 1 a fatal stop, 2 bad_alloc, 3 a runtime_error, 4 an int
};

// A run as a tool would build it. Its early end throws, as closing a run may; the wrapper
// must drop that.
struct TestRun {
    explicit TestRun(const Record& given)
        : report({given.msg_out, nullptr}, "T"), record(given)
    {
    }

    kernel::EarlyEnd early_end()
    {
        return {.out_of_memory =
                    [this] { report.report({MSG_FATAL, -1, nullptr, -1, "Not enough memory"}); },
                .internal_fault = {},
                .after_early_end = [] { throw kernel::FatalStop{}; }};
    }

    kernel::Reporter report;
    Record record;
};

void work(TestRun& run)
{
    run.report.report({MSG_WARNING, 1, nullptr, 1, "a warning first"});
    switch (run.record.throws) {
    case 1: run.report.fatal({MSG_FATAL, 5, nullptr, 2, "fatal"});
    case 2: throw std::bad_alloc();
    case 3: throw std::runtime_error("unforeseen");
    case 4: throw 4;
    default: break;
    }
}

TEST(ToolEntry, EveryEndGivesAResultAndTheCounters)
{
    const struct {
        const char* name;
        int throws;
        ExitCode result;
        unsigned errors;
        std::vector<MsgType> kinds;
    } cases[] = {
        {"runs to its end", 0, EXIT_WARNINGS, 0, {MSG_WARNING}},
        {"fatal stop", 1, EXIT_FATAL, 1, {MSG_WARNING, MSG_FATAL}},
        {"memory runs out", 2, EXIT_FATAL, 1, {MSG_WARNING, MSG_FATAL}},
        {"unforeseen fault", 3, EXIT_FATAL, 1, {MSG_WARNING, MSG_INTERNAL}},
        {"a thrown non-exception", 4, EXIT_FATAL, 1, {MSG_WARNING, MSG_INTERNAL}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HostCapture host;
        Record record;
        record.throws = c.throws;
        unsigned errors = 99;
        unsigned warnings = 99;
        EXPECT_EQ(kernel::run_entry<TestRun>(record, &errors, &warnings, work), c.result);
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(warnings, 1u);
        std::vector<MsgType> kinds;
        for (const CapturedMessage& m : host.messages)
            kinds.push_back(m.kind);
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST(ToolEntry, EarlyEndRunsOnlyAfterAnEarlyEnd)
{
    HostCapture host;
    kernel::Reporter report({capture_msg_out, nullptr}, "T");
    int closed = 0;
    kernel::EarlyEnd end;
    end.after_early_end = [&closed] { ++closed; };
    EXPECT_TRUE(kernel::guarded_run(report, [] {}, end));
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(kernel::guarded_run(report, [&report] { report.end_run(); }, end));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(host.messages.empty());  // end_run reports nothing
}

TEST(ToolEntry, DefaultInternalMessage)
{
    HostCapture host;
    kernel::Reporter report({capture_msg_out, nullptr}, "T");
    EXPECT_FALSE(kernel::guarded_run(report, [] { throw std::bad_alloc(); }));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0], (CapturedMessage{MSG_INTERNAL, "T", 0, "(null)", -1,
                                                 "Internal error"}));
    EXPECT_EQ(report.result(), EXIT_FATAL);
}

struct UnbuildableRun {
    explicit UnbuildableRun(const Record&) : report({}, "T") { throw std::bad_alloc(); }
    kernel::Reporter report;
};

void no_work(UnbuildableRun&) {}

TEST(ToolEntry, ARunThatCannotBeBuiltGivesItsResultAndZeroCounters)
{
    unsigned errors = 99;
    unsigned warnings = 99;
    EXPECT_EQ(kernel::run_entry<UnbuildableRun>(Record{}, &errors, &warnings, no_work,
                                                EXIT_ERRORS),
              EXIT_ERRORS);
    EXPECT_EQ(errors, 0u);
    EXPECT_EQ(warnings, 0u);
}

#if !defined(XA_SANITIZED_PRODUCT)

// The address space the process holds now, in bytes.
std::size_t address_space_in_use()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with("VmSize:"))
            return std::stoul(line.substr(7)) * 1024;
    return 0;
}

// Recurses `depth` frames of about a kilobyte each; the depth reached.
[[gnu::noinline]] int recurse(int depth)
{
    volatile char frame[1000];
    frame[0] = static_cast<char>(depth);
    return depth == 0 ? frame[0] : 1 + recurse(depth - 1) + (frame[0] & 0);
}

// Runs `test` in a child whose address space may grow by `room` bytes beyond what it holds
// and whose own stack by 1 MiB at most; the child's exit code, or 128 plus the signal that
// ended it.
int in_a_narrow_child(std::size_t room, const std::function<bool()>& test)
{
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        rlimit stack{std::size_t{1} << 20, RLIM_INFINITY};
        rlimit space{address_space_in_use() + room, RLIM_INFINITY};
        if (::setrlimit(RLIMIT_STACK, &stack) != 0 || ::setrlimit(RLIMIT_AS, &space) != 0)
            ::_exit(3);
        ::_exit(test() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Under an address-space limit ("ulimit -v") the full tool stack cannot be reserved: a smaller
// one serves, and work that goes deeper than the caller's own stack allows still runs.
TEST(ToolEntry, AStackOfTheCallsOwnIsHadUnderALimitedAddressSpace)
{
    int code = in_a_narrow_child(std::size_t{80} << 20, [] {
        int depth = 0;
        bool ran = kernel::run_on_tool_stack([&depth] { depth = recurse(4000); });
        return ran && depth == 4000;
    });
    EXPECT_EQ(code, 0);
}

// When not even the least tool stack can be had, the work does not run on the caller's stack,
// which it could overflow: the run ends as one that ran out of memory, with the tool's
// message, and an argument-vector entry with its failure result.
TEST(ToolEntry, WithoutAStackOfItsOwnTheRunEndsOutOfMemory)
{
    int code = in_a_narrow_child(std::size_t{4} << 20, [] {
        HostCapture host;
        bool worked = false;
        unsigned errors = 99;
        unsigned warnings = 99;
        int result = kernel::run_entry<TestRun>(Record{}, &errors, &warnings,
                                                [&worked](TestRun&) { worked = true; });
        bool told = result == EXIT_FATAL && !worked && errors == 1 && warnings == 0 &&
                    host.messages.size() == 1 && host.messages[0].text == "Not enough memory";
        char* argv[] = {nullptr};
        int failures = 0;
        int answer = kernel::run_argument_entry(
            0, argv, [&worked](int, char**) { worked = true; return 0; }, -7,
            [&failures] { ++failures; });
        return told && answer == -7 && failures == 1 && !worked;
    });
    EXPECT_EQ(code, 0);
}

#endif

// The work of an argument-vector entry: answers the argument count, or throws what the first
// argument names.
int count_arguments(int argc, char** argv)
{
    std::string_view first = argc > 0 ? argv[0] : "";
    if (first == "bad_alloc")
        throw std::bad_alloc();
    if (first == "fault")
        throw std::logic_error("unforeseen");
    if (first == "int")
        throw 4;
    return argc;
}

TEST(ToolEntry, ArgumentEntryAnswersTheWorkOrItsFailureResult)
{
    const struct { std::string first; int result; int told; } cases[] = {
        {"runs", 2, 0},
        {"bad_alloc", -7, 1},
        {"fault", -7, 1},
        {"int", -7, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        std::string first = c.first, second = "x";
        char* argv[] = {first.data(), second.data(), nullptr};
        int told = 0;
        EXPECT_EQ(kernel::run_argument_entry(2, argv, count_arguments, -7, [&told] { ++told; }),
                  c.result);
        EXPECT_EQ(told, c.told);
    }
}

TEST(ToolEntry, ArgumentEntryDropsWhatItsFailureReportThrows)
{
    char* argv[] = {nullptr};
    auto failing = [](int, char**) -> int { throw std::runtime_error("work"); };
    EXPECT_EQ(kernel::run_argument_entry(0, argv, failing, 3,
                                         [] { throw std::runtime_error("report"); }),
              3);
    EXPECT_EQ(kernel::run_argument_entry(0, argv, failing, 5), 5);
}

}  // namespace
