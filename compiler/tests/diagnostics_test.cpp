// The reporter's filters, counts and limits, on a run without a source.
#include <gtest/gtest.h>

#include <stdexcept>

#include "compile_fixture.h"
#include "kernel/tool_entry.h"
#include "memory/tracked_heap.h"

namespace {

class Diagnostics : public ::testing::Test {
protected:
    Diagnostics() : run(fixture.record()) { run.current_file_name = "a.c"; }

    CompileFixture fixture;
    CompileRun run;
};

TEST_F(Diagnostics, InternalErrorAfterAnErrorIsDropped)
{
    report_diagnostic(run, 605, DiagnosticKind::kInternal, MessageArgs::place(686));
    report_diagnostic(run, 102, DiagnosticKind::kError);
    report_diagnostic(run, 605, DiagnosticKind::kInternal, MessageArgs::place(1));
    ASSERT_EQ(fixture.host.messages.size(), 2u);
    EXPECT_EQ(fixture.host.messages[0].kind, MSG_INTERNAL);
    EXPECT_EQ(fixture.host.messages[0].text, " on 686");
    EXPECT_EQ(run.report.errors(), 2u);
    EXPECT_EQ(run.report.result(), EXIT_ERRORS);   // an internal error does not stop the compile
}

// An exception nothing caught on its way to the entry is reported with the place of the
// source being compiled, so that the user can find (and work around) the construct.
TEST_F(Diagnostics, UnforeseenFaultNamesTheSourcePlace)
{
    run.source.lines.physical = 7;
    bool finished = kernel::guarded_run(run.report, [] { throw std::logic_error("unforeseen"); }, run.early_end());
    EXPECT_FALSE(finished);
    ASSERT_FALSE(fixture.host.messages.empty());
    const CapturedMessage& m = fixture.host.messages[0];
    EXPECT_EQ(m.kind, MSG_INTERNAL);
    EXPECT_EQ(m.number, 0);
    EXPECT_EQ(m.file, "a.c");
    EXPECT_EQ(m.line, 7);
    EXPECT_EQ(m.text, "Internal error");
    EXPECT_EQ(run.report.result(), EXIT_FATAL);
}

TEST_F(Diagnostics, OwnDeclarationsAreNeverReportedUnused)
{
    report_diagnostic(run, 1, DiagnosticKind::kWarning, {"variable", "this"});
    report_diagnostic(run, 1, DiagnosticKind::kWarning, {"variable", "x"});
    EXPECT_EQ(fixture.host.numbers(), std::vector<int>{1});
}

TEST_F(Diagnostics, FatalIsSentAsAnErrorAndStops)
{
    EXPECT_THROW(report_diagnostic(run, 503, DiagnosticKind::kFatal), kernel::FatalStop);
    ASSERT_EQ(fixture.host.messages.size(), 1u);
    EXPECT_EQ(fixture.host.messages[0].kind, MSG_ERROR);
    EXPECT_EQ(fixture.host.messages[0].file, "a.c");
    EXPECT_TRUE(run.diagnostics.fatal_sent);
}

TEST_F(Diagnostics, MissingArgumentGivesTheEmptyBufferText)
{
    report_diagnostic(run, 312, DiagnosticKind::kError);
    EXPECT_EQ(fixture.host.messages.at(0).text, " internal - empty buffer !");
}

TEST_F(Diagnostics, ZeroSizeAllocationIsFatal)
{
    EXPECT_THROW(tracked_calloc(run, 1, 0), kernel::FatalStop);
    EXPECT_EQ(fixture.host.numbers(), std::vector<int>{505});
}

TEST_F(Diagnostics, OverflowingAllocationIsFatal)
{
    EXPECT_THROW(tracked_calloc(run, SIZE_MAX / 2, 4), kernel::FatalStop);
    EXPECT_EQ(fixture.host.numbers(), std::vector<int>{507});
}

// Before the first line has named the file, an error of the source's text means that it
// begins with a directive the preprocessor would have taken; memory running out there (the
// scan's first allocations under a tight limit) is still said as itself.
TEST_F(Diagnostics, MemoryRunningOutBeforeTheFileIsNamedKeepsItsOwnMessage)
{
    const struct {
        int number;
        const char* text;
    } kCases[] = {
        {msg::kNoMoreMemory, "fatal - no more memory for allocation"},
        {msg::kInvalidPreprocessedFile,
         "Preprocessing was not performed!You are using preprocessor directives, but option "
         "\"Run preprocessor\" is not checked!"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.number);
        CompileFixture scanning;
        CompileRun early(scanning.record());
        early.diagnostics.scanning = true;
        EXPECT_THROW(report_diagnostic(early, c.number, DiagnosticKind::kFatal),
                     kernel::FatalStop);
        ASSERT_EQ(scanning.host.messages.size(), 1u);
        EXPECT_EQ(scanning.host.messages[0].number, c.number);
        EXPECT_EQ(scanning.host.messages[0].text, c.text);
        EXPECT_EQ(early.report.errors(), 1u);
    }
}

// Once the error limit mutes the run, a fatal check sends nothing but must still stop it,
// or the check that found the end of the input inside a comment would read on forever.
TEST_F(Diagnostics, MutedRunStillStopsAtAFatalCheck)
{
    run.params.maxErrors = 0;
    report_diagnostic(run, 102, DiagnosticKind::kError);
    EXPECT_TRUE(run.diagnostics.muted);
    EXPECT_THROW(report_diagnostic(run, 503, DiagnosticKind::kFatal), kernel::FatalStop);
    EXPECT_EQ(fixture.host.numbers(), std::vector<int>{102});
}

TEST(TrackedHeap, FreesCopiesAndReportsMisuse)
{
    CompileFixture fixture;
    CompileRun run(fixture.record());
    run.current_file_name = "a.c";
    char* copy = tracked_strdup(run, std::string(20000, 'x'));
    EXPECT_EQ(std::string(copy).size(), 20000u);
    auto* block = static_cast<int*>(tracked_calloc(run, 4, sizeof(int)));
    EXPECT_EQ(block[3], 0);
    EXPECT_EQ(run.heap.block_count(), 2u);
    tracked_free(run, block);
    EXPECT_EQ(block, nullptr);
    tracked_free(run, block);   // freed twice: internal error, and the compile goes on
    EXPECT_EQ(fixture.host.numbers(), std::vector<int>{605});
    EXPECT_EQ(run.heap.block_count(), 1u);
    EXPECT_EQ(round_up_even(7), 8);
    EXPECT_EQ(round_up_even(8), 8);
}

}  // namespace
