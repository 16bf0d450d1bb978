// The invariants of the register table: a word write makes its bytes known, a byte write
// only the byte; forgetting a byte forgets its word; every write drops the texts that share
// its bytes; R7 never becomes known.
#include "register_contents.h"

#include <gtest/gtest.h>

namespace optimizer {

namespace {

// Checks the register table through writes, forgets and reads on a fresh table in each test. The
// second member of a name marks a byte register, and word n covers bytes 2n (low) and 2n+1 (high),
// so R1 shares its contents with bytes 2 and 3. Values and texts are separate kinds of knowledge
// about the same bytes, and a write of either kind can end what was held before.
constexpr RegisterName R1{1, false}, R1L{2, true}, R1H{3, true}, R7{7, false}, R7L{14, true};

TEST(OptimizerRegisterContents, WordWritesMakeBothBytesKnown)
{
    RegisterContents regs;
    regs.set_known(R1, 0x1234);
    EXPECT_TRUE(regs.known(R1L));
    EXPECT_TRUE(regs.known(R1H));
    EXPECT_EQ(regs.value(R1L), 0x34);
    EXPECT_EQ(regs.value(R1H), 0x12);
}

TEST(OptimizerRegisterContents, ByteWritesChangeOnlyTheirByte)
{
    RegisterContents regs;
    // Only the low eight bits fit a byte register, so 0x1FF is stored as 0xFF.
    regs.set_known(R1L, 0x1FF);
    EXPECT_TRUE(regs.known(R1L));
    EXPECT_FALSE(regs.known(R1));
    EXPECT_EQ(regs.value(R1L), 0xFF);
    regs.set_known(R1, 0x1234);
    // The word stays known because its low byte 0x34 still is: 0x1234 with a high byte of 0x56
    // reads as 0x5634.
    regs.set_known(R1H, 0x56);
    EXPECT_TRUE(regs.known(R1));
    EXPECT_EQ(regs.value(R1), 0x5634);
}

TEST(OptimizerRegisterContents, ForgettingAByteForgetsItsWord)
{
    RegisterContents regs;
    regs.set_known(R1, 7);
    // Losing the high byte makes the word unknown but leaves the low byte usable; forgetting the
    // word then drops both.
    regs.forget(R1H);
    EXPECT_FALSE(regs.known(R1));
    EXPECT_FALSE(regs.known(R1H));
    EXPECT_TRUE(regs.known(R1L));
    regs.forget(R1);
    EXPECT_FALSE(regs.known(R1L));
}

TEST(OptimizerRegisterContents, WritesDropTheTextsThatShareTheirBytes)
{
    RegisterContents regs;
    regs.set_text(R1, "# OFFSET _x");
    ASSERT_TRUE(regs.text(R1));
    EXPECT_EQ(*regs.text(R1), "# OFFSET _x");
    EXPECT_FALSE(regs.known(R1));
    // Writing one byte is enough to end the text of the whole word.
    regs.set_known(R1L, 1);
    EXPECT_FALSE(regs.text(R1));

    regs.set_text(R1H, "# SEG _x");
    regs.set_known(R1, 0);
    EXPECT_FALSE(regs.text(R1H));
    regs.set_text(R1H, "# SEG _x");
    regs.set_text(R1, "# OFFSET _y");
    EXPECT_FALSE(regs.text(R1H));
}

TEST(OptimizerRegisterContents, StackPointerIsNeverKnown)
{
    RegisterContents regs;
    regs.set_known(R7, 0);
    regs.set_known(R7L, 0);
    regs.set_text(R7, "# OFFSET _s");
    EXPECT_FALSE(regs.known(R7));
    EXPECT_FALSE(regs.known(R7L));
    EXPECT_FALSE(regs.text(R7));
}

TEST(OptimizerRegisterContents, PairsAndClearingForgetEverything)
{
    RegisterContents regs;
    regs.set_known(RegisterName{2, false}, 1);
    regs.set_known(RegisterName{3, false}, 1);
    // Naming the odd register of the pair must forget R2 as well as R3.
    regs.forget_pair(RegisterName{3, false});
    EXPECT_FALSE(regs.known(RegisterName{2, false}));
    EXPECT_FALSE(regs.known(RegisterName{3, false}));
    regs.set_known(R1, 1);
    regs.clear();
    EXPECT_FALSE(regs.known(R1));
}

}  // namespace

}  // namespace optimizer
