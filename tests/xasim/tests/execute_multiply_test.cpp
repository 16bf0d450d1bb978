// MUL and DIV in every size: products, quotients and remainders where the processor puts them,
// the overflow flag, and the divide-by-zero exception.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using MultiplyTest = ProgramTest;

const struct {
    const char* name;
    Bytes code;
    uint16_t r0, r1, r2;
    uint16_t r0_after, r1_after;
    uint16_t flags_after;
} kMultiplyCases[] = {
    {"MULU.b R0L,R1L", {0xE0, 0x02}, 0x0010, 0x0020, 0, 0x0200, 0x0020, V},
    {"MULU.b R0L,#10", {0xE8, 0x00, 0x0A}, 0xAA19, 0, 0, 0x00FA, 0, 0},
    {"MULU.w R0,R2", {0xE4, 0x02}, 0x1234, 0x5555, 0x0100, 0x3400, 0x0012, V},
    {"MULU.w R0,#100h", {0xE9, 0x00, 0x01, 0x00}, 0x1234, 0x5555, 0, 0x3400, 0x0012, V},
    {"MULU.w fits", {0xE4, 0x02}, 0x0100, 0x5555, 0x00FF, 0xFF00, 0x0000, 0},
    {"MUL.w R0,R2 negative", {0xE6, 0x02}, 0xFFFE, 0x5555, 0x0003, 0xFFFA, 0xFFFF, N},
    {"MUL.w R0,#3", {0xE9, 0x08, 0x00, 0x03}, 0xFFFE, 0x5555, 0, 0xFFFA, 0xFFFF, N},
    {"MUL.w overflow", {0xE6, 0x02}, 0x4000, 0x5555, 0x0002, 0x8000, 0x0000, V},
    {"DIVU.b R0L,R1L", {0xE1, 0x02}, 0x0064, 0x0007, 0, 0x020E, 0x0007, 0},
    {"DIVU.b R0L,#7", {0xE8, 0x01, 0x07}, 0x0064, 0, 0, 0x020E, 0, 0},
    {"DIVU.w R0,R1L", {0xE5, 0x02}, 0x03E8, 0x0007, 0, 0x068E, 0x0007, N},
    {"DIVU.w R0,#7", {0xE8, 0x03, 0x07}, 0x03E8, 0, 0, 0x068E, 0, N},
    {"DIVU.w exact", {0xE5, 0x02}, 0x0010, 0x0010, 0, 0x0001, 0x0010, 0},
    {"DIVU.w quotient too wide", {0xE5, 0x02}, 0x1000, 0x0002, 0, 0x0000, 0x0002, V},
    {"DIV.w R0,R1L", {0xE7, 0x02}, 0xFF9C, 0x0007, 0, 0xFEF2, 0x0007, N},
    {"DIV.w R0,#-7", {0xE8, 0x0B, 0xF9}, 0x0064, 0, 0, 0x02F2, 0, N},
    {"DIVU.d R0,R2", {0xED, 0x02}, 0x2345, 0x0001, 0x0100, 0x0123, 0x0045, 0},
    {"DIVU.d R0,#100h", {0xE9, 0x01, 0x01, 0x00}, 0x2345, 0x0001, 0, 0x0123, 0x0045, 0},
    {"DIV.d R0,R2", {0xEF, 0x02}, 0x7960, 0xFFFE, 0x012C, 0xFEB3, 0xFF9C, N},
    {"DIV.d R0,#300", {0xE9, 0x09, 0x01, 0x2C}, 0x7960, 0xFFFE, 0, 0xFEB3, 0xFF9C, N},
};

TEST_F(MultiplyTest, ResultsAndRemainders)
{
    for (const auto& c : kMultiplyCases) {
        SCOPED_TRACE(c.name);
        load_with_break(c.code);
        m().set_reg16(0, c.r0);
        m().set_reg16(1, c.r1);
        m().set_reg16(2, c.r2);
        m().psw |= C;  // multiply and divide clear C
        run_to_break();
        // An overflowing product is still stored; of an overflowing quotient only C and V
        // are defined.
        const bool undefined_quotient = c.name[0] == 'D' && (c.flags_after & V);
        EXPECT_EQ(flags() & (undefined_quotient ? C | V : kAllFlags), c.flags_after);
        if (undefined_quotient)
            continue;
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(sim.reg(1), c.r1_after);
    }
}

TEST_F(MultiplyTest, ByteFormsUseTheWordRegisterOfTheByteRegister)
{
    load({
        0xE0, 0x54,  // MULU.b R2H,R2L: the product fills R2
        BKPT,
    });
    m().set_reg16(2, 0x0C0B);  // R2H = 12, R2L = 11
    run_to_break();
    EXPECT_EQ(sim.reg(2), 132);
}

TEST_F(MultiplyTest, DivideByZeroRaisesItsException)
{
    load({
        0xE5, 0x02,  // 0100h: DIVU.w R0,R1L with R1L = 0
        BKPT,        // 0102h: not reached
    });
    code_word(xasim::kVectorDivideByZero, 0x8000);
    code_word(xasim::kVectorDivideByZero + 2, 0x0200);
    m().code.write8(0x200, BKPT);
    m().set_reg16(0, 0x1234);
    m().psw |= C;
    const xasim::StopInfo stop = run_to_break();
    EXPECT_EQ(stop.address, 0x200u);
    EXPECT_EQ(sim.reg(0), 0x1234);
    EXPECT_EQ(sim.reg(7), 0x00FA);      // PSW and a two-word return address
    EXPECT_EQ(data16(0xFA), 0x8000 | V);  // C cleared as by every division; it used to stay
    EXPECT_EQ(data16(0xFC), 0x0102);    // returns to the next instruction
}

}  // namespace
}  // namespace xasim_test
