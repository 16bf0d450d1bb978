// The reporter forwards what a tool reports to the host exactly (kind, tag, number, file,
// line, text), counts by kind, and works out the result by the rules every tool follows.
#include "kernel/reporter.h"

#include <gtest/gtest.h>

#include "host_capture.h"

namespace {

using kernel::Message;
using kernel::Reporter;

// Checks the path from a tool's report through the Reporter to the host callbacks, and the exit
// code worked out at the end. Tests that look at the traffic declare a HostCapture first and build
// the reporter here, then read the captured messages and progress calls. Tests that need only
// counts or results pass empty callbacks instead. Counting happens in the reporter, so it works
// the same with or without a host. The rules argument sets which exit code a fatal end gives.
Reporter capturing_reporter(const char* tag, kernel::ResultRules rules = {})
{
    return Reporter({capture_msg_out, capture_update}, tag, rules);
}

TEST(Reporter, ForwardsEveryFieldOfAMessage)
{
    HostCapture host;
    Reporter report = capturing_reporter("A");
    std::string file = "src.asm";
    report.report({MSG_WARNING, 402, &file, 17, "Range of operation has no effect"});
    // The -1 number, null file and -1 line go through unchanged; the capture shows a null file as
    // "(null)".
    report.send({MSG_ERROR, -1, nullptr, -1, "not counted"});
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], (CapturedMessage{MSG_WARNING, "A", 402, "src.asm", 17,
                                                 "Range of operation has no effect"}));
    EXPECT_EQ(host.messages[1], (CapturedMessage{MSG_ERROR, "A", -1, "(null)", -1, "not counted"}));
    EXPECT_EQ(report.warnings(), 1u);
    EXPECT_EQ(report.errors(), 0u);  // send never counts
}

TEST(Reporter, SilentHostGetsNothingAndAnswersZero)
{
    Reporter report({}, "O");
    report.report({MSG_ERROR, 2, nullptr, 1, "Syntax error"});
    EXPECT_EQ(report.progress(nullptr, 55, 1), 0);
    EXPECT_FALSE(report.progress_stops(nullptr, 55, 1));
    // The error was counted although no host received it, so the result still reports it.
    EXPECT_EQ(report.result(), EXIT_ERRORS);
}

// A fatal end outranks a stop, and a stop outranks the counted warnings. The fatal code comes from
// the rules, so the same fatal message gives EXIT_FATAL for one tool and EXIT_ERRORS for another.
TEST(Reporter, ResultFollowsTheCountsTheFatalEndAndTheStop)
{
    const struct {
        const char* name;
        MsgType kind;      // the one message reported; MSG_PLAIN for none
        bool stopped;
        ExitCode fatal_result;
        ExitCode expected;
    } cases[] = {
        {"no message", MSG_PLAIN, false, EXIT_FATAL, EXIT_CLEAN},
        {"a warning", MSG_WARNING, false, EXIT_FATAL, EXIT_WARNINGS},
        {"an error", MSG_ERROR, false, EXIT_FATAL, EXIT_ERRORS},
        {"a fatal message", MSG_FATAL, false, EXIT_FATAL, EXIT_FATAL},
        {"an internal message", MSG_INTERNAL, false, EXIT_FATAL, EXIT_FATAL},
        {"a fatal message of a librarian", MSG_FATAL, false, EXIT_ERRORS, EXIT_ERRORS},
        {"a stop after a warning", MSG_WARNING, true, EXIT_FATAL, EXIT_STOPPED},
        // The last progress call of a failed run may answer "stop"; it stays a failure.
        {"a stop after a fatal message", MSG_FATAL, true, EXIT_FATAL, EXIT_FATAL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Reporter report({}, "C", {c.fatal_result});
        // MSG_PLAIN only marks the row without a message here; it is never reported.
        if (c.kind != MSG_PLAIN)
            report.report({c.kind, 1, nullptr, 1, "text"});
        if (c.stopped)
            report.set_stopped();
        EXPECT_EQ(report.result(), c.expected);
    }
}

TEST(Reporter, FatalReportsCountsAndThrows)
{
    HostCapture host;
    Reporter report = capturing_reporter("C");
    std::string file = "main.c";
    EXPECT_THROW(report.fatal({MSG_ERROR, 528, &file, 9, "User break"}), kernel::FatalStop);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MSG_FATAL);  // whatever kind the caller passed
    // A fatal message counts as an error too, and it is counted and delivered before the exception
    // leaves, so the catcher can still ask for the result.
    EXPECT_EQ(report.errors(), 1u);
    EXPECT_EQ(report.result(), EXIT_FATAL);
}

