// Branches (every condition, forward and backward), jumps, calls and returns with their stack
// layouts, DJNZ and CJNE loops, traps, RETI and RESET.
#include "program_fixture.h"

namespace xasim_test {
namespace {

using FlowTest = ProgramTest;
using xasim::StopReason;

// CMP.w R0,R1 then the branch; the four comparisons show the signed/unsigned split.
struct Comparison {
    uint16_t r0, r1;
};
const Comparison kLessBoth{1, 2};          // C N
const Comparison kGreaterUnsigned{0xFFFF, 1};  // N: unsigned greater, signed less
const Comparison kEqual{2, 2};             // Z
// 8000h - 1 = 7FFFh leaves N clear although the signed result is less; the signed branches
// therefore have to test N against V, not N alone.
const Comparison kOverflow{0x8000, 1};     // V: unsigned greater, signed less
const Comparison kGreaterBoth{2, 1};       // no flag

// Each row follows from the flags listed above. BG needs C and Z both clear and BL takes the rest,
// so BL is also taken on equal; BGE needs N equal to V, BLT needs them different, and BGT and BLE
// add Z to that test.
const struct {
    const char* name;
    uint8_t opcode;
    bool taken[5];  // for kLessBoth, kGreaterUnsigned, kEqual, kOverflow, kGreaterBoth
} kBranches[] = {
    {"BCC", 0xF0, {false, true, true, true, true}},
    {"BCS", 0xF1, {true, false, false, false, false}},
    {"BNE", 0xF2, {true, true, false, true, true}},
    {"BEQ", 0xF3, {false, false, true, false, false}},
    {"BNV", 0xF4, {true, true, true, false, true}},
    {"BOV", 0xF5, {false, false, false, true, false}},
    {"BPL", 0xF6, {false, false, true, true, true}},
    {"BMI", 0xF7, {true, true, false, false, false}},
    {"BG", 0xF8, {false, true, false, true, true}},
    {"BL", 0xF9, {true, false, true, false, false}},
    {"BGE", 0xFA, {false, false, true, false, true}},
    {"BLT", 0xFB, {true, true, false, true, false}},
    {"BGT", 0xFC, {false, false, false, false, true}},
    {"BLE", 0xFD, {true, true, true, true, false}},
    {"BR", 0xFE, {true, true, true, true, true}},
};

TEST_F(FlowTest, ConditionalBranchesForward)
{
    // The order must match the columns of taken, because the same index picks the operands and the
    // expected outcome.
    const Comparison comparisons[] = {kLessBoth, kGreaterUnsigned, kEqual, kOverflow, kGreaterBoth};
    for (const auto& b : kBranches) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << b.name << " after CMP " << std::hex
                                            << comparisons[i].r0 << "," << comparisons[i].r1);
            // 0100h CMP.w R0,R1; 0102h Bxx +1 word; 0104h BKPT; 0106h BKPT
            load({0x49, 0x01, b.opcode, 0x01, BKPT, 0x00, BKPT});
            m().set_reg16(0, comparisons[i].r0);
            m().set_reg16(1, comparisons[i].r1);
            const xasim::StopInfo stop = run_to_break();
            // Displacements count words from the next instruction: 0104h + 2 = 0106h when taken,
            // while a branch not taken falls through to the BKPT at 0104h.
            EXPECT_EQ(stop.address, b.taken[i] ? 0x106u : 0x104u);
        }
    }
}

// The same loop runs with a signed and an unsigned condition. R0 becomes FFFEh after the first
// ADDS; BLT reads it as -2 and loops until 0, while BCS finds no borrow against 0 and falls
// through at once.
TEST_F(FlowTest, BackwardBranchesCountSignedAndUnsigned)
{
    const struct {
        const char* name;
        uint8_t branch;
        uint16_t r0_after;
    } kCases[] = {
        {"BLT counts -3 up to 0", 0xFB, 0x0000},
        {"BCS sees FFFEh as large", 0xF1, 0xFFFE},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The displacement FDh is -3 words, so the branch goes from 010Ah back 6 bytes to 0104h.
        // It skips both MOVS, which would otherwise restart the count on every pass.
        load({
            0xB9, 0x10,       // 0100h MOVS.w R1,#0
            0xB9, 0x0D,       // 0102h MOVS.w R0,#-3
            0xA9, 0x01,       // 0104h ADDS.w R0,#1
            0x49, 0x01,       // 0106h CMP.w R0,R1
            c.branch, 0xFD,   // 0108h back to 0104h
            BKPT,
        });
        run_to_break();
        EXPECT_EQ(sim.reg(0), c.r0_after);
    }
}

