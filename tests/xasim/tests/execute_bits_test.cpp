// The bit-address map (register bits, the bit-addressable data bytes 20h-3Fh, the SFR bits)
// and the bit instructions and bit jumps.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using BitTest = ProgramTest;

TEST_F(BitTest, SetAndClearAcrossTheBitAddressMap)
{
    load({
        0x08, 0x10, 0x13,  // SETB 013h     R1 bit 3
        0x08, 0x10, 0x0F,  // SETB 00Fh     R0 bit 15 (R0H bit 7)
        0x08, 0x00, 0x70,  // CLR 070h      R7 bit 0
        0x08, 0x11, 0x0A,  // SETB 10Ah     data byte 21h bit 2
        0x08, 0x01, 0xFF,  // CLR 1FFh      data byte 3Fh bit 7
        0x08, 0x12, 0x18,  // SETB 218h     SFR 403h (SSEL) bit 0
        0x08, 0x12, 0x07,  // SETB 207h     PSWL bit 7: C
        BKPT,
    });
    m().data.write8(0x3F, 0xFF);
    m().ssp = 0x0101;
    run_to_break();
    EXPECT_EQ(sim.reg(1), 0x0008);
    EXPECT_EQ(sim.reg(0), 0x8000);
    EXPECT_EQ(sim.reg(7), 0x0100);
    EXPECT_EQ(data8(0x21), 0x04);
    EXPECT_EQ(data8(0x3F), 0x7F);
    EXPECT_EQ(m().ssel(), 0x01);
    EXPECT_EQ(flags(), C);
}

TEST_F(BitTest, BitsIntoAndOutOfCarry)
{
    const struct {
        const char* name;
        uint8_t op;  // high nibble of byte 2
        bool carry, bit;
        bool carry_after, bit_after;
    } kCases[] = {
        {"MOV C,bit", 0x20, false, true, true, true},
        {"MOV bit,C", 0x30, true, false, true, true},
        {"MOV bit,C clears", 0x30, false, true, false, false},
        {"ANL C,bit", 0x40, true, false, false, false},
        {"ANL C,/bit", 0x50, true, false, true, false},
        {"ORL C,bit", 0x60, false, true, true, true},
        {"ORL C,/bit", 0x70, false, true, false, true},
        {"ORL C,/bit of a clear bit", 0x70, false, false, true, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load({0x08, static_cast<uint8_t>(c.op | 0x01), 0x00, BKPT});  // bit 100h: data 20h bit 0
        m().data.write8(0x20, c.bit ? 0x01 : 0x00);
        m().set_flag(C, c.carry);
        run_to_break();
        EXPECT_EQ(sim.psw() & C ? true : false, c.carry_after);
        EXPECT_EQ(data8(0x20) & 1 ? true : false, c.bit_after);
    }
}

TEST_F(BitTest, JumpsOnBits)
{
    // 0100h: J? 013h,+1 ; 0104h: BKPT (not taken) ; 0106h: BKPT (taken)
    const struct {
        const char* name;
        uint8_t op;
        uint16_t r1;
        uint32_t stop_at;
        uint16_t r1_after;
    } kCases[] = {
        {"JB set", 0x80, 0x0008, 0x106, 0x0008},
        {"JB clear", 0x80, 0x0000, 0x104, 0x0000},
        {"JNB clear", 0xA0, 0x0000, 0x106, 0x0000},
        {"JNB set", 0xA0, 0x0008, 0x104, 0x0008},
        {"JBC set clears it", 0xC0, 0x0009, 0x106, 0x0001},
        {"JBC clear", 0xC0, 0x0001, 0x104, 0x0001},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load({0x97, c.op, 0x13, 0x01, BKPT, 0x00, BKPT});
        m().set_reg16(1, c.r1);
        const xasim::StopInfo stop = run_to_break();
        EXPECT_EQ(stop.address, c.stop_at);
        EXPECT_EQ(sim.reg(1), c.r1_after);
    }
}

}  // namespace
}  // namespace xasim_test