TEST(Reporter, EndRunThrowsWithoutAMessage)
{
    HostCapture host;
    Reporter report = capturing_reporter("HEBROM", {EXIT_ERRORS});
    EXPECT_THROW(report.end_run(), kernel::FatalStop);
    EXPECT_TRUE(host.messages.empty());
    // Nothing was reported, yet the run does not count as clean: end_run itself marks a fatal end,
    // and the rules passed above turn that into EXIT_ERRORS.
    EXPECT_EQ(report.result(), EXIT_ERRORS);
}

TEST(Reporter, ProgressPassesTheCountersAndTheAnswer)
{
    HostCapture host;
    host.answer = [](const CapturedProgress& p) { return p.line == 110 ? 1 : 0; };
    Reporter report = capturing_reporter("A");
    report.report({MSG_ERROR, 7, nullptr, 3, "Expression is not defined"});
    report.report({MSG_WARNING, 400, nullptr, 4, "Data bigger than byte"});
    std::string file = "src.asm";
    EXPECT_FALSE(report.progress_stops(&file, 55, 1));
    EXPECT_EQ(report.progress(nullptr, 110, 2), 1);
    EXPECT_FALSE(report.stopped());  // a plain progress call only returns the answer
    // The same answer from the host now has an effect: progress_stops records the stop, which
    // progress did not.
    EXPECT_TRUE(report.progress_stops(nullptr, 110, 2));
    // One error was counted before, so this also shows that a stop outranks errors.
    EXPECT_EQ(report.result(), EXIT_STOPPED);
    ASSERT_EQ(host.progress.size(), 3u);
    const CapturedProgress& first = host.progress[0];
    EXPECT_EQ(first.file, "src.asm");
    EXPECT_EQ(first.line, 55);
    EXPECT_EQ(first.pass, 1);
    EXPECT_EQ(first.fatal_flag, -1);
    // The counters come from the reporter, not from the caller: one error and one warning were
    // reported before the first progress call.
    EXPECT_EQ(first.errors, 1);
    EXPECT_EQ(first.warnings, 1);
    EXPECT_EQ(first.percent, -1);
}

TEST(Reporter, LimitsAreReachedAtTheirCount)
{
    Reporter report({}, "C");
    // The first limit is for errors, the second for warnings. With 2, one error is still below the
    // limit and the second reaches it.
    report.set_limits(2, 0);
    report.report({MSG_ERROR, 1, nullptr, 1, "e"});
    EXPECT_FALSE(report.error_limit_reached());
    report.report({MSG_ERROR, 1, nullptr, 2, "e"});
    EXPECT_TRUE(report.error_limit_reached());
    for (int i = 0; i < 100; ++i)
        report.report({MSG_WARNING, 400, nullptr, i, "w"});
    EXPECT_FALSE(report.warning_limit_reached());  // 0: no limit
}

TEST(Reporter, WritesTheCountersToTheHostsWords)
{
    Reporter report({}, "L");
    report.count_error();
    report.count_warning();
    report.count_warning();
    // Starting at 99 makes a word that was not written show up as a wrong count.
    unsigned errors = 99;
    unsigned warnings = 99;
    report.write_counts(&errors, &warnings);
    EXPECT_EQ(errors, 1u);
    EXPECT_EQ(warnings, 2u);
    report.write_counts(nullptr, nullptr);  // a host may pass no words
}

}  // namespace
