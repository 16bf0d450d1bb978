// The run of one call: two passes over the same text, the progress calls and the stop they
// may ask for, the results, and whole compiler-style files in and out.
#include "driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer_harness.h"

namespace optimizer {

namespace {

const std::string kDataDir = XA_TEST_DATA;

TEST(OptimizerDriver, MarkersAndCommentsAloneComeOutAsTheMarkers)
{
    RunResult run = optimize_string("@FILE_START a.c\n; nothing\n@3\n\n@BLOCK_START main\n");
    EXPECT_EQ(run.output, "@FILE_START a.c\n@3\n@BLOCK_START main\n");
    EXPECT_EQ(run.result, EXIT_CLEAN);
}

TEST(OptimizerDriver, CallsProgressEvery55LinesAndAtTheEndOfEachPass)
{
    std::string input = "\tCODESEG\n";
    for (int i = 0; i < 110; ++i)
        input += "\tNOP\n";
    input += "\tENDS\n\tEND\n";  // 113 lines
    RunResult run = optimize_string(input);
    EXPECT_EQ(run.result, EXIT_CLEAN);
    EXPECT_EQ(run.progress, (std::vector<ProgressCall>{{55, 1}, {110, 1}, {114, 1}, {55, 2},
                                                       {110, 2}, {114, 2}, {-1, 2}}));
}

// A stop asked for at the first mark of pass 1 ends the run there: no pass 2, and the output
// holds what pass 1 wrote.
TEST(OptimizerDriver, StopAtTheFirstMarkGivesFour)
{
    std::string input = "@C_GENERATED_FILE\n\tPUBLIC\t_f\n\tCODESEG\n";
    for (int i = 0; i < 60; ++i)
        input += "\tNOP\n";
    input += "\tENDS\n\tEND\n";
    RunResult run = optimize_string(input, {.optimize_flags = kHostFlags, .stop_at_line = 55});
    EXPECT_EQ(run.result, EXIT_STOPPED);
    EXPECT_EQ(run.progress, (std::vector<ProgressCall>{{55, 1}}));
    EXPECT_EQ(run.output, "@C_GENERATED_FILE\n\tPUBLIC\t_f\n");
    EXPECT_TRUE(run.messages.empty());  // the missing END is not reported once stopped
}

TEST(OptimizerDriver, TooLongATokenEndsTheRunWithThree)
{
    RunResult run = optimize_string(in_segment({"\tMOV\tr0,#" + std::string(1100, '1')}));
    EXPECT_EQ(run.result, EXIT_FATAL);
    EXPECT_EQ(run.errors, 1u);
    EXPECT_EQ(run.messages, (std::vector<CapturedMessage>{
                                {MSG_FATAL, "O", -1, "(null)", -1, "Token buffer overflow"}}));
    EXPECT_EQ(run.progress, (std::vector<ProgressCall>{{-1, -1}}));
}

TEST(OptimizerDriver, ScannerMessagesComeFromBothPassesAndSyntaxErrorsFromTheSecond)
{
    RunResult run = optimize_string(in_segment({"\tNOP ~", "\tMOV\tr0", "\tJMP\tL\xC1"}));
    EXPECT_EQ(run.result, EXIT_ERRORS);
    EXPECT_EQ(run.messages, (std::vector<CapturedMessage>{
                                {MSG_ERROR, "O", 4, "in.asm", 2, "Unknown"},
                                {MSG_ERROR, "O", 70, "in.asm", 4, "Illegal character"},
                                {MSG_ERROR, "O", 4, "in.asm", 2, "Unknown"},
                                {MSG_INTERNAL, "O", 2, "in.asm", 3, "Syntax error"},
                                {MSG_ERROR, "O", 70, "in.asm", 4, "Illegal character"}}));
    EXPECT_EQ(run.errors, 5u);
}

// A register's content text is kept up to 10,000 characters; a longer one is more memory
// than the optimizer takes.
TEST(OptimizerDriver, OverlongContentTextIsNotEnoughMemory)
{
    std::string immediate = "# OFFSET _a";
    while (immediate.size() <= 10000)
        immediate += "+_a";
    RunResult run = optimize_string(in_segment({"\tMOV\tr0," + immediate}));
    EXPECT_EQ(run.result, EXIT_FATAL);
    EXPECT_EQ(run.messages, (std::vector<CapturedMessage>{
                                {MSG_FATAL, "O", 3, "in.asm", 2, "Not enough memory"}}));
    EXPECT_EQ(run.progress, (std::vector<ProgressCall>{{5, 1}, {-1, -1}}));

    std::string fits = "# OFFSET _a";
    while (fits.size() + 3 <= 10000)
        fits += "+_a";
    EXPECT_EQ(optimize_string(in_segment({"\tMOV\tr0," + fits})).result, EXIT_CLEAN);
}

TEST(OptimizerDriver, UnclosedCommentEndsTheInput)
{
    RunResult run = optimize_string("\tCODESEG\n\tENDS\n\tEND\n/* open");
    EXPECT_EQ(run.result, EXIT_ERRORS);
    ASSERT_EQ(run.messages.size(), 2u);  // once in each pass
    EXPECT_EQ(run.messages[0].kind, MSG_FATAL);
    EXPECT_EQ(run.messages[0].text, "End of file in comment");
    EXPECT_EQ(run.output, "\tCODESEG\n\tENDS\n\tEND\n");
}

// A region still open at the end of the input has taken END in with it; the message names
// the region's first line. It used to be a syntax error at the end of the input.
TEST(OptimizerDriver, RegionOpenAtTheEndIsReportedAtItsStart)
{
    for (const char* marker : {"@NO_OPTIMIZE", "@INLINE_START"}) {
        SCOPED_TRACE(marker);
        std::string input = lines({"\tCODESEG", "\tMOV\tr0,#1", marker, "@INLINE_START",
                                   "@INLINE_END", "\tMOV\tr0,#1", "\tENDS", "\tEND"});
        RunResult run = optimize_string(input);
        EXPECT_EQ(run.result, EXIT_ERRORS);
        EXPECT_EQ(run.messages, (std::vector<CapturedMessage>{{MSG_ERROR, "O", 63, "in.asm", 3,
                                                               "End of file in protected region"}}));
        EXPECT_EQ(run.output, input);
    }
}

// Too deep a nesting is a syntax error that ends the pass.
TEST(OptimizerDriver, NestingBeyondTheParsersStackEndsThePass)
{
    std::string deep = "\tMOV\tr0,#" + std::string(400, '(') + "1" + std::string(400, ')');
    RunResult run = optimize_string(in_segment({deep, "\tMOV\tr0"}));
    EXPECT_EQ(run.result, EXIT_ERRORS);
    EXPECT_EQ(run.messages.size(), 1u);
}

struct FileCase {
    const char* input;     // in tests/data, without ".asm"
    uint32_t flags;
    const char* expected;  // in tests/data, without ".opt"
};

// Whole functions as the compiler writes them, with their expected output beside them.
TEST(OptimizerDriver, CompilerStyleFilesComeOutAsExpected)
{
    const FileCase cases[] = {
        {"function", kHostFlags, "function"},
        {"function", kRulesOnly, "function_rules_only"},
        {"branches", kHostFlags, "branches"},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.expected);
        std::string input = read_file(kDataDir + "/" + c.input + ".asm");
        ASSERT_FALSE(input.empty());
        RunResult run = optimize_string(input, {.optimize_flags = c.flags});
        EXPECT_EQ(run.messages, std::vector<CapturedMessage>{});
        EXPECT_EQ(run.result, EXIT_CLEAN);
        EXPECT_EQ(run.output, read_file(kDataDir + "/" + c.expected + ".opt"));
    }
}

// Optimizing the output again changes nothing more.
TEST(OptimizerDriver, OutputIsAFixedPoint)
{
    std::string once = read_file(kDataDir + "/function.opt");
    RunResult again = optimize_string(once, {.optimize_flags = kHostFlags});
    EXPECT_EQ(again.output, once);
}

}  // namespace

}  // namespace optimizer
