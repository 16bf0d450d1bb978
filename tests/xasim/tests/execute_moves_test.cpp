// Moves outside the two-operand group: memory to memory, MOVC, MOVX, XCH, LEA, the USP moves,
// and the segment choice of indirect accesses.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using MoveTest = ProgramTest;

TEST_F(MoveTest, MemoryToMemory)
{
    load({
        0x9F, 0x00, 0x40, 0x42,  // MOV.w 040h,042h
        0x98, 0x01,              // MOV.w [R0+],[R1+]
        0xA8, 0x90, 0x44,        // MOV.w 044h,[R1]
        0xA8, 0x20, 0x46,        // MOV.w [R2],046h
        BKPT,
    });
    m().data.write16(0x42, 0x4242);
    m().set_reg16(0, 0x0300);
    m().set_reg16(1, 0x0200);
    m().set_reg16(2, 0x0400);
    m().data.write16(0x200, 0x8001);
    m().data.write16(0x202, 0x0202);
    m().data.write16(0x46, 0x4646);
    run_to_break();
    EXPECT_EQ(data16(0x40), 0x4242);
    EXPECT_EQ(data16(0x300), 0x8001);
    EXPECT_EQ(sim.reg(0), 0x0302);
    EXPECT_EQ(sim.reg(1), 0x0202);
    EXPECT_EQ(data16(0x44), 0x0202);
    EXPECT_EQ(data16(0x400), 0x4646);
    EXPECT_EQ(flags(), 0);
}

TEST_F(MoveTest, MovcReadsCodeMemory)
{
    load({
        0x88, 0x01,  // MOVC.w R0,[R1+]
        0x80, 0x41,  // MOVC.b R2L,[R1+]
        0x90, 0x4E,  // MOVC A,[A+DPTR]    A = R4L, DPTR = R6
        0x90, 0x4C,  // MOVC A,[A+PC]      PC = 0108h here
        BKPT,
        0x00, 0x00, 0x77,  // 0109h-010Bh: the table MOVC A,[A+PC] reads (A = 3 then)
    });
    code_word(0x300, 0x1234);
    m().code.write8(0x302, 0x80);
    m().code.write8(0x312, 0x03);
    m().set_reg16(1, 0x0300);
    m().set_reg16(6, 0x0310);
    m().set_reg8(8, 0x02);
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0x1234);
    EXPECT_EQ(sim.reg8(4), 0x80);
    EXPECT_EQ(sim.reg(1), 0x0303);
    EXPECT_EQ(sim.reg8(8), 0x77);  // 0108h + 3 = 010Bh
}

// MOVC reads through CS when SSEL marks its pointer (R6 for [A+DPTR]), else in the segment
// of the program counter; ES never takes part. It used to read through ES, or always CS.
TEST_F(MoveTest, MovcReadsThroughCsOnlyWhenSselMarksThePointer)
{
    const struct {
        const char* name;
        uint8_t ssel;
        uint16_t r0_after;
        uint8_t a_after;
    } kCases[] = {
        {"neither marked: the program's segment", 0x00, 0x0A0A, 0x0A},
        {"R1 marked", 0x02, 0x2222, 0x0A},
        {"DPTR marked", 0x40, 0x0A0A, 0x22},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load({
            0x88, 0x01,  // MOVC.w R0,[R1+]
            0x90, 0x4E,  // MOVC A,[A+DPTR]
            BKPT,
        });
        for (uint32_t segment : {0, 1, 2}) {
            const uint8_t fill = segment == 0 ? 0x0A : static_cast<uint8_t>(0x11 * segment);
            code_word(segment << 16 | 0x300, static_cast<uint16_t>(fill << 8 | fill));
            m().code.write8(segment << 16 | 0x310, fill);
        }
        m().sfr[xasim::kSfrEs - xasim::kSfrBase] = 1;
        m().sfr[xasim::kSfrCs - xasim::kSfrBase] = 2;
        m().sfr[xasim::kSfrSsel - xasim::kSfrBase] = c.ssel;
        m().set_reg16(1, 0x0300);
        m().set_reg16(6, 0x0310);
        m().set_reg8(8, 0);
        run_to_break();
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(sim.reg8(8), c.a_after);
    }
}

