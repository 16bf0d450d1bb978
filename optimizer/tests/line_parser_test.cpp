// The module grammar and the bookkeeping around it: what is a syntax error (reported in
// pass 2 only), where a message says it happened, and which lines are header lines that
// go to the top of the output.
#include "line_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer_harness.h"

namespace optimizer {

namespace {

const CapturedMessage kSyntaxErrorAt5{MSG_INTERNAL, "O", 2, "in.asm", 5, "Syntax error"};

TEST(OptimizerLineParser, AModuleEndsWithEnd)
{
    RunResult complete = optimize_string("\tCODESEG\n\tENDS\n\tEND\n");
    EXPECT_EQ(complete.result, EXIT_CLEAN);
    EXPECT_EQ(complete.output, "\tCODESEG\n\tENDS\n\tEND\n");

    RunResult missing = optimize_string("\tCODESEG\n\tENDS\n");
    EXPECT_EQ(missing.result, EXIT_ERRORS);
    EXPECT_EQ(missing.errors, 1u);
    // The fatal check ends the test on a wrong count, so messages[0] is not read from an empty
    // vector.
    ASSERT_EQ(missing.messages.size(), 1u);
    EXPECT_EQ(missing.messages[0],
              (CapturedMessage{MSG_INTERNAL, "O", 2, "in.asm", 3, "Syntax error"}));
}

TEST(OptimizerLineParser, TheLastLineNeedsNoLineEnd)
{
    // The final END has no line end in the input, but the output gains one.
    RunResult run = optimize_string("\tCODESEG\n\tRET\n\tENDS\n\tEND");
    EXPECT_EQ(run.result, EXIT_CLEAN);
    EXPECT_EQ(run.output, "\tCODESEG\n\tRET\n\tENDS\n\tEND\n");
}

TEST(OptimizerLineParser, LinesThatFitNoFormAreSyntaxErrors)
{
    const struct {
        const char* what;
        std::string input;
    } cases[] = {
        {"an unknown mnemonic form", in_segment({"", "", "", "\tMOV\tr0"})},
        {"an instruction outside a segment", "\tNAME\tx\n\n\n\n\tRET\n\tEND\n"},
        {"the generated-file mark on line 5", "\tNAME\tx\n\n\n\n@C_GENERATED_FILE\n\tEND\n"},
        {"text after the operands", in_segment({"", "", "", "\tMOV\tr0,#1 2"})},
        {"text after a name list", in_segment({"", "", "", "\tPUBLIC\ta b"})},
        {"a line after END", "\tCODESEG\n\tENDS\n\tEND\n\n\tNOP\n"},
        {"ENDS without a segment", "\tNAME\tx\n\n\n\n\tENDS\n\tEND\n"},
        {"a data line with a bad count", in_segment({"", "", "", "\tDBIT\t1"})},
        {"a label on a directive", in_segment({"", "", "", "L1:\tEND"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        RunResult run = optimize_string(c.input);
        EXPECT_EQ(run.result, EXIT_ERRORS);
        // Comparing the whole list also rules out follow-up errors. After the rejected "L1: END",
        // for example, the ENDS and END of the frame must still be accepted, so the bad line may
        // not close the module.
        EXPECT_EQ(run.messages, std::vector<CapturedMessage>{kSyntaxErrorAt5});
    }
}

TEST(OptimizerLineParser, AcceptsTheCompilersLines)
{
    std::string input = lines({
        "@C_GENERATED_FILE",
        "\tNAME\tmain",
        "?CODE\tSEGMENT CODE WORD ALIGN 1 PAGEZERO PUBLIC",
        "\tENDS",
        "EXTRN\tCODE\t(?c_mul, ?c_div)",
        "PUBLIC __stacklen, __heaplen",
        "?c_psw5\tEQU\t08000h",
        "?SEG\tGROUP\t?CODE, ?TEXT",
        "?TEXT\tSEGMENT",
        "_count:",
        "\tDB ?\t2",
        "_b:\tDBIT ?\t1",
        "?CS_1:",
        "\tDB\t97, 98, 0",
        "\tDW\t6144 + OFFSET _b",
        "\tDW\t? 100",
        "\tDDW\t0",
        "\tDB\t'text', 0",
        "\tORG\t10h",
        "\tALIGN\t2",
        "\tMOV.b\t?C_ES,# SEG _x",
        "\tMOV\tr6,# OFFSET _x",
        "\tCMP.w\t[r7+4],#200",
        "\tMOV.w\t[r6+2],r0",
        "\tMOVX\tr6l,[r6]",
        "\tMOVC\tA,[A+DPTR]",
        "\tMOV.w\t[r6+],[r0+]",
        "\tMOV\tUSP,r0",
        "\tPUSH\tr3,r2,r1,r0",
        "\tLEA\tr6,r7+?FS3+4",
        "\tCJNE\tr0,#3,?C1",
        "\tDJNZ\t_n,?C1",
        "\tJNB\t_flag,?C1",
        "\tORL\tC,/_flag",
        "\tMOV\tC,r1.2",
        "\tJMP\t[A+DPTR]",
        "\tJMP\t[[r6+]]",
        "\tFCALL\t[r6]",
        "\tTRAP\t#1",
        "\tSEXT\tr0",
        "\tRETI",
        "\tENDS",
        "\tEND",
    });
    // With no optimize bit set, nothing is moved or left out, so the output must equal the input
    // and the test rests on the grammar alone. Bit 0 would already move the PUBLIC and EXTRN
    // lines.
    RunResult run = optimize_string(input, {.optimize_flags = 0});
    EXPECT_EQ(run.messages, std::vector<CapturedMessage>{});
    EXPECT_EQ(run.result, EXIT_CLEAN);
    EXPECT_EQ(run.output, input);
}

TEST(OptimizerLineParser, SyntaxErrorLineIsCopiedAndForgetsTheRegisters)
{
    // The third line repeats what the first put in r0, so it would be left out if the registers
    // were still known after the bad line. The closing MOV to r2 overwrites the flags; without it,
    // a wrongly held third line could still be written and hide the mistake.
    RunResult run = optimize_string(
        in_segment({"\tMOV\tr0,#1", "\tMOV\tr0,#1 +", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}));
    EXPECT_EQ(run.result, EXIT_ERRORS);
    EXPECT_EQ(run.output,
              in_segment({"\tMOV\tr0,#1", "\tMOV\tr0,#1 +", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}));
}

// Inside a code segment opened by a default directive, a message of compiler output names
// the C source and its line; elsewhere the optimizer's input and its line.
TEST(OptimizerLineParser, MessagesNameTheCSourceInsideCompiledCode)
{
    std::string input = lines({"@C_GENERATED_FILE", "@FILE_START main.c", "\tCODESEG", "@42",
                               "\tMOV\tr0", "\tENDS", "\tMOV\tr0", "\tEND"});
    RunResult run = optimize_string(input);
    ASSERT_EQ(run.messages.size(), 2u);
    EXPECT_EQ(run.messages[0].file, "main.c");
    EXPECT_EQ(run.messages[0].line, 42);
    EXPECT_EQ(run.messages[1].file, "in.asm");
    EXPECT_EQ(run.messages[1].line, 7);
}

TEST(OptimizerLineParser, HeaderLinesGoToTheTopWithBitZero)
{
    std::string input = lines({
        "@C_GENERATED_FILE",
        "@FILE_START a.c",
        "\tNAME\ta",
        "?TEXT\tSEGMENT CODE",
        "\tPUBLIC\t_main",
        "_main:",
        "K\tEQU\t5",
        "HERE\tEQU\t$",
        "S\tSET\t1",
        "L\tEQU\t_main+2",
        "R\tEQU\tR3",
        "\tNAME\tinner",
        "EXTRN\tCODE\t(_f)",
        "\tRET",
        "\tENDS",
        "\tEND",
    });
    RunResult run = optimize_string(input, {.optimize_flags = kHostFlags});
    // Moved lines and remaining lines each keep their input order, and the generated-file mark
    // stays above both. K and R move because a number and a register mean the same anywhere, while
    // L depends on the label _main and stays. The second NAME stays too.
    EXPECT_EQ(run.output, lines({
                              "@C_GENERATED_FILE",
                              "\tNAME\ta",
                              "\tPUBLIC\t_main",
                              "K\tEQU\t5",
                              "R\tEQU\tR3",
                              "EXTRN\tCODE\t(_f)",
                              "@FILE_START a.c",
                              "?TEXT\tSEGMENT CODE",
                              "_main:",
                              "HERE\tEQU\t$",  // moved to the top it would name another place
                              "S\tSET\t1",
                              "L\tEQU\t_main+2",
                              "\tNAME\tinner",
                              "\tRET",
                              "\tENDS",
                              "\tEND",
                          }));
    EXPECT_EQ(run.result, EXIT_CLEAN);
}

TEST(OptimizerLineParser, LinesInsideARegionAreNeverHeaderLines)
{
    std::string input = in_segment({"@INLINE_START", "\tPUBLIC\tx", "@INLINE_END", "\tPUBLIC\ty"});
    RunResult run = optimize_string(input, {.optimize_flags = kHostFlags});
    // The line for y moves above the SEGMENT line although it stood after the region; the one for
    // x stays between its markers.
    EXPECT_EQ(run.output, "\tPUBLIC\ty\n" + in_segment({"@INLINE_START", "\tPUBLIC\tx",
                                                        "@INLINE_END"}));
}

TEST(OptimizerLineParser, CaseOfNamesFollowsTheAsmFlags)
{
    // The jump is the probe. With case folded, Loop and LOOP are one name, so the jump leads to
    // the next line and is left out; with flag value 2 they differ and it stays.
    std::string input = in_segment({"\tJMP\tLoop", "LOOP:", "\tRET"});
    RunResult folded = optimize_string(input, {.asm_flags = 0});
    EXPECT_EQ(folded.output, in_segment({"LOOP:", "\tRET"}));
    RunResult kept = optimize_string(input, {.asm_flags = 2});
    EXPECT_EQ(kept.output, input);
}

}  // namespace

}  // namespace optimizer