TEST_F(FlowTest, DjnzLoops)
{
    // FEh is -2 words from 0109h, which gives 0105h; branch targets are rounded down to an even
    // address, so the loop starts at 0104h. The second loop starts on an even address without
    // rounding: 0112h - 6 = 010Ch.
    load({
        0xB9, 0x05,        // 0100h MOVS.w R0,#5
        0xB9, 0x10,        // 0102h MOVS.w R1,#0
        0xA9, 0x12,        // 0104h ADDS.w R1,#2
        0x8F, 0x08, 0xFE,  // 0106h DJNZ.w R0,0104h
        0xB6, 0x03, 0x40,  // 0109h MOVS.b 040h,#3
        0xA9, 0x12,        // 010Ch ADDS.w R1,#2
        0xE2, 0x08, 0x40, 0xFD,  // 010Eh DJNZ.b 040h,010Ch
        BKPT,              // 0112h
    });
    const xasim::StopInfo stop = run_to_break();
    EXPECT_EQ(sim.reg(0), 0);
    // Five passes of the first loop add 10 and three of the second add 6, since DJNZ decrements
    // before it tests and the body runs as often as the starting count.
    EXPECT_EQ(sim.reg(1), 16);
    EXPECT_EQ(data8(0x40), 0);
    EXPECT_EQ(flags(), Z);
    // Two MOVS, five passes of two instructions, one MOVS, three passes of two, and the BKPT,
    // which counts as executed too.
    EXPECT_EQ(stop.steps, 2u + 10u + 1u + 6u + 1u);
}

TEST_F(FlowTest, CjneComparesAndBranches)
{
    // The word-immediate forms are five bytes long, so the equal case stops at 0105h and the taken
    // branch computes 0105h + 2 = 0107h, rounded down to 0106h. In the immediate forms the
    // displacement comes before the data; in the direct form it is the last byte.
    const struct {
        const char* name;
        Bytes code;  // a branch of +1 word: to 0106h when not equal, else on to the next BKPT
        uint32_t stop_at;
        uint16_t flags_after;
    } kCases[] = {
        {"CJNE.b R0L,#5 equal", {0xE3, 0x00, 0x01, 0x05, BKPT, 0x00, BKPT}, 0x104, Z},
        {"CJNE.b R0L,#6 not equal", {0xE3, 0x00, 0x01, 0x06, BKPT, 0x00, BKPT}, 0x106, C | N},
        {"CJNE.w R0,#0005h equal", {0xEB, 0x00, 0x01, 0x00, 0x05, BKPT, BKPT}, 0x105, Z},
        {"CJNE.w R0,#0004h not equal", {0xEB, 0x00, 0x01, 0x00, 0x04, BKPT, BKPT}, 0x106, 0},
        {"CJNE.w [R1],#1234h", {0xEB, 0x18, 0x01, 0x12, 0x34, BKPT, BKPT}, 0x105, Z},
        {"CJNE.w R0,040h", {0xEA, 0x00, 0x40, 0x01, BKPT, 0x00, BKPT}, 0x106, C | N},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        m().set_reg16(0, 0x0005);
        m().set_reg16(1, 0x0200);
        m().data.write16(0x200, 0x1234);
        m().data.write16(0x40, 0x0007);
        m().psw |= V | AC;  // CJNE leaves them
        const xasim::StopInfo stop = run_to_break();
        EXPECT_EQ(stop.address, c.stop_at);
        // V and AC were set beforehand, so an implementation that reused the CMP flags would fail
        // here: comparing 5 with 5 would clear both.
        EXPECT_EQ(flags(), c.flags_after | V | AC);
    }
}

