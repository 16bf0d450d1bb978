// What each instruction does to the known register contents, seen through the move that
// follows it: a move of the value the register now holds is left out, any other is kept.
#include "register_effects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "optimizer_harness.h"

namespace optimizer {

namespace {

// Each body ends with a move to r2, which overwrites the flags of a left-out line.
TEST(OptimizerRegisterEffects, ArithmeticOnKnownValuesIsFollowed)
{
    expect_rewrites({
        {"ADD", {"\tMOV\tr0,#1", "\tADD\tr0,#2", "\tMOV\tr0,#3", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tADD\tr0,#2", "\tMOV\tr2,#0"}},
        {"SUB of a register", {"\tMOV\tr0,#5", "\tMOV\tr1,#2", "\tSUB\tr0,r1", "\tMOV\tr0,#3",
                               "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#5", "\tMOV\tr1,#2", "\tSUB\tr0,r1", "\tMOV\tr2,#0"}},
        {"AND, OR and XOR", {"\tMOV\tr0,#0F0h", "\tAND\tr0,#30h", "\tOR\tr0,#1", "\tXOR\tr0,#3",
                             "\tMOV\tr0,#32h", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0F0h", "\tAND\tr0,#30h", "\tOR\tr0,#1", "\tXOR\tr0,#3", "\tMOV\tr2,#0"}},
        {"byte arithmetic keeps the low byte",
         {"\tMOV\tr0,#0FFh", "\tADD.b\tr0l,#1", "\tMOV.b\tr0l,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0FFh", "\tADD.b\tr0l,#1", "\tMOV\tr2,#0"}},
        {"a byte write changes its word's value",
         {"\tMOV\tr1,#1234h", "\tMOV.b\tr1h,#56h", "\tMOV\tr1,#5634h", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#1234h", "\tMOV.b\tr1h,#56h", "\tMOV\tr2,#0"}},
        {"NEG", {"\tMOV\tr0,#1", "\tNEG\tr0", "\tMOV\tr0,#0FFFFh", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tNEG\tr0", "\tMOV\tr2,#0"}},
        {"CPL of a byte keeps its known word",
         {"\tMOV\tr0,#0", "\tCPL\tr0l", "\tMOV\tr0,#0FFh", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0", "\tCPL\tr0l", "\tMOV\tr2,#0"}},
        {"CPL of a byte, seen in the byte",
         {"\tMOV\tr0,#0", "\tCPL\tr0l", "\tMOV.b\tr0l,#0FFh", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0", "\tCPL\tr0l", "\tMOV\tr2,#0"}},
        {"ADDC is not followed", {"\tMOV\tr0,#1", "\tADDC\tr0,#0", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tADDC\tr0,#0", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"a compare changes nothing", {"\tMOV\tr0,#1", "\tCMP\tr0,#4", "\tMOV\tr0,#1",
                                       "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tCMP\tr0,#4", "\tMOV\tr2,#0"}},
    });
}

TEST(OptimizerRegisterEffects, PointersAndLoopsAreFollowed)
{
    expect_rewrites({
        {"post-increment by a word", {"\tMOV\tr6,#100h", "\tMOV\tr0,[r6+]", "\tMOV\tr6,#102h",
                                      "\tMOV\tr2,#0"},
         {"\tMOV\tr6,#100h", "\tMOV\tr0,[r6+]", "\tMOV\tr2,#0"}},
        {"post-increment by a byte", {"\tMOV\tr6,#100h", "\tMOV.b\t[r6+],#0", "\tMOV\tr6,#101h",
                                      "\tMOV\tr2,#0"},
         {"\tMOV\tr6,#100h", "\tMOV.b\t[r6+],#0", "\tMOV\tr2,#0"}},
        {"DJNZ falls through with 0", {"\tDJNZ\tr3,?LOOP1", "\tMOVS\tr3,#0", "\tMOV\tr2,#0"},
         {"\tDJNZ\tr3,?LOOP1", "\tMOV\tr2,#0"}},
        {"a load forgets its destination", {"\tMOV\tr0,#1", "\tMOV\tr0,[r6]", "\tMOV\tr0,#1",
                                            "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tMOV\tr0,[r6]", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
    });
}

TEST(OptimizerRegisterEffects, WritesOutsideTheSimpleFormsForget)
{
    expect_rewrites({
        {"MULU writes the register pair",
         {"\tMOV\tr1,#1", "\tMULU\tr0,r2", "\tMOV\tr1,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#1", "\tMULU\tr0,r2", "\tMOV\tr1,#1", "\tMOV\tr2,#0"}},
        {"DIVU.b writes the whole word",
         {"\tMOV\tr0,#1", "\tDIVU.b\tr0l,r1l", "\tMOV.b\tr0h,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tDIVU.b\tr0l,r1l", "\tMOV.b\tr0h,#0", "\tMOV\tr2,#0"}},
        {"POP", {"\tMOV\tr0,#1", "\tPOP\tr0", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tPOP\tr0", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"a call", {"\tMOV\tr0,#1", "\tCALL\t_f", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tCALL\t_f", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"XCH swaps known values",
         {"\tMOV\tr0,#1", "\tMOV\tr1,#2", "\tXCH\tr0,r1", "\tMOV\tr0,#2", "\tMOV\tr1,#1",
          "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tMOV\tr1,#2", "\tXCH\tr0,r1", "\tMOV\tr2,#0"}},
        {"XCH with memory writes its register",
         {"\tMOV\tr0,#1", "\tXCH\tr0,_x", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tXCH\tr0,_x", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"a bit of a register", {"\tMOV\tr1,#0", "\tSETB\tr1.3", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0", "\tSETB\tr1.3", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"a register named through an equate",
         {"X\tEQU\tR3", "\tMOV\tR3,#5", "\tMOV\tX,#7", "\tMOV\tR3,#5", "\tMOV\tr2,#0"},
         {"X\tEQU\tR3", "\tMOV\tR3,#5", "\tMOV\tX,#7", "\tMOV\tR3,#5", "\tMOV\tr2,#0"}},
    });
}

// A bit address below 100h is a bit of a register; a symbolic one may be. Such writes used
// to leave the registers as they were.
TEST(OptimizerRegisterEffects, BitWritesThatMayHitARegisterForgetIt)
{
    expect_rewrites({
        {"SETB of a bit of R1", {"\tMOV\tr1,#0", "\tSETB\t13h", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0", "\tSETB\t13h", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"CLR, MOV bit,C and JBC",
         {"\tMOV\tr1,#0FFh", "\tCLR\t10h", "\tMOV\tr1,#0FFh", "\tMOV\t11h,C", "\tMOV\tr1,#0FFh",
          "\tJBC\t12h,L", "\tMOV\tr1,#0FFh", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0FFh", "\tCLR\t10h", "\tMOV\tr1,#0FFh", "\tMOV\t11h,C", "\tMOV\tr1,#0FFh",
          "\tJBC\t12h,L", "\tMOV\tr1,#0FFh", "\tMOV\tr2,#0"}},
        {"a named bit", {"\tMOV\tr1,#0", "\tSETB\t?C_R6SEG", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0", "\tSETB\t?C_R6SEG", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"a bit defined as a register bit",
         {"F\tBIT\t13h", "\tMOV\tr1,#0", "\tSETB\tF", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"F\tBIT\t13h", "\tMOV\tr1,#0", "\tSETB\tF", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"a bit of another register leaves R1 known",
         {"\tMOV\tr1,#0", "\tSETB\t23h", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0", "\tSETB\t23h", "\tMOV\tr2,#0"}},
        // 213h, which stood here, is RS0 of PSW51 and switches the bank.
        {"an SFR bit leaves every register known",
         {"\tMOV\tr1,#0", "\tSETB\t218h", "\tMOV\tr1,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr1,#0", "\tSETB\t218h", "\tMOV\tr2,#0"}},
    });
}

// A write to PSWH or PSW51 may switch the register bank, after which R0 to R3 are other
// registers; R4 and up are the same in every bank. The bank switch used to go unseen.
TEST(OptimizerRegisterEffects, BankSwitchesForgetTheBankedRegisters)
{
    const char* const switches[] = {
        "\tMOV.b\t?C_PSWH,#90h", "\tOR.b\t401h,#10h", "\tAND.b\t401h,#0CFh",
        "\tXOR.b\t?C_PSWH,#10h", "\tMOV.b\t402h,r2l", "\tMOV\t400h,r2",
        "\tSETB\t20Ch", "\tCLR\t20Dh", "\tMOV\t20Ch,C", "\tSETB\t213h",
        "\tPOP.b\t401h", "\tXCH\tr2l,401h",
    };
    for (const std::string line : switches) {
        expect_rewrites({{line.c_str(),
                          {"?C_PSWH\tSFR\t0000401h", "\tMOV\tr0,#5", "\tMOV\tr4,#5", line,
                           "\tMOV\tr0,#5", "\tMOV\tr4,#5", "\tMOV\tr2,#0"},
                          {"?C_PSWH\tSFR\t0000401h", "\tMOV\tr0,#5", "\tMOV\tr4,#5", line,
                           "\tMOV\tr0,#5", "\tMOV\tr2,#0"}}});
    }
}

// MOVS and ADDS keep the low 4 bits of an immediate beyond -8..7, sign-extended: MOVS r0,#15
// writes -1. The whole immediate used to be recorded.
TEST(OptimizerRegisterEffects, ShortImmediatesAreRecordedAsWritten)
{
    expect_rewrites({
        {"MOVS of 15 writes -1",
         {"\tMOVS\tr0,#15", "\tMOVS\tr0,#-1", "\tMOV\tr0,#15", "\tMOV\tr2,#0"},
         {"\tMOVS\tr0,#15", "\tMOV\tr0,#15", "\tMOV\tr2,#0"}},
        {"ADDS of 16 adds 0",
         {"\tMOV\tr0,#1", "\tADDS\tr0,#16", "\tMOV\tr0,#17", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tMOV\tr0,#17", "\tMOV\tr2,#0"}},
        {"byte MOVS of 8 writes 0F8h",
         {"\tMOVS.b\tr0l,#8", "\tMOV.b\tr0l,#0F8h", "\tMOV.b\tr0l,#8", "\tMOV\tr2,#0"},
         {"\tMOVS.b\tr0l,#8", "\tMOV.b\tr0l,#8", "\tMOV\tr2,#0"}},
    });
}

// A register bit counts from bit 0 of the named register, so R0.19 is bit 3 of R1 and R0H.9
// bit 1 of R1L; the named register used to be forgotten instead.
TEST(OptimizerRegisterEffects, RegisterBitsPastTheirRegisterForgetTheRegisterHit)
{
    expect_rewrites({
        {"a word register's bit 19",
         {"\tMOV\tr0,#0", "\tMOV\tr1,#0", "\tSETB\tr0.19", "\tMOV\tr0,#0", "\tMOV\tr1,#0",
          "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0", "\tMOV\tr1,#0", "\tSETB\tr0.19", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"a high byte's bit 9, through MOV bit,C",
         {"\tMOV\tr0,#0", "\tMOV\tr1,#0", "\tMOV\tr0h.9,C", "\tMOV\tr0,#0", "\tMOV\tr1,#0",
          "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#0", "\tMOV\tr1,#0", "\tMOV\tr0h.9,C", "\tMOV\tr1,#0", "\tMOV\tr2,#0"}},
        {"a bit number that is not a constant",
         {"\tMOV\tr3,#0", "\tCLR\tr0.N", "\tMOV\tr3,#0", "\tMOV\tr2,#0"},
         {"\tMOV\tr3,#0", "\tCLR\tr0.N", "\tMOV\tr3,#0", "\tMOV\tr2,#0"}},
    });
}

// Lines inside a protected region are copied, and what was known before it is forgotten at
// its start and at its end; known values used to live on across a region.
TEST(OptimizerRegisterEffects, ProtectedRegionsForgetTheRegisters)
{
    expect_rewrites({
        {"inline assembly changes a register",
         {"\tMOV\tr0,#5", "@INLINE_START", "\tMOV\tr0,#7", "@INLINE_END", "\tMOV\tr0,#5",
          "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#5", "@INLINE_START", "\tMOV\tr0,#7", "@INLINE_END", "\tMOV\tr0,#5",
          "\tMOV\tr2,#0"}},
        {"a no-optimize region",
         {"\tMOV\tr0,#5", "@NO_OPTIMIZE", "\tDB\t0", "@OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#5", "@NO_OPTIMIZE", "\tDB\t0", "@OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr2,#0"}},
        {"nothing inside a region is rewritten",
         {"@NO_OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tJMP\tL1", "L1:", "@OPTIMIZE"},
         {"@NO_OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr0,#5", "\tJMP\tL1", "L1:", "@OPTIMIZE"}},
        {"nested regions end with the outermost",
         {"@INLINE_START", "@NO_OPTIMIZE", "@OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr0,#5",
          "@INLINE_END", "\tMOV\tr0,#1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"@INLINE_START", "@NO_OPTIMIZE", "@OPTIMIZE", "\tMOV\tr0,#5", "\tMOV\tr0,#5",
          "@INLINE_END", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
    });
}

// An instruction the effect table does not cover forgets what it may write and is copied;
// it used to end the run with an internal error.
TEST(OptimizerRegisterEffects, FormsOutsideTheTableForgetTheirDestination)
{
    expect_rewrites({
        {"MOVS of a register", {"\tMOV\tr0,#1", "\tMOVS\tr0,r1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tMOVS\tr0,r1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"RL by a register", {"\tMOV\tr0,#1", "\tRL\tr0,r1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tRL\tr0,r1", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"XCH with an immediate", {"\tMOV\tr0,#1", "\tXCH\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tXCH\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"MOVC of an immediate", {"\tMOV\tr0,#1", "\tMOVC\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tMOVC\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
        {"NORM with an immediate",
         {"\tMOV\tr0,#1", "\tNORM\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"},
         {"\tMOV\tr0,#1", "\tNORM\tr0,#2", "\tMOV\tr0,#1", "\tMOV\tr2,#0"}},
    });
}

}  // namespace

}  // namespace optimizer
