// PUSH and POP with register lists and direct operands on the system and user stacks, and the
// stack layout they leave.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using StackTest = ProgramTest;

TEST_F(StackTest, WordListsPushHighestFirstAndPopLowestFirst)
{
    load({
        0x0F, 0x0B,  // PUSH.w R0,R1,R3
        BKPT,
        0x2F, 0x70,  // POP.w R4,R5,R6
        BKPT,
    });
    m().set_reg16(0, 0x1111);
    m().set_reg16(1, 0x2222);
    m().set_reg16(3, 0x4444);
    run_to_break();
    EXPECT_EQ(sim.reg(7), 0x00FA);
    EXPECT_EQ(data16(0xFA), 0x1111);  // the lowest register on top
    EXPECT_EQ(data16(0xFC), 0x2222);
    EXPECT_EQ(data16(0xFE), 0x4444);
    run_to_break();
    EXPECT_EQ(sim.reg(4), 0x1111);
    EXPECT_EQ(sim.reg(5), 0x2222);
    EXPECT_EQ(sim.reg(6), 0x4444);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

TEST_F(StackTest, ByteListsTakeAWordEachAndHSelectsTheUpperHalf)
{
    load({
        0x07, 0x09,  // PUSH.b R0L,R1H
        0x47, 0x09,  // PUSH.b R4L,R5H
        0x67, 0x02,  // POP.b R4H
        0x27, 0x08,  // POP.b R1H
        BKPT,
    });
    m().set_reg16(0, 0x0011);
    m().set_reg16(1, 0x2200);
    m().set_reg16(4, 0x0044);
    m().set_reg16(5, 0x5500);
    run_to_break();
    EXPECT_EQ(data8(0xFE), 0x22);   // R1H pushed first
    EXPECT_EQ(data8(0xFC), 0x11);
    EXPECT_EQ(data8(0xFA), 0x55);
    EXPECT_EQ(data8(0xF8), 0x44);
    EXPECT_EQ(sim.reg(4), 0x4444);  // R4H popped from 00F8h
    EXPECT_EQ(sim.reg(1), 0x5500);  // R1H popped from 00FAh
    EXPECT_EQ(sim.reg(7), 0x00FC);
}

// With H set a word list names R8-R15: they go to and come from the stack like R0-R7, on
// either stack, and a list of the upper half leaves R0-R7 alone.
TEST_F(StackTest, WordListsOfTheUpperHalfNameR8ToR15)
{
    load({
        0x4F, 0x81,  // PUSH.w R8,R15
        0x5F, 0x02,  // PUSHU.w R9
        0x6F, 0x18,  // POP.w R11,R12
        0x7F, 0x40,  // POPU.w R14
        BKPT,
    });
    m().usp = 0x0200;
    m().set_reg16(0, 0x0F0F);
    m().set_reg16(8, 0x8888);
    m().set_reg16(9, 0x9999);
    m().set_reg16(15, 0xFFFF);
    run_to_break();
    EXPECT_EQ(sim.reg(11), 0x8888);  // R8 was on top
    EXPECT_EQ(sim.reg(12), 0xFFFF);
    EXPECT_EQ(sim.reg(14), 0x9999);
    EXPECT_EQ(sim.reg(0), 0x0F0F);
    EXPECT_EQ(m().ssp, 0x0100);
    EXPECT_EQ(m().usp, 0x0200);
}

TEST_F(StackTest, DirectOperands)
{
    load({
        0x8F, 0x30, 0x40,  // PUSH.w 040h
        0x87, 0x30, 0x42,  // PUSH.b 042h
        0x87, 0x10, 0x44,  // POP.b 044h
        0x8F, 0x10, 0x46,  // POP.w 046h
        BKPT,
    });
    m().data.write16(0x40, 0xBEEF);
    m().data.write16(0x42, 0x1234);
    run_to_break();
    EXPECT_EQ(data8(0x44), 0x34);
    EXPECT_EQ(data16(0x46), 0xBEEF);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

// The low three bits of the second byte are address bits 8-10: data above 0FFh and SFRs.
TEST_F(StackTest, DirectOperandsReachTheWholeDirectSpace)
{
    load({
        0x8F, 0x33, 0x10,  // PUSH.w 310h
        0x87, 0x34, 0xA5,  // PUSH.b 4A5h (an SFR)
        0x87, 0x11, 0x20,  // POP.b 120h
        0x8F, 0x12, 0x00,  // POP.w 200h
        BKPT,
    });
    m().data.write16(0x310, 0x7E57);
    m().sfr[0x4A5 - xasim::kSfrBase] = 0x5A;
    run_to_break();
    EXPECT_EQ(data8(0x120), 0x5A);
    EXPECT_EQ(data16(0x200), 0x7E57);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

TEST_F(StackTest, UserStackFromSystemMode)
{
    load({
        0x1F, 0x03,        // PUSHU.w R0,R1
        0x8F, 0x20, 0x40,  // PUSHU.w 040h
        0x8F, 0x00, 0x42,  // POPU.w 042h
        0x3F, 0x0C,        // POPU.w R2,R3
        BKPT,
    });
    m().usp = 0x0200;
    m().set_reg16(0, 0xAAAA);
    m().set_reg16(1, 0xBBBB);
    m().data.write16(0x40, 0xCCCC);
    run_to_break();
    EXPECT_EQ(data16(0x1FC), 0xAAAA);
    EXPECT_EQ(data16(0x1FE), 0xBBBB);
    EXPECT_EQ(data16(0x42), 0xCCCC);
    EXPECT_EQ(sim.reg(2), 0xAAAA);
    EXPECT_EQ(sim.reg(3), 0xBBBB);
    EXPECT_EQ(m().usp, 0x0200);
    EXPECT_EQ(m().ssp, 0x0100);
}

TEST_F(StackTest, UserModeStacksOnUspInTheDataSegment)
{
    load({
        0x96, 0x48, 0x01, 0x00,  // MOV.b PSWH,#00h: user mode
        0x0F, 0x01,              // PUSH.w R0
        0x96, 0x48, 0x01, 0x80,  // MOV.b PSWH,#80h: user mode cannot leave itself
        BKPT,
    });
    m().usp = 0x0200;
    m().sfr[xasim::kSfrDs - xasim::kSfrBase] = 3;
    m().set_reg16(0, 0x5A5A);
    run_to_break();
    EXPECT_FALSE(m().system_mode());
    EXPECT_EQ(sim.reg(7), 0x01FE);
    EXPECT_EQ(data16(0x0301FE), 0x5A5A);
    EXPECT_EQ(m().ssp, 0x0100);
}

}  // namespace
}  // namespace xasim_test
