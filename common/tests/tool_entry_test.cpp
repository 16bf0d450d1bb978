// No exception leaves an entry: a fatal stop, memory running out and an unforeseen fault all
// end in a result, with the counters written back and the run's early-end handling done; an
// entry called with an argument vector ends in its tool's failure result.
#include "kernel/tool_entry.h"

#include <gtest/gtest.h>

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
