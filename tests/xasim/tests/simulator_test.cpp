// The run loop and the API tests build on: reset, the reasons a run stops, the output stream,
// hex loading and the state dumps.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using SimulatorTest = ProgramTest;
using xasim::StopReason;

TEST_F(SimulatorTest, ResetTakesPswAndStartFromTheVectorInSystemMode)
{
    code_word(0, 0x1F00 | C);  // bank 1, interrupt mask F, C; system mode is forced
    code_word(2, 0x0200);
    m().set_reg16(0, 0x1234);
    sim.reset();
    EXPECT_EQ(sim.psw(), 0x9F00 | C);
    EXPECT_EQ(sim.pc(), 0x0200u);
    EXPECT_EQ(sim.reg(7), 0x0100);
    EXPECT_EQ(m().ssp, 0x0100);
    EXPECT_EQ(m().banks[0][0], 0);
}

TEST_F(SimulatorTest, StopsAtBkptAndContinuesAfterIt)
{
    load({0x00, BKPT, 0x00, BKPT});
    xasim::StopInfo stop = sim.run(100);
    EXPECT_EQ(stop.reason, StopReason::Breakpoint);
    EXPECT_EQ(stop.address, 0x101u);
    EXPECT_EQ(stop.steps, 2u);
    EXPECT_EQ(stop.describe(), "BKPT at 000101");
    stop = sim.run(100);
    EXPECT_EQ(stop.address, 0x103u);
}

TEST_F(SimulatorTest, StopAddressesStopBeforeTheInstruction)
{
    load({0x00, 0x00, 0x00, BKPT});
    sim.add_stop_address(0x102);
    xasim::StopInfo stop = sim.run(100);
    EXPECT_EQ(stop.reason, StopReason::StopAddress);
    EXPECT_EQ(stop.address, 0x102u);
    EXPECT_EQ(stop.steps, 2u);
    EXPECT_EQ(stop.describe(), "stop address 000102");
    stop = sim.run(100);  // the stop address is the first instruction now: it runs
    EXPECT_EQ(stop.reason, StopReason::Breakpoint);
}

