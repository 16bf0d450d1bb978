// The rewrite rules on compiler-style lines: moves of what a register already holds and
// operations that change nothing are left out, LEA of a known address is left out, a jump
// to the very next line is left out, and small constant moves become MOVS.
#include "redundancy.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer_harness.h"

namespace optimizer {

namespace {

TEST(OptimizerRedundancy, MovesOfKnownValuesAreLeftOut)
{
    expect_rewrites({
        {"a second move of the same constant",
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV\tr1,#1"},
         {"\tMOV\tr0,#5", "\tMOV\tr1,#1"}},
        {"the byte is known through its word",
         {"\tMOV\tR1,#3", "\tMOV\tR1L,#3", "\tMOV\tr2,#0"},
         {"\tMOV\tR1,#3", "\tMOV\tr2,#0"}},
        {"the word is not known through a byte",
         {"\tMOV\tR1L,#3", "\tMOV\tR1,#3", "\tMOV\tr2,#0"},
         {"\tMOV\tR1L,#3", "\tMOV\tR1,#3", "\tMOV\tr2,#0"}},
        {"R7 never becomes known",
         {"\tMOV\tR7,#0", "\tMOV\tR7,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tR7,#0", "\tMOV\tR7,#0", "\tMOV\tr2,#0"}},
        {"a label forgets every register",
         {"\tMOV\tR0,#5", "L1:", "\tMOV\tR0,#5", "\tMOV\tr2,#0"},
         {"\tMOV\tR0,#5", "L1:", "\tMOV\tR0,#5", "\tMOV\tr2,#0"}},
        // Such names used to leave the registers known, so a loop through them lost moves.
        {"so does a name equal to the location counter",
         {"\tMOV\tR0,#5", "X1\tEQU\t$", "\tMOV\tR0,#5", "X2\tSET\t$", "\tMOV\tR0,#5",
          "X3\tCODE\t$", "\tMOV\tR0,#5", "\tMOV\tr2,#0"},
         {"\tMOV\tR0,#5", "X1\tEQU\t$", "\tMOV\tR0,#5", "X2\tSET\t$", "\tMOV\tR0,#5",
          "X3\tCODE\t$", "\tMOV\tR0,#5", "\tMOV\tr2,#0"}},
        {"a register copy of a known register",
         {"\tMOV\tr0,#4", "\tMOV\tr1,#4", "\tMOV\tr0,r1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#4", "\tMOV\tr1,#4", "\tMOV\tr2,#0"}},
        {"two registers holding the same address text",
         {"\tMOV\tr0,# OFFSET _x", "\tMOV\tr1,# OFFSET _x", "\tMOV\tr0,r1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,# OFFSET _x", "\tMOV\tr1,# OFFSET _x", "\tMOV\tr2,#0"}},
        {"a register holding the same address text",
         {"\tMOV\tr6,# OFFSET _x", "\tMOV\tr6,# OFFSET _x", "\tMOV\tr2,#0"},
         {"\tMOV\tr6,# OFFSET _x", "\tMOV\tr2,#0"}},
        {"MOVS of the value the register holds",
         {"\tMOVS\tr1,#-1", "\tMOVS\tr1,#-1", "\tMOV\tr2,#0"},
         {"\tMOVS\tr1,#-1", "\tMOV\tr2,#0"}},
    });
}

TEST(OptimizerRedundancy, OperationsThatChangeNothingAreLeftOut)
{
    expect_rewrites({
        {"adding 0", {"\tADD\tr0,#0", "\tCMP\tr1,r2"}, {"\tCMP\tr1,r2"}},
        {"AND.b with 0FFh", {"\tAND.b\tR0L,#0FFh", "\tMOV\tr2,#0"}, {"\tMOV\tr2,#0"}},
        {"AND.w of a byte register breaks the width rule",
         {"\tAND.w\tR0L,#0FFh", "\tMOV\tr2,#0"},
         {"\tAND.w\tR0L,#0FFh", "\tMOV\tr2,#0"}},
        {"a double-word line is never redundant",
         {"\tADD.d\tR0,#0", "\tMOV\tr2,#0"},
         {"\tADD.d\tR0,#0", "\tMOV\tr2,#0"}},
        {"OR with bits already set",
         {"\tMOV\tr0,#7", "\tOR\tr0,#3", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#7", "\tMOV\tr2,#0"}},
        {"AND with a known all-ones register",
         {"\tMOV\tr1,#0FFFFh", "\tAND\tr0,r1", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0FFFFh", "\tMOV\tr2,#0"}},
        {"XOR with a known zero register",
         {"\tMOVS\tr1,#0", "\tXOR\tr0,r1", "\tMOV\tr2,#0"},
         {"\tMOVS\tr1,#0", "\tMOV\tr2,#0"}},
        {"subtracting a non-zero constant is needed",
         {"\tSUB\tr0,#1", "\tMOV\tr2,#0"},
         {"\tSUB\tr0,#1", "\tMOV\tr2,#0"}},
    });
}

// A left-out line is written after all when the next instruction reads its flags.
TEST(OptimizerRedundancy, HeldLineIsWrittenForAFlagReader)
{
    expect_rewrites({
        {"a branch on carry after a redundant move",
         {"\tMOV\tR0,#5", "\tMOV\tR0,#5", "\tBCS\tL"},
         {"\tMOV\tR0,#5", "\tMOV\tR0,#5", "\tBCS\tL"}},
        {"ADDC after adding 0",
         {"\tADD\tR0,#0", "\tADDC\tR1,#0"},
         {"\tADD\tR0,#0", "\tADDC\tR1,#0"}},
    });
}

// PSWL, PSWH and PSW51 hold the flags, so an operand naming one of them reads the flags a
// held line set; the held move used to be dropped because the line also writes N and Z.
TEST(OptimizerRedundancy, OperandsNamingTheStatusWordReadTheFlags)
{
    expect_rewrites({
        {"PSWL named through an SFR equate",
         {"?C_PSWL\tSFR\t0000400h", "\tMOV\tr0,#5", "\tCMP\tr0,#5", "\tMOV\tr0,#5",
          "\tMOV.b\tr1l,?C_PSWL"},
         {"?C_PSWL\tSFR\t0000400h", "\tMOV\tr0,#5", "\tCMP\tr0,#5", "\tMOV\tr0,#5",
          "\tMOV.b\tr1l,?C_PSWL"}},
        {"PSWH by its address", {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV.b\tr1l,401h"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV.b\tr1l,401h"}},
        {"PSW51 written", {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tADD.b\t402h,r1l"},
         {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tADD.b\t402h,r1l"}},
        {"the next SFR is no status byte", {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tMOV.b\tr1l,403h"},
         {"\tMOV\tr0,#5", "\tMOV.b\tr1l,403h"}},
    });
}

// LEA may or may not clear the low bit of its sum; only an even sum is judged.
TEST(OptimizerRedundancy, LeaOfTheKnownAddressIsLeftOutOnlyForAnEvenSum)
{
    expect_rewrites({
        {"even sum already held",
         {"\tMOV\tr0,#10h", "\tMOV\tr1,#12h", "\tLEA\tr1,r0+2", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#10h", "\tMOV\tr1,#12h", "\tMOV\tr2,#0"}},
        {"an odd sum is never judged (it used to be left out)",
         {"\tMOV\tr0,#10h", "\tMOV\tr1,#12h", "\tLEA\tr1,r0+3", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#10h", "\tMOV\tr1,#12h", "\tLEA\tr1,r0+3", "\tMOV\tr2,#0"}},
        {"an odd sum records nothing (a later move used to be left out)",
         {"\tMOV\tr0,#10h", "\tLEA\tr1,r0+3", "\tMOV\tr1,#12h", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#10h", "\tLEA\tr1,r0+3", "\tMOV\tr1,#12h", "\tMOV\tr2,#0"}},
        {"an even sum is recorded",
         {"\tMOV\tr0,#10h", "\tLEA\tr1,r0+4", "\tMOV\tr1,#14h", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#10h", "\tLEA\tr1,r0+4", "\tMOV\tr2,#0"}},
    });
}

TEST(OptimizerRedundancy, JumpToTheNextLineIsLeftOut)
{
    expect_rewrites({
        {"the label right behind", {"\tJMP\t?C1", "?C1:", "\tRET"}, {"?C1:", "\tRET"}},
        {"BR and FJMP too",
         {"\tBR\t?C1", "?C1:", "\tFJMP\t?C2", "?C2:", "\tRET"},
         {"?C1:", "?C2:", "\tRET"}},
        {"across comment, blank and marker lines",
         {"\tJMP\t?C1", "\t; comment", "", "@12", "?C1:\tRET"},
         {"\t", "@12", "?C1:\tRET"}},
        {"a jump elsewhere stays",
         {"\tJMP\t?C2", "?C1:", "\tRET"},
         {"\tJMP\t?C2", "?C1:", "\tRET"}},
        {"a name equal to the location counter is a label",
         {"\tBR\tX1", "X1\tEQU\t$", "\tRET"}, {"X1\tEQU\t$", "\tRET"}},
        {"a jump to a computed target stays",
         {"\tJMP\t?C1+0", "?C1:", "\tRET"},
         {"\tJMP\t?C1+0", "?C1:", "\tRET"}},
    });
}

// The jump used to be left out whenever the label's offset matched, wherever it stood.
TEST(OptimizerRedundancy, JumpIsKeptUnlessItsLabelIsTheNextWrittenLine)
{
    expect_rewrites({
        {"over data lines",
         {"\tJMP\t?C1", "\tDB\t0", "\tDW\t1", "?C1:", "\tRET"},
         {"\tJMP\t?C1", "\tDB\t0", "\tDW\t1", "?C1:", "\tRET"}},
        {"over an inline-assembly region",
         {"\tJMP\t?C1", "@INLINE_START", "\tNOP", "@INLINE_END", "?C1:", "\tRET"},
         {"\tJMP\t?C1", "@INLINE_START", "\tNOP", "@INLINE_END", "?C1:", "\tRET"}},
        {"to a label in another segment",
         {"\tJMP\tL2", "\tENDS", "?OTHER\tSEGMENT CODE", "L2:", "\tRET"},
         {"\tJMP\tL2", "\tENDS", "?OTHER\tSEGMENT CODE", "L2:", "\tRET"}},
        {"over ORG and ALIGN",
         {"\tJMP\tL2", "\tALIGN\t2", "L2:", "\tRET"},
         {"\tJMP\tL2", "\tALIGN\t2", "L2:", "\tRET"}},
    });
}

// The label of the jump line used to be dropped with the jump.
TEST(OptimizerRedundancy, LabelOnALeftOutJumpIsWrittenAlone)
{
    expect_rewrites({
        {"label and jump", {"L0:\tJMP\tL1", "L1:", "\tRET"}, {"L0:", "L1:", "\tRET"}},
        {"label, blank and jump", {"  L0: JMP L1", "L1:", "\tRET"}, {"  L0:", "L1:", "\tRET"}},
    });
}

TEST(OptimizerRedundancy, SmallConstantMovesAreShortened)
{
    expect_rewrites(
        {
            {"the lower bound", {"\tmov\tr2,#-8"}, {"\tmovS\tr2,#-8"}},
            {"one above the upper bound", {"\tmov\tr2,#8"}, {"\tmov\tr2,#8"}},
            {"a byte move keeps its suffix", {"\tmov.b\tr0,#3"}, {"\tmovS.b\tr0,#3"}},
            {"memory targets",
             {"\tMOV.w\t[r6],#1", "\tMOV.w\t[r6+],#1", "\tMOV.w\t[r7+4],#1", "\tMOV.b\t_x,#7"},
             {"\tMOVS.w\t[r6],#1", "\tMOVS.w\t[r6+],#1", "\tMOVS.w\t[r7+4],#1",
              "\tMOVS.b\t_x,#7"}},
            {"a constant from an equate",
             {"X\tEQU\t3", "\tMOV\tr0,#X"},
             {"X\tEQU\t3", "\tMOVS\tr0,#X"}},
            {"a move that is not a constant", {"\tMOV\tr0,# LOW _x"}, {"\tMOV\tr0,# LOW _x"}},
        },
        0x02);
}

// "<=" and ">=" used to be read as GE and LE, the other way round from the assembler, so a
// move of the value the register did not hold was taken as redundant.
TEST(OptimizerRedundancy, ImmediatesWithRelationsAreJudgedAsTheAssemblerJudgesThem)
{
    expect_rewrites({
        {"1 <= 2 is 1", {"\tMOV\tr0,#(1 <= 2)", "\tMOVS\tr0,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#(1 <= 2)", "\tMOVS\tr0,#0", "\tMOV\tr2,#0"}},
        {"1 <= 2 is 1, a second time", {"\tMOV\tr0,#(1 <= 2)", "\tMOVS\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#(1 <= 2)", "\tMOV\tr2,#0"}},
        {"2 >= 1 is 1", {"\tMOV\tr0,#(2 >= 1)", "\tMOVS\tr0,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#(2 >= 1)", "\tMOVS\tr0,#0", "\tMOV\tr2,#0"}},
    });
}

// A name defined again keeps its first value in the optimizer's table, while the assembler
// uses the later one; such names used to be compared with that first value.
TEST(OptimizerRedundancy, RedefinedNamesAreNoConstants)
{
    expect_rewrites({
        {"a name set twice",
         {"X\tSET\t1", "X\tSET\t2", "\tMOV\tr0,#1", "\tMOV\tr0,#X", "\tMOV\tr2,#0"},
         {"X\tSET\t1", "X\tSET\t2", "\tMOV\tr0,#1", "\tMOV\tr0,#X", "\tMOV\tr2,#0"}},
        {"a name set once",
         {"Z\tSET\t4", "\tMOV\tr0,#4", "\tMOV\tr0,#Z", "\tMOV\tr2,#0"},
         {"Z\tSET\t4", "\tMOV\tr0,#4", "\tMOV\tr0,#Z", "\tMOV\tr2,#0"}},
        {"an equate built on a set name",
         {"Y\tSET\t1", "W\tEQU\tY+1", "Y\tSET\t5", "\tMOV\tr0,#2", "\tMOV\tr0,#W",
          "\tMOV\tr2,#0"},
         {"Y\tSET\t1", "W\tEQU\tY+1", "Y\tSET\t5", "\tMOV\tr0,#2", "\tMOV\tr0,#W",
          "\tMOV\tr2,#0"}},
        {"set again inside inline assembly",
         {"V\tSET\t1", "@INLINE_START", "V\tSET\t2", "@INLINE_END", "\tMOV\tr0,#1",
          "\tMOV\tr0,#V", "\tMOV\tr2,#0"},
         {"V\tSET\t1", "@INLINE_START", "V\tSET\t2", "@INLINE_END", "\tMOV\tr0,#1",
          "\tMOV\tr0,#V", "\tMOV\tr2,#0"}},
        {"an equate defined once is a constant",
         {"E\tEQU\t1", "\tMOV\tr0,#1", "\tMOV\tr0,#E", "\tMOV\tr2,#0"},
         {"E\tEQU\t1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
    });
}

// The same immediate text stands for the same value only when nothing in it can change
// between two lines; "$" and SIZE, and names defined twice, used to compare equal.
TEST(OptimizerRedundancy, ImmediateTextsThatNameNoOneValueAreNotCompared)
{
    expect_rewrites({
        {"the location counter", {"\tMOV\tr0,#$", "\tMOV\tr0,#$", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#$", "\tMOV\tr0,#$", "\tMOV\tr2,#0"}},
        {"an offset from the location counter",
         {"\tMOV\tr0,#$+4", "\tMOV\tr0,#$+4", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#$+4", "\tMOV\tr0,#$+4", "\tMOV\tr2,#0"}},
        {"a size", {"\tMOV\tr0,#SIZE ?TEXT", "\tMOV\tr0,#SIZE ?TEXT", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#SIZE ?TEXT", "\tMOV\tr0,#SIZE ?TEXT", "\tMOV\tr2,#0"}},
        {"a name set twice",
         {"P\tSET\tOFFSET _a", "\tMOV\tr0,#P", "P\tSET\tOFFSET _b", "\tMOV\tr0,#P",
          "\tMOV\tr2,#0"},
         {"P\tSET\tOFFSET _a", "\tMOV\tr0,#P", "P\tSET\tOFFSET _b", "\tMOV\tr0,#P",
          "\tMOV\tr2,#0"}},
        {"a name set once names one value",
         {"Q\tSET\tOFFSET _a", "\tMOV\tr0,#Q", "\tMOV\tr0,#Q", "\tMOV\tr2,#0"},
         {"Q\tSET\tOFFSET _a", "\tMOV\tr0,#Q", "\tMOV\tr2,#0"}},
    });
}

TEST(OptimizerRedundancy, SwitchedOffRulesLeaveEveryLine)
{
    std::initializer_list<std::string> body = {"\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tJMP\tL1",
                                               "L1:", "\tRET"};
    expect_rewrites({{"no rule on", body, body}}, 0x00);
}

// Unit checks of the content text an immediate stands for.
TEST(OptimizerRedundancy, ContentTextRunsFromTheHashToTheLineEnd)
{
    Operand imm;
    imm.kind = OperandKind::Immediate;
    imm.expr.constant = false;
    imm.text_offset = 9;
    EXPECT_EQ(content_text(imm, "\tMOV\tr0, # OFFSET _x"),
              std::optional<std::string>("# OFFSET _x"));
    imm.expr.unsteady_text = true;
    EXPECT_EQ(content_text(imm, "\tMOV\tr0, # OFFSET _x"), std::nullopt);
}

}  // namespace

}  // namespace optimizer
