// The message table, the pass-1 queue and its replay in pass 2, one message per line, and
// the hand-over of everything that is left when pass 2 ends.
#include <gtest/gtest.h>

#include <new>

#include "asm_test_support.h"
#include "parse/line_end.h"
#include "messages.h"
#include "run.h"

namespace {

TEST(MessageText, FollowsTheTableLetterForLetter)
{
    const struct {
        int number;
        const char* extra;
        const char* text;
    } cases[] = {
        {1, "X", "Variable X must be predefined"},
        {2, "LOOP", "Duplicate symbol LOOP"},
        {3, "ignored", "Duplicate NAME directive"},
        {12, "N", "Name N too long"},
        {20, "", "'DBIT' directibe allowed only on bit-addressable segments"},
        {28, "", "Ambigouos space of direct address in the expression"},
        {63, "S", "Segment S must be predefined"},
        {7, "", "Expression is not defined"},
        {7, "COUNT", "Expression is not defined - COUNT"},
        {100, "", "Syntax error"},
        {100, " near 'FOOBAR'", "Syntax error -  near 'FOOBAR'"},
        {101, "@", "Syntax error, unrecognized token: '@'"},
        {300, "Parser stack overflow", "Parser stack overflow"},
        {300, "", ""},
        {413, "", "Word accessable SFR's may not be supported by your XA architecture"},
        {57, "", "Unknown"},
        {500, "", "Not enough memory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(message_text(c.number, c.extra), c.text);
    }
}

// One report the scripted parse makes: in `pass`, at the end of `line`, with the C file name
// set to `c_file` while it is reported.
struct ScriptedReport {
    int pass;
    long line;
    int number;
    std::string text;
    std::string c_file;
};

const std::vector<ScriptedReport>* g_script = nullptr;

void report_scripted(AsmRun& run)
{
    int pass = run.first_pass ? 1 : 2;
    for (const ScriptedReport& r : *g_script) {
        if (r.pass != pass || r.line != run.line_number)
            continue;
        std::string saved = std::exchange(run.c_file_name, r.c_file);
        report_asm_message(run, r.number, r.text);
        run.c_file_name = saved;
    }
}

// Reads the source line by line without interpreting it and makes the scripted reports at
// the line ends.
int scripted_parse(AsmRun& run)
{
    bool line_pending = false;
    for (;;) {
        int c = run.stop_requested ? -1 : run.source.get();
        if (line_pending) {
            ++run.line_number;
            line_pending = false;
        }
        if (c < 0)
            return 0;
        if (c == '\n') {
            report_scripted(run);
            end_of_line_step(run);
            line_pending = true;
        }
    }
}

// Assembles `lines` empty lines with the script and returns the result.
int run_script(AsmTestRun& test, const std::vector<ScriptedReport>& script, int lines = 10)
{
    g_script = &script;
    int result = test.assemble(std::string(static_cast<std::size_t>(lines), '\n'), scripted_parse);
    g_script = nullptr;
    return result;
}

using Seen = std::vector<std::pair<int, long>>;

TEST(MessageQueue, PassOneMessageReachesTheHostAtItsLineInPassTwo)
{
    AsmTestRun test;
    EXPECT_EQ(run_script(test, {{1, 3, 2, "X", ""}}), 2);
    ASSERT_EQ(test.messages.size(), 1u);
    const CapturedMessage& m = test.messages[0];
    EXPECT_EQ(m.kind, MSG_ERROR);
    EXPECT_EQ(m.number, 2);
    EXPECT_EQ(m.line, 3);
    EXPECT_EQ(m.text, "Duplicate symbol X");
    EXPECT_EQ(m.file, test.path("a.asm"));
    EXPECT_EQ(test.errors, 1u);
    // It comes while pass 2 reads line 3: the progress calls after it belong to the end.
    EXPECT_EQ(test.progress.size(), 1u);
}

TEST(MessageQueue, KeepsOneMessagePerLine)
{
    const struct {
        const char* name;
        std::vector<ScriptedReport> script;
        Seen seen;
        int result;
    } cases[] = {
        {"two errors in pass 1: the first", {{1, 4, 2, "A", ""}, {1, 4, 1, "B", ""}}, {{2, 4}}, 2},
        // The mended rule: a later error replaces a queued warning instead of being dropped.
        {"warning then error in pass 1", {{1, 4, 409, "", ""}, {1, 4, 2, "A", ""}}, {{2, 4}}, 2},
        {"error then warning in pass 1", {{1, 4, 2, "A", ""}, {1, 4, 409, "", ""}}, {{2, 4}}, 2},
        {"warning then error in pass 2", {{2, 5, 409, "", ""}, {2, 5, 2, "A", ""}}, {{2, 5}}, 2},
        {"two errors in pass 2: the first", {{2, 5, 2, "A", ""}, {2, 5, 1, "B", ""}}, {{2, 5}}, 2},
        {"pass 1 wins over pass 2", {{1, 6, 2, "A", ""}, {2, 6, 7, "", ""}}, {{2, 6}}, 2},
        {"warnings only", {{1, 2, 409, "", ""}, {2, 7, 403, "", ""}}, {{409, 2}, {403, 7}}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AsmTestRun test;
        EXPECT_EQ(run_script(test, c.script), c.result);
        EXPECT_EQ(test.numbers_and_lines(), c.seen);
    }
}

TEST(MessageQueue, MessageWhoseLineNeverReportsBlocksNothingAndIsNotLost)
{
    // Line 2's message carries a C file name that pass 2 never shows at a line end, so its
    // line never reports; the message of line 5 behind it must still come at line 5, and
    // the blocked one is handed over when pass 2 ends.
    AsmTestRun test;
    EXPECT_EQ(run_script(test, {{1, 2, 2, "A", "gone.c"}, {1, 5, 1, "B", ""}}), 2);
    EXPECT_EQ(test.numbers_and_lines(), (Seen{{1, 5}, {2, 2}}));
    EXPECT_EQ(test.errors, 2u);
}

TEST(MessageQueue, InternalMessageCountsTwiceAtALineEndAndOnceAtTheRunEnd)
{
    AsmTestRun at_line;
    EXPECT_EQ(run_script(at_line, {{2, 3, 300, "odd", ""}}), 2);
    EXPECT_EQ(at_line.errors, 2u);
    AsmTestRun at_end;
    EXPECT_EQ(run_script(at_end, {{1, 3, 300, "odd", "gone.c"}}), 2);
    EXPECT_EQ(at_end.errors, 1u);
}

int parse_out_of_memory(AsmRun&)
{
    throw std::bad_alloc();
}

// Memory running out is a fatal stop that counts as an error, in either pass and when an
// allocation fails outright, so that the totals a host prints after it do not read 0.
TEST(MessageQueue, RunningOutOfMemoryIsAFatalStopCountedAsAnError)
{
    for (int pass : {1, 2}) {
        SCOPED_TRACE(pass);
        AsmTestRun test;
        EXPECT_EQ(run_script(test, {{pass, 3, 500, "", ""}}), 3);
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].kind, MSG_FATAL);
        EXPECT_EQ(test.messages[0].text, "Not enough memory");
        EXPECT_EQ(test.errors, 1u);
    }
    AsmTestRun test;
    EXPECT_EQ(test.assemble("\n", parse_out_of_memory), 3);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].text, "Not enough memory");
    EXPECT_EQ(test.errors, 1u);
}

TEST(MessageQueue, MessagesAfterAStopAreDropped)
{
    AsmTestRun test;
    test.stop_at_progress_call = 1;
    EXPECT_EQ(run_script(test, {{1, 60, 2, "late", ""}}, 80), 4);
    EXPECT_TRUE(test.messages.empty());
}

TEST(MessageQueue, ListingShowsTheMessageLineBehindItsSourceLine)
{
    AsmTestRun test;
    std::vector<ScriptedReport> script = {{1, 34, 2, "X", ""}};
    g_script = &script;
    std::string source = test.write_file("a.asm", std::string(40, '\n'));
    AsmFileSetStruct r = test.record(source);
    std::string listing = test.path("a.lst");
    r.listFile = listing.c_str();
    r.listingFlags = 1u << 2;
    test.run(r, scripted_parse);
    g_script = nullptr;
    std::string text = test.read_text("a.lst");
    std::string line34 = std::string(25, ' ') + "    34" + std::string(5, ' ') + "\n";
    std::string expected = line34 + "Error 2 in " + source + " 34: Duplicate symbol X\n";
    EXPECT_NE(text.find(expected), std::string::npos) << text;
}

}  // namespace
