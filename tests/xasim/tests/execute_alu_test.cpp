// The two-operand group, ADDS/MOVS and the one-operand arithmetic, with flags worked out by
// hand: byte and word carries, borrows, half carries and overflow, and every operand form.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using AluTest = ProgramTest;

// One instruction on R0 and R1 (or R0L and R1L), then BKPT.
const struct {
    const char* name;
    Bytes code;
    uint16_t r0, r1;
    uint16_t flags_before;
    uint16_t r0_after;
    uint16_t flags_after;
} kRegisterCases[] = {
    {"ADD.b into the sign: V, AC", {0x01, 0x02}, 0x127F, 0x0001, 0, 0x1280, AC | V | N},
    {"ADD.b carry leaves R0H alone", {0x01, 0x02}, 0x12FF, 0x0001, 0, 0x1200, C | AC | Z},
    {"ADD.w into the sign", {0x09, 0x01}, 0x7FFF, 0x0001, 0, 0x8000, AC | V | N},
    {"ADD.w carry out", {0x09, 0x01}, 0xFFFF, 0x0001, 0, 0x0000, C | AC | Z},
    {"ADD.w byte carry is no word carry", {0x09, 0x01}, 0x00FF, 0x0001, 0, 0x0100, AC},
    {"ADD.w two negatives overflow", {0x09, 0x01}, 0x8000, 0x8000, 0, 0x0000, C | V | Z},
    {"ADDC.w adds C", {0x19, 0x01}, 0x1234, 0x0001, C, 0x1236, 0},
    {"ADDC.b carry chain", {0x11, 0x02}, 0x00FF, 0x0000, C, 0x0000, C | AC | Z},
    {"SUB.b borrow", {0x21, 0x02}, 0x0000, 0x0001, 0, 0x00FF, C | AC | N},
    {"SUB.b overflow", {0x21, 0x02}, 0x0080, 0x0001, 0, 0x007F, AC | V},
    {"SUB.w byte borrow is no word borrow", {0x29, 0x01}, 0x0100, 0x0001, 0, 0x00FF, AC},
    {"SUB.w equal", {0x29, 0x01}, 0x0005, 0x0005, C, 0x0000, Z},
    {"SUBB.w subtracts C", {0x39, 0x01}, 0x0005, 0x0005, C, 0xFFFF, C | AC | N},
    {"CMP.w keeps the destination", {0x49, 0x01}, 0x0003, 0x0005, 0, 0x0003, C | AC | N},
    {"AND.w keeps C, AC and V", {0x59, 0x01}, 0xF0F0, 0x0FF0, C | AC | V, 0x00F0, C | AC | V},
    {"OR.w", {0x69, 0x01}, 0x8000, 0x0001, Z, 0x8001, N},
    {"XOR.w", {0x79, 0x01}, 0x5555, 0x5555, 0, 0x0000, Z},
    {"MOV.w sets N", {0x89, 0x01}, 0x1111, 0x8000, Z, 0x8000, N},
    {"MOV.b R0H,R1L", {0x81, 0x12}, 0x1111, 0x0000, 0, 0x0011, Z},
};

TEST_F(AluTest, RegisterFormsComputeResultsAndFlags)
{
    for (const auto& c : kRegisterCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg16(0, c.r0);
        m().set_reg16(1, c.r1);
        m().psw |= c.flags_before;
        run_to_break();
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(sim.reg(1), c.r1);
        EXPECT_EQ(flags(), c.flags_after);
    }
}

