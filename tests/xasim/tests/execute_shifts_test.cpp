// Shifts by an immediate or a register count in byte, word and double-word sizes, NORM, and
// the rotates with and without C.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using ShiftTest = ProgramTest;

// R1:R0 is the double-word operand; R2L holds register counts.
const struct {
    const char* name;
    Bytes code;
    // R1 is the upper half, R0 the lower. Byte and word rows start with the bits above the operand
    // clear, so comparing the whole pair also shows a spill: ASL.b #2 makes 304h of C1h, and only
    // 04h may stay.
    uint32_t r1_r0;
    // Zero in the immediate rows, so a count wrongly taken from R2L would leave the operand
    // unshifted.
    uint8_t r2l;
    // RLC and RRC shift this C in: RRC.w #2 on 0002h with C set gives 8001h with C clear, then
    // 4000h with C set. RL and RR leave C alone.
    uint16_t flags_before;
    uint32_t r1_r0_after;
    uint16_t flags_after;
} kShiftCases[] = {
    {"LSR.b #1", {0xD0, 0x01}, 0x00000081, 0, 0, 0x00000040, C},
    {"LSR.w #4", {0xD8, 0x04}, 0x00001234, 0, C, 0x00000123, 0},
    {"LSR.w by R2L", {0xC8, 0x04}, 0x00008000, 15, 0, 0x00000001, 0},
    {"LSR.d #16", {0xDC, 0x10}, 0xABCD1234, 0, 0, 0x0000ABCD, 0},
    {"LSR count 0 keeps C", {0xD8, 0x00}, 0x00001234, 0, C | Z, 0x00001234, C},
    {"ASL.w #1 into the sign", {0xD9, 0x01}, 0x00004000, 0, 0, 0x00008000, V | N},
    {"ASL.b #2 carry and sign change", {0xD1, 0x02}, 0x000000C1, 0, 0, 0x00000004, C | V},
    {"ASL.w keeps the sign", {0xD9, 0x01}, 0x0000C000, 0, 0, 0x00008000, C | N},
    {"ASL.d by R2L", {0xCD, 0x04}, 0x00FF00FF, 8, 0, 0xFF00FF00, V | N},
    {"ASR.w #2", {0xDA, 0x02}, 0x00008003, 0, 0, 0x0000E000, C | N},
    {"ASR.d #4", {0xDE, 0x04}, 0x80000010, 0, 0, 0xF8000001, N},
    {"ASR.b by R2L", {0xC2, 0x04}, 0x00000080, 7, 0, 0x000000FF, N},
    {"RL.w #4", {0xDB, 0x04}, 0x00001234, 0, C, 0x00002341, C},
    {"RR.b #1", {0xB0, 0x01}, 0x00000001, 0, 0, 0x00000080, N},
    {"RLC.w #1", {0xDF, 0x01}, 0x00008000, 0, C, 0x00000001, C},
    {"RRC.b #1", {0xB7, 0x01}, 0x00000001, 0, 0, 0x00000000, C | Z},
    {"RRC.w #2 through C", {0xBF, 0x02}, 0x00000002, 0, C, 0x00004000, C},
};

TEST_F(ShiftTest, ShiftsAndRotates)
{
    for (const auto& c : kShiftCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg(0, 4, c.r1_r0);
        m().set_reg8(4, c.r2l);
        m().psw |= c.flags_before;
        run_to_break();
        EXPECT_EQ(m().reg(0, 4), c.r1_r0_after);
        EXPECT_EQ(flags(), c.flags_after);
    }
}

// The second byte 31h splits into 001 for the pair R3:R2 and 10001 for the count 17. 12345678h
// shifted right by 17 is 091Ah, and R0 must not change.
TEST_F(ShiftTest, DoubleWordImmediateNamesAnEvenRegisterPair)
{
    load({0xDE, 0x31, BKPT});  // ASR.d R2,#17
    m().set_reg(2, 4, 0x12345678);
    m().set_reg16(0, 0xAAAA);
    run_to_break();
    EXPECT_EQ(m().reg(2, 4), 0x0000091Au);
    EXPECT_EQ(sim.reg(0), 0xAAAA);
}

// NORM shifts left until the operand's top bit is set and leaves the number of shifts in R2L:
// 0010h needs 11 to move bit 4 to bit 15. Zero has no bit to move, so it ends with count 0 and Z.
TEST_F(ShiftTest, NormalizeCountsTheShifts)
{
    const struct {
        const char* name;
        Bytes code;
        uint32_t value;
        uint32_t value_after;
        uint8_t count;
        uint16_t flags_after;
    } kNormCases[] = {
        {"NORM.w", {0xCB, 0x04}, 0x00000010, 0x00008000, 11, N},
        {"NORM.b", {0xC3, 0x04}, 0x00000003, 0x000000C0, 6, N},
        {"NORM.d", {0xCF, 0x04}, 0x00000001, 0x80000000, 31, N},
        {"NORM.w already normal", {0xCB, 0x04}, 0x00008001, 0x00008001, 0, N},
        {"NORM.w of zero", {0xCB, 0x04}, 0x00000000, 0x00000000, 0, Z},
    };
    for (const auto& c : kNormCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg(0, 4, c.value);
        // No case expects EEh, so a count of 0 must really be written.
        m().set_reg8(4, 0xEE);
        run_to_break();
        EXPECT_EQ(m().reg(0, 4), c.value_after);
        EXPECT_EQ(sim.reg8(4), c.count);
        EXPECT_EQ(flags(), c.flags_after);
    }
}

}  // namespace
}  // namespace xasim_test
