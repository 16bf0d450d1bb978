// The line-end step: a held line waits across blank, comment and marker lines and is dropped
// only when the next instruction overwrites every flag it set without reading any; the lines
// that waited behind it keep their order.
#include "line_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "optimizer_harness.h"

namespace optimizer {

namespace {

// Lines between a flag-setting line and the branch that reads its flags used to drop it.
TEST(OptimizerLineWriter, HeldLineWaitsAcrossLinesThatDoNothing)
{
    expect_rewrites({
        {"a C line marker before the branch",
         {"\tMOV\tr0,#5", "\tADD\tr0,#0", "@12", "\tBCS\t?C1"},
         {"\tMOV\tr0,#5", "\tADD\tr0,#0", "@12", "\tBCS\t?C1"}},
        {"a comment and an empty line before the branch",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\t;** Line 4:", "", "\tBEQ\t?C1"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\t", "\tBEQ\t?C1"}},
        {"block markers before an overwriting instruction",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "@BLOCK_FINISH EMPTY", "@13", "\tMOV\tr1,#2"},
         {"\tMOV\tr0,#5", "@BLOCK_FINISH EMPTY", "@13", "\tMOV\tr1,#2"}},
    });
}

// A line that overwrites only some of the held line's flags used to drop it all the same.
TEST(OptimizerLineWriter, HeldLineIsDroppedOnlyWhenEveryFlagItSetIsOverwritten)
{
    expect_rewrites({
        {"a move overwrites N and Z but not the carry of ADD",
         {"\tADD\tr0,#0", "\tMOV\tr1,#1", "\tBCS\t?C1"},
         {"\tADD\tr0,#0", "\tMOV\tr1,#1", "\tBCS\t?C1"}},
        {"a compare overwrites every flag of ADD",
         {"\tADD\tr0,#0", "\tCMP\tr1,r2", "\tBCS\t?C1"},
         {"\tCMP\tr1,r2", "\tBCS\t?C1"}},
        {"a redundant move after ADD: ADD's carry still matters",
         {"\tMOV\tr1,#1", "\tADD\tr0,#0", "\tMOV\tr1,#1", "\tBCS\t?C1"},
         {"\tMOV\tr1,#1", "\tADD\tr0,#0", "\tMOV\tr1,#1", "\tBCS\t?C1"}},
        {"two redundant moves: the second overwrites the first",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tBEQ\t?C1"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tBEQ\t?C1"}},
        {"a jump keeps the flags for its target",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tJMP\t?C9"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tJMP\t?C9"}},
        {"a label: another path joins, this one goes on",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "?C2:", "\tBEQ\t?C1"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "?C2:", "\tBEQ\t?C1"}},
        {"a memory store is not counted as overwriting",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\t_x,r0", "\tBEQ\t?C1"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\t_x,r0", "\tBEQ\t?C1"}},
    });
}

LineOutcome instruction(Disposition disposition, FlagSet overwritten = 0)
{
    LineOutcome o;
    o.significant = true;
    o.instruction = true;
    o.disposition = disposition;
    o.flags_overwritten = overwritten;
    return o;
}

TEST(OptimizerLineWriter, WaitingLinesAreWrittenInTheirOrderAtTheEnd)
{
    std::ostringstream out;
    LineWriter writer(out);
    LineOutcome held = instruction(Disposition::Hold);
    held.held_flags = kValueFlags;
    writer.line_end(held, "\tMOV\tr0,#5");
    writer.line_end(LineOutcome{}, "@7");
    writer.line_end(LineOutcome{}, "");
    writer.finish();
    EXPECT_EQ(out.str(), "\tMOV\tr0,#5\n@7\n");
}

TEST(OptimizerLineWriter, HeaderLinesAreWrittenOnlyByPassOne)
{
    std::ostringstream out;
    LineWriter writer(out);
    LineOutcome header;
    header.significant = true;
    header.header = true;
    writer.header_line(header, "\tPUBLIC\t_main");
    writer.header_line(LineOutcome{}, "\tRET");
    writer.line_end(header, "\tPUBLIC\t_main");
    EXPECT_EQ(out.str(), "\tPUBLIC\t_main\n");
}

TEST(OptimizerLineWriter, JumpWaitsForItsLabel)
{
    std::ostringstream out;
    LineWriter writer(out);
    LineOutcome jump = instruction(Disposition::Jump);
    jump.jump_target = "L1";
    jump.label = "L0";
    jump.label_end = 3;
    writer.line_end(jump, "L0:\tJMP\tL1");
    writer.line_end(LineOutcome{}, "@5");
    LineOutcome label;
    label.significant = true;
    label.label = "L1";
    writer.line_end(label, "L1:");
    EXPECT_EQ(out.str(), "L0:\n@5\nL1:\n");
}

}  // namespace

}  // namespace optimizer