TEST_F(FlowTest, JumpsReachTheirTargets)
{
    // Relative targets count from the end of the instruction: 0103h + 2 * 7Fh = 0201h, rounded
    // down to 0200h, and 0102h - 2 * 21h = 00C0h. FJMP carries the low 16 bits first and the
    // segment last, and A + DPTR is 10h + 01F0h = 0200h.
    const struct {
        const char* name;
        Bytes code;
        uint32_t target;
    } kCases[] = {
        {"JMP rel16 forward", {0xD5, 0x00, 0x7F}, 0x000200},
        {"JMP rel16 backward", {0xD5, 0xFF, 0xDF}, 0x0000C0},
        {"BR rel8 backward", {0xFE, 0xDF}, 0x0000C0},
        {"FJMP to segment 1", {0xD4, 0x02, 0x00, 0x01}, 0x010200},
        {"JMP [R2]", {0xD6, 0x72}, 0x000200},
        {"JMP [A+DPTR]", {0xD6, 0x46}, 0x000200},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        m().code.write8(c.target, BKPT);
        m().set_reg16(2, 0x0200);
        m().set_reg8(8, 0x10);       // A
        m().set_reg16(6, 0x01F0);    // DPTR
        const xasim::StopInfo stop = run_to_break();
        EXPECT_EQ(stop.address, c.target);
    }
}

TEST_F(FlowTest, JumpThroughAPointerTable)
{
    // The target is the word at the old pointer value, 0040h; only then does R2 step by one word
    // to 0042h, ready for the next table entry.
    load({0xD6, 0x62});  // JMP [[R2+]]
    m().set_reg16(2, 0x0040);
    m().data.write16(0x40, 0x0300);
    m().code.write8(0x300, BKPT);
    const xasim::StopInfo stop = run_to_break();
    EXPECT_EQ(stop.address, 0x300u);
    EXPECT_EQ(sim.reg(2), 0x0042);
}