// Only a jump that changes nothing it tests is taken again forever.
TEST_F(SimulatorTest, AJumpToItselfEndsTheRun)
{
    const struct {
        const char* name;
        Bytes code;
    } kCases[] = {
        {"BR $", {0xFE, 0xFF}},
        {"JMP $", {0xD5, 0xFF, 0xFF}},
        {"BNE $ taken", {0xF2, 0xFF}},
        {"JB 013h,$ on a set bit", {0x97, 0x80, 0x13, 0xFE}},
        {"CJNE R0,#1,$ while different", {0xEB, 0x00, 0xFE, 0x00, 0x01}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        m().set_reg16(0, 2);
        m().set_reg16(1, 0x0008);
        const xasim::StopInfo stop = sim.run(100);
        EXPECT_EQ(stop.reason, StopReason::JumpToSelf);
        EXPECT_EQ(stop.address, 0x100u);
        EXPECT_EQ(stop.steps, 1u);
        EXPECT_EQ(stop.describe(), "jump to itself at 000100");
    }
}

// DJNZ counts down and JBC clears its bit, so each falls through in time: a bounded delay
// loop. Both used to end the run on their first jump.
TEST_F(SimulatorTest, DjnzAndJbcToThemselvesRunUntilTheyFallThrough)
{
    const struct {
        const char* name;
        Bytes code;
        uint64_t steps;
        uint16_t r0_after, r1_after;
    } kCases[] = {
        {"DJNZ R0,$ from 3", {0x8F, 0x08, 0xFF, BKPT}, 4, 0, 0x0008},
        {"JBC 013h,$ on a set bit", {0x97, 0xC0, 0x13, 0xFE, BKPT}, 3, 3, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        m().set_reg16(0, 3);
        m().set_reg16(1, 0x0008);
        const xasim::StopInfo stop = sim.run(100);
        EXPECT_EQ(stop.reason, StopReason::Breakpoint) << stop.describe();
        EXPECT_EQ(stop.steps, c.steps);
        EXPECT_EQ(sim.reg(0), c.r0_after);
        EXPECT_EQ(sim.reg(1), c.r1_after);
    }
}

TEST_F(SimulatorTest, ReportsUndecodableOpcodesWithTheirBytes)
{
    const struct {
        const char* name;
        Bytes code;
        const char* text;
    } kCases[] = {
        {"unused opcode", {0x00, 0x10, 0x00}, "undecodable opcode at 000101: 10 00"},
        {"double word beyond R15", {0x00, 0xCC, 0xF1}, "undecodable opcode at 000101: CC F1"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        const xasim::StopInfo stop = sim.run(100);
        EXPECT_EQ(stop.reason, StopReason::Undecodable);
        EXPECT_EQ(stop.address, 0x101u);
        EXPECT_EQ(stop.steps, 1u);
        EXPECT_EQ(stop.describe(), c.text);
        EXPECT_EQ(sim.pc(), 0x101u);
    }
}

// R8-R15 are there for programs that use them: global word registers that every register
// field and list reaches, whose bits are the register bits 080h-0FFh, and which the register
// report shows once they hold anything.
TEST_F(SimulatorTest, R8ToR15AreGlobalWordRegisters)
{
    load({
        0x89, 0x81,              // MOV.w R8,R1
        0x96, 0x48, 0x01, 0x90,  // MOV.b PSWH,#90h: bank 1
        0x09, 0x98,              // ADD.w R9,R8
        0x08, 0x00, 0x80,        // CLR 080h      R8 bit 0
        0x08, 0x10, 0xFF,        // SETB 0FFh     R15 bit 15
        0xDC, 0xE4,              // LSR.d R14,#4  the pair R15:R14
        BKPT,
    });
    m().set_reg16(1, 0x1235);
    m().set_reg16(9, 0x0100);
    m().set_reg16(14, 0x00F0);
    run_to_break();
    EXPECT_EQ(m().bank(), 1);
    EXPECT_EQ(sim.reg(8), 0x1234);
    EXPECT_EQ(sim.reg(9), 0x1335);
    EXPECT_EQ(sim.reg(14), 0x000F);
    EXPECT_EQ(sim.reg(15), 0x0800);
    EXPECT_EQ(sim.reg(1), 0);  // bank 1's R1
    const std::string report = sim.dump_registers();
    EXPECT_NE(report.find("\nR8=1234 R9=1335 R10=0000 R11=0000 R12=0000 R13=0000 R14=000F "
                          "R15=0800\n"),
              std::string::npos)
        << report;
}

TEST_F(SimulatorTest, IdleAndPowerDownStopTheProcessor)
{
    for (uint8_t mode : {xasim::kPconIdle, xasim::kPconPowerDown}) {
        SCOPED_TRACE(int{mode});
        load({0x00, 0x96, 0x48, 0x04, mode, BKPT});  // NOP; MOV.b PCON,#mode
        const xasim::StopInfo stop = sim.run(100);
        EXPECT_EQ(stop.reason, StopReason::PowerDown);
        EXPECT_EQ(stop.describe(), "idle or power-down at 000101");
    }
    load({0x96, 0x48, 0x04, 0x04, BKPT});  // other PCON bits are plain storage
    run_to_break();
    EXPECT_EQ(m().sfr[xasim::kSfrPcon - xasim::kSfrBase], 0x04);
}

TEST_F(SimulatorTest, StepLimit)
{
    load({0x00, 0x00, 0xFE, 0xFE});  // NOP, NOP, BR 0100h
    const xasim::StopInfo stop = sim.run(100);
    EXPECT_EQ(stop.reason, StopReason::StepLimit);
    EXPECT_EQ(stop.steps, 100u);
    EXPECT_EQ(stop.address, 0x101u);  // 100 = 33 rounds of three, then one NOP
    EXPECT_EQ(stop.describe(), "step limit of 100 reached at 000101");
}

TEST_F(SimulatorTest, ProgramsPrintThroughTheOutputSfr)
{
    sim.load_hex_file(XA_TEST_DATA "/hello.hex");
    sim.reset();
    const xasim::StopInfo stop = run_to_break();
    EXPECT_EQ(stop.address, 0x110u);
    EXPECT_EQ(sim.output(), "Hi\n");
    EXPECT_EQ(sim.reg(0), 0x1234);
}

TEST_F(SimulatorTest, ResetClearsTheOutputStream)
{
    sim.load_hex_file(XA_TEST_DATA "/hello.hex");
    sim.reset();
    run_to_break();
    sim.reset();
    EXPECT_EQ(sim.output(), "");
}

TEST_F(SimulatorTest, DumpsRegistersAndMemory)
{
    load({BKPT});
    m().set_reg16(0, 0x1234);
    m().set_reg16(6, 0xBEEF);
    m().usp = 0x0400;
    m().psw = 0x9A00 | C | N;
    m().pc = 0x010203;
    EXPECT_EQ(sim.dump_registers(),
              "PC=010203 PSW=9A82 SM bank=1 IM=A C=1 AC=0 V=0 N=1 Z=0\n"
              "R0=0000 R1=0000 R2=0000 R3=0000 R4=0000 R5=0000 R6=BEEF R7=0100 SSP=0100 USP=0400\n");
    for (uint8_t i = 0; i < 18; ++i)
        m().data.write8(0x20 + i, i);
    EXPECT_EQ(sim.dump_memory(xasim::Space::Data, 0x20, 18),
              "000020: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F\n"
              "000030: 10 11\n");
}

}  // namespace
}  // namespace xasim_test