TEST_F(MoveTest, MovxUsesTheExternalSpace)
{
    load({
        0xAF, 0x09,  // MOVX.w [R1],R0
        0xAF, 0x22,  // MOVX.w R2,[R2]
        BKPT,
    });
    m().set_reg16(0, 0xCAFE);
    m().set_reg16(1, 0x0200);
    m().set_reg16(2, 0x0300);
    m().external.write16(0x300, 0x8888);
    run_to_break();
    EXPECT_EQ(sim.read16(xasim::Space::External, 0x200), 0xCAFE);
    EXPECT_EQ(data16(0x200), 0);  // internal data untouched
    EXPECT_EQ(sim.reg(2), 0x8888);
    EXPECT_EQ(flags(), N);
}

TEST_F(MoveTest, ExchangesLeaveTheFlags)
{
    load({
        0x68, 0x01,        // XCH.w R0,R1
        0x58, 0x22,        // XCH.w R2,[R2]
        0xA8, 0x38, 0x40,  // XCH.w R3,040h
        0x60, 0x89,        // XCH.b R4L,R4H
        BKPT,
    });
    m().set_reg16(0, 0x0000);
    m().set_reg16(1, 0x1111);
    m().set_reg16(2, 0x0200);
    m().data.write16(0x200, 0x2222);
    m().set_reg16(3, 0x3333);
    m().data.write16(0x40, 0x4040);
    m().set_reg16(4, 0x1234);
    m().psw |= C | Z;
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0x1111);
    EXPECT_EQ(sim.reg(1), 0x0000);
    EXPECT_EQ(sim.reg(2), 0x2222);
    EXPECT_EQ(data16(0x200), 0x0200);
    EXPECT_EQ(sim.reg(3), 0x4040);
    EXPECT_EQ(data16(0x40), 0x3333);
    EXPECT_EQ(sim.reg(4), 0x3412);
    EXPECT_EQ(flags(), C | Z);
}

TEST_F(MoveTest, LeaAddsAnOffsetWithoutMemory)
{
    load({
        0x40, 0x01, 0xF8,        // LEA R0,R1-8
        0x48, 0x21, 0x10, 0x00,  // LEA R2,R1+1000h
        BKPT,
    });
    m().set_reg16(1, 0x0204);
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0x01FC);
    EXPECT_EQ(sim.reg(2), 0x1204);
    EXPECT_EQ(flags(), 0);
}

TEST_F(MoveTest, UserStackPointerMoves)
{
    load({
        0x98, 0x1F,  // MOV USP,R1
        0x90, 0x2F,  // MOV R2,USP
        BKPT,
    });
    m().set_reg16(1, 0x0400);
    run_to_break();
    EXPECT_EQ(m().usp, 0x0400);
    EXPECT_EQ(sim.reg(2), 0x0400);
    EXPECT_EQ(sim.reg(7), 0x0100);  // R7 is still the system stack pointer
}

TEST_F(MoveTest, SselChoosesTheExtraSegmentPerPointer)
{
    load({
        0x8A, 0x01,  // MOV.w R0,[R1]   R1 marked for ES
        0x8A, 0x22,  // MOV.w R2,[R2]   R2 in DS
        BKPT,
    });
    m().sfr[xasim::kSfrEs - xasim::kSfrBase] = 1;
    m().sfr[xasim::kSfrDs - xasim::kSfrBase] = 2;
    m().sfr[xasim::kSfrSsel - xasim::kSfrBase] = 0x02;
    m().set_reg16(1, 0x0100);
    m().set_reg16(2, 0x0100);
    m().data.write16(0x010100, 0x1111);
    m().data.write16(0x020100, 0x2222);
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0x1111);
    EXPECT_EQ(sim.reg(2), 0x2222);
}

TEST_F(MoveTest, WordAccessesIgnoreAddressBitZero)
{
    load({0x8A, 0x01, BKPT});  // MOV.w R0,[R1]
    m().set_reg16(1, 0x0201);
    m().data.write16(0x200, 0xABCD);
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0xABCD);
}

}  // namespace
}  // namespace xasim_test