TEST_F(FlowTest, CallPushesATwoWordReturnAddressAndRetPopsIt)
{
    load({
        0xC5, 0x00, 0x7F,  // 0100h CALL 0200h
        BKPT,              // 0103h
    });
    // BKPT is one byte and the program counter has already moved past it, so the second run
    // continues with the RET at 0201h.
    m().code.write8(0x200, BKPT);
    m().code.write8(0x201, 0xD6);  // 0201h RET
    m().code.write8(0x202, 0x80);
    const xasim::StopInfo in_routine = run_to_break();
    EXPECT_EQ(in_routine.address, 0x200u);
    // Two words were pushed, so the stack pointer drops by four from its starting value of 0100h.
    EXPECT_EQ(sim.reg(7), 0x00FC);
    EXPECT_EQ(data16(0xFC), 0x0103);  // low 16 bits on top
    EXPECT_EQ(data16(0xFE), 0x0000);  // then the segment
    const xasim::StopInfo back = run_to_break();
    EXPECT_EQ(back.address, 0x103u);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

TEST_F(FlowTest, CallFormsAndPageZeroMode)
{
    // Page-zero mode pushes one word instead of two, hence 00FEh rather than 00FCh, and RET must
    // pop the same amount to bring R7 back to 0100h. The return address is 0100h plus the length
    // of each call: four, two or three bytes.
    const struct {
        const char* name;
        Bytes code;
        bool page_zero;
        uint16_t sp_in_routine;
        uint32_t return_to;
    } kCases[] = {
        {"FCALL", {0xC4, 0x03, 0x00, 0x00, BKPT}, false, 0x00FC, 0x104},
        {"CALL [R2]", {0xC6, 0x02, BKPT}, false, 0x00FC, 0x102},
        {"CALL in page-zero mode", {0xC5, 0x00, 0xFF, BKPT}, true, 0x00FE, 0x103},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        m().set_reg16(2, 0x0300);
        if (c.page_zero)
            m().sfr[xasim::kSfrScr - xasim::kSfrBase] = xasim::kScrPageZero;
        m().code.write8(0x300, BKPT);
        m().code.write8(0x301, 0xD6);  // RET
        m().code.write8(0x302, 0x80);
        EXPECT_EQ(run_to_break().address, 0x300u);
        EXPECT_EQ(sim.reg(7), c.sp_in_routine);
        // The low 16 bits of the return address are on top in both modes, so one check fits all
        // rows.
        EXPECT_EQ(data16(c.sp_in_routine), c.return_to);
        EXPECT_EQ(run_to_break().address, c.return_to);
        EXPECT_EQ(sim.reg(7), 0x0100);
    }
}

TEST_F(FlowTest, TrapAndRetiSaveAndRestorePsw)
{
    load({
        0xD6, 0x33,  // 0100h TRAP #3
        BKPT,        // 0102h
    });
    // A vector takes four bytes, the new PSW and then the handler address, so TRAP #3 uses the
    // entry at 3 * 4 = 12.
    code_word(xasim::kVectorTrap0 + 12, 0x8100);   // handler PSW: interrupt mask 1
    code_word(xasim::kVectorTrap0 + 14, 0x0300);
    m().code.write8(0x300, BKPT);
    m().code.write8(0x301, 0xD6);  // RETI
    m().code.write8(0x302, 0x90);
    m().psw |= C | Z;
    EXPECT_EQ(run_to_break().address, 0x300u);
    EXPECT_EQ(sim.psw(), 0x8100);
    // Three words are on the stack, 0100h - 6 = 00FAh: PSW on top, then the low return address,
    // then the segment.
    EXPECT_EQ(sim.reg(7), 0x00FA);
    EXPECT_EQ(data16(0xFA), 0x8000 | C | Z);
    EXPECT_EQ(data16(0xFC), 0x0102);
    EXPECT_EQ(data16(0xFE), 0x0000);
    EXPECT_EQ(run_to_break().address, 0x102u);
    EXPECT_EQ(sim.psw(), 0x8000 | C | Z);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

// A vector that holds no handler would send the program through the vector table as code;
// the run stops at the instruction that raised the exception instead.
TEST_F(FlowTest, AnExceptionWithoutAHandlerStopsTheRun)
{
    const struct {
        const char* name;
        Bytes code;
    } kCases[] = {
        {"divide by zero", {0xE5, 0x02, BKPT}},  // DIVU.w R0,R1L with R1L = 0
        {"TRAP #3", {0xD6, 0x33, BKPT}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        load(c.code);
        const xasim::StopInfo stop = sim.run(100);
        EXPECT_EQ(stop.reason, xasim::StopReason::UnsetVector);
        // The address is that of the instruction itself, although the program counter had moved
        // past it before it executed.
        EXPECT_EQ(stop.describe(), "exception with an unset vector at 000100");
        EXPECT_EQ(sim.reg(7), 0x0100);  // nothing pushed
    }
}


TEST_F(FlowTest, RetiIntoUserModeTakesTheReturnFromTheSystemStack)
{
    load({0xD6, 0x90});  // RETI
    m().ssp = 0x00FA;
    m().usp = 0x0400;
    // Popping this PSW switches to user mode, where R7 means the user stack. The two return
    // address words must still come from the system stack, or they would be read from 0400h.
    m().data.write16(0xFA, 0x0000);  // user mode
    m().data.write16(0xFC, 0x0200);
    m().code.write8(0x200, BKPT);
    EXPECT_EQ(run_to_break().address, 0x200u);
    EXPECT_FALSE(m().system_mode());
    // All three words left the system stack, and the user stack pointer stays as it was.
    EXPECT_EQ(m().ssp, 0x0100);
    EXPECT_EQ(sim.reg(7), 0x0400);
}

TEST_F(FlowTest, JzAndJnzTestTheAccumulator)
{
    for (uint8_t a : std::initializer_list<uint8_t>{0, 1}) {
        for (uint8_t opcode : std::initializer_list<uint8_t>{0xEC, 0xEE}) {
            SCOPED_TRACE(testing::Message() << "opcode " << std::hex << int{opcode} << " A=" << int{a});
            load({opcode, 0x01, BKPT, 0x00, BKPT});  // 0104h: taken
            m().set_reg8(8, a);
            // JZ (ECh) is taken when A is 0 and JNZ (EEh) when it is not: ECh with A = 1 compares
            // true with false, so it falls through to 0102h.
            const bool taken = (opcode == 0xEC) == (a == 0);
            EXPECT_EQ(run_to_break().address, taken ? 0x104u : 0x102u);
        }
    }
}

TEST_F(FlowTest, ResetInstructionRestartsFromTheVector)
{
    load({0xD6, 0x10});  // RESET
    m().set_reg16(0, 0x1234);
    m().ssp = 0x0040;
    m().psw = 0x9000 | C;
    // One step ends the run right after RESET, before an instruction at the restart address can
    // execute, so the reason is StepLimit and the checks see the state RESET left.
    const xasim::StopInfo stop = sim.run(1);
    EXPECT_EQ(stop.reason, StopReason::StepLimit);
    EXPECT_EQ(sim.pc(), kStart);
    EXPECT_EQ(sim.psw(), kResetPsw);
    EXPECT_EQ(sim.reg(0), 0);
    EXPECT_EQ(sim.reg(7), 0x0100);
}

}  // namespace
}  // namespace xasim_test