// Memory operand forms: R1 points at 0200h (data there 1234h); direct 040h holds 5678h.
const struct {
    const char* name;
    Bytes code;
    uint16_t r0_after;
    uint16_t r1_after;
    uint32_t memory;        // a data word to check afterwards
    uint16_t memory_after;
} kMemoryCases[] = {
    {"MOV.w R0,[R1]", {0x8A, 0x01}, 0x1234, 0x0200, 0x200, 0x1234},
    {"MOV.w [R1],R0", {0x8A, 0x09}, 0xAAAA, 0x0200, 0x200, 0xAAAA},
    {"MOV.w R0,[R1+]", {0x8B, 0x01}, 0x1234, 0x0202, 0x200, 0x1234},
    {"MOV.b R0L,[R1+]", {0x83, 0x01}, 0xAA34, 0x0201, 0x200, 0x1234},
    {"MOV.w [R1+],R0", {0x8B, 0x09}, 0xAAAA, 0x0202, 0x200, 0xAAAA},
    {"MOV.w R0,[R1+offset8] back", {0x8C, 0x01, 0xFE}, 0x9999, 0x0200, 0x1FE, 0x9999},
    {"MOV.w [R1+offset8],R0", {0x8C, 0x09, 0x04}, 0xAAAA, 0x0200, 0x204, 0xAAAA},
    {"MOV.w R0,[R1+offset16]", {0x8D, 0x01, 0x01, 0x00}, 0x7777, 0x0200, 0x300, 0x7777},
    {"MOV.w R0,direct", {0x8E, 0x00, 0x40}, 0x5678, 0x0200, 0x040, 0x5678},
    {"MOV.w direct,R0", {0x8E, 0x08, 0x40}, 0xAAAA, 0x0200, 0x040, 0xAAAA},
    {"MOV.w R0,#data", {0x99, 0x08, 0x12, 0x34}, 0x1234, 0x0200, 0x200, 0x1234},
    {"MOV.b R0L,#data", {0x91, 0x08, 0x55}, 0xAA55, 0x0200, 0x200, 0x1234},
    {"MOV.w [R1],#data", {0x9A, 0x18, 0xBE, 0xEF}, 0xAAAA, 0x0200, 0x200, 0xBEEF},
    {"MOV.w [R1+],#data", {0x9B, 0x18, 0xBE, 0xEF}, 0xAAAA, 0x0202, 0x200, 0xBEEF},
    {"MOV.w [R1+offset8],#data", {0x9C, 0x18, 0x02, 0xBE, 0xEF}, 0xAAAA, 0x0200, 0x202, 0xBEEF},
    {"MOV.w [R1+offset16],#data", {0x9D, 0x18, 0x00, 0x10, 0xBE, 0xEF}, 0xAAAA, 0x0200, 0x210, 0xBEEF},
    {"MOV.w direct,#data", {0x9E, 0x08, 0x40, 0xBE, 0xEF}, 0xAAAA, 0x0200, 0x040, 0xBEEF},
    {"ADD.w R0,[R1]", {0x0A, 0x01}, 0xBCDE, 0x0200, 0x200, 0x1234},
    {"ADD.w [R1],R0", {0x0A, 0x09}, 0xAAAA, 0x0200, 0x200, 0xBCDE},
    {"SUB.w direct,#data", {0x9E, 0x02, 0x40, 0x00, 0x01}, 0xAAAA, 0x0200, 0x040, 0x5677},
    {"ADD.w R0,#data", {0x99, 0x00, 0x00, 0x01}, 0xAAAB, 0x0200, 0x200, 0x1234},
    {"XOR.w [R1+offset8],R0", {0x7C, 0x09, 0x00}, 0xAAAA, 0x0200, 0x200, 0xB89E},
};

TEST_F(AluTest, MemoryFormsReachTheirOperands)
{
    for (const auto& c : kMemoryCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg16(0, 0xAAAA);
        m().set_reg16(1, 0x0200);
        m().data.write16(0x1FE, 0x9999);
        m().data.write16(0x200, 0x1234);
        m().data.write16(0x300, 0x7777);
        m().data.write16(0x040, 0x5678);
        run_to_break();
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(sim.reg(1), c.r1_after);
        EXPECT_EQ(data16(c.memory), c.memory_after);
    }
}

TEST_F(AluTest, DirectAddressesLieInTheDataSegment)
{
    load({0x8E, 0x00, 0x40, BKPT});  // MOV.w R0,040h
    m().sfr[xasim::kSfrDs - xasim::kSfrBase] = 2;
    m().data.write16(0x020040, 0x4242);
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0x4242);
}

TEST_F(AluTest, AStoredPswWinsOverTheFlags)
{
    // MOV.b PSWL,#83h: the move itself would clear Z, the stored value sets it.
    load({0x96, 0x48, 0x00, 0x83, BKPT});
    run_to_break();
    EXPECT_EQ(flags(), C | N | Z);
}

// PSW51 shows C, AC, F0, RS1, RS0, V, F1 and the parity of A (R4L); a write sets the flags,
// F0, F1 and the bank, and leaves P to A. It used to read 0 and ignore writes.
TEST_F(AluTest, Psw51IsThe8051ViewOfTheStatus)
{
    load({
        0x96, 0x48, 0x02, 0x76,  // MOV.b PSW51,#76h      AC F0 RS1 V F1: bank 2
        0x86, 0x24, 0x02,        // MOV.b R1L,PSW51       (bank 2)
        BKPT,
    });
    m().set_reg8(8, 0x07);  // A: three bits set, so P is 1
    run_to_break();
    EXPECT_EQ(m().bank(), 2);
    EXPECT_EQ(flags(), AC | V);  // N and Z from the value read, 77h
    EXPECT_EQ(sim.reg8(2), 0x77);
    EXPECT_EQ(m().banks[2][1] & 0xFF, 0x77);
}

// Bits 3-5 of PSWL do not exist; they used to keep what was written.
TEST_F(AluTest, PswLowReadsItsMissingBitsAsZero)
{
    load({
        0x96, 0x48, 0x00, 0xFF,  // MOV.b PSWL,#0FFh
        0x86, 0x24, 0x00,        // MOV.b R1L,PSWL
        BKPT,
    });
    run_to_break();
    EXPECT_EQ(sim.reg8(2), 0xC7);
    EXPECT_EQ(sim.psw() & xasim::kPswUnimplemented, 0);
}

TEST_F(AluTest, PswHighSelectsTheRegisterBank)
{
    load({
        0x99, 0x08, 0x11, 0x11,  // MOV.w R0,#1111h       (bank 0)
        0x96, 0x48, 0x01, 0x90,  // MOV.b PSWH,#90h       system mode, bank 1
        0x99, 0x08, 0x22, 0x22,  // MOV.w R0,#2222h       (bank 1)
        0x99, 0x48, 0x44, 0x44,  // MOV.w R4,#4444h       (R4 is not banked)
        BKPT,
    });
    run_to_break();
    EXPECT_EQ(m().bank(), 1);
    EXPECT_EQ(sim.reg(0), 0x2222);
    EXPECT_EQ(m().banks[0][0], 0x1111);
    EXPECT_EQ(m().banks[1][0], 0x2222);
    EXPECT_EQ(sim.reg(4), 0x4444);
}

TEST_F(AluTest, AddsAndMovsChangeOnlyNAndZ)
{
    load({
        0xA9, 0x0F,        // ADDS.w R0,#-1
        0xA2, 0x13,        // ADDS.b [R1],#3
        0xB9, 0x28,        // MOVS.w R2,#-8
        0xB6, 0x07, 0x40,  // MOVS.b 040h,#7
        0xAB, 0x17,        // ADDS.w [R1+],#7
        BKPT,
    });
    m().set_reg16(1, 0x0200);
    m().data.write16(0x200, 0x10FE);
    m().psw |= C | V;
    run_to_break();
    EXPECT_EQ(sim.reg(0), 0xFFFF);
    EXPECT_EQ(data16(0x200), 0x1008);  // byte FEh + 3 = 01h (no carry into the high byte), then the word + 7
    EXPECT_EQ(sim.reg(1), 0x0202);
    EXPECT_EQ(sim.reg(2), 0xFFF8);
    EXPECT_EQ(data8(0x40), 7);
    EXPECT_EQ(flags(), C | V);
}

TEST_F(AluTest, OneOperandArithmetic)
{
    const struct {
        const char* name;
        Bytes code;
        uint16_t r0;
        uint16_t flags_before;
        uint16_t r0_after;
        uint16_t flags_after;
    } kCases[] = {
        {"CPL.w", {0x98, 0x0A}, 0x00FF, 0, 0xFF00, N},
        {"CPL.b R0H", {0x90, 0x1A}, 0xFF12, 0, 0x0012, Z},
        {"NEG.w", {0x98, 0x0B}, 0x0001, 0, 0xFFFF, N},
        {"NEG.w of the most negative", {0x98, 0x0B}, 0x8000, 0, 0x8000, V | N},
        {"NEG.b", {0x90, 0x0B}, 0x12FE, 0, 0x1202, 0},
        {"SEXT.w copies N", {0x98, 0x09}, 0x1234, N, 0xFFFF, N},
        {"SEXT.w of a positive", {0x98, 0x09}, 0x1234, Z, 0x0000, Z},
        {"SEXT.b into R0H", {0x90, 0x19}, 0x0080, N, 0xFF80, N},
        {"DA after 15h+27h", {0x90, 0x08}, 0x003C, 0, 0x0042, 0},
        {"DA with AC", {0x90, 0x08}, 0x0011, AC, 0x0017, AC},
        {"DA carries out", {0x90, 0x08}, 0x009A, 0, 0x0000, C | Z},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg16(0, c.r0);
        m().psw |= c.flags_before;
        run_to_break();
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(flags(), c.flags_after);
    }
}

TEST_F(AluTest, DecimalAdditionEndToEnd)
{
    load({
        0x91, 0x08, 0x58,  // MOV.b R0L,#58h
        0x91, 0x00, 0x46,  // ADD.b R0L,#46h   = 9Eh
        0x90, 0x08,        // DA R0L            = 04h, C (58 + 46 = 104)
        BKPT,
    });
    run_to_break();
    EXPECT_EQ(sim.reg8(0), 0x04);
    EXPECT_TRUE(sim.psw() & C);
}

}  // namespace
}  // namespace xasim_test
