// A cross-check against the XA simulator of the tests, which was written from the
// processor's instruction set on its own: every encoder pattern the assembler writes must
// decode there as the same instruction with the same length, and small programs must compute
// what their source says. The byte tables of the encoder tests stay the primary check.
#include <gtest/gtest.h>

#include <sstream>

#include "instruction_assembly.h"
#include "instruction_forms.h"
#include "machine.h"
#include "simulator.h"

namespace {

// The first word of a mnemonic, without its size suffix.
std::string base_mnemonic(const std::string& text)
{
    std::string word;
    std::istringstream(text) >> word;
    word = word.substr(0, word.find('.'));
    return word == "LSL" ? "ASL" : word;
}

// One line per encoder pattern; all of them assemble without a message. The stack forms have
// a table of their own below.
const char* const kPatterns[] = {
    " ADD R1, R2", " ADDC.b R1L, R2L", " SUB R0, [R1]", " SUBB [R1], R0", " CMP R2, [R3+]",
    " AND [R3+], R2", " OR R4, [R5+12h]", " XOR [R5+12h], R4", " MOV R4, [R5+1234h]",
    " MOV [R5+1234h], R4", " ADD R6, 123h", " ADD 123h, R6", " MOV [R1+], [R2+]", " MOV 20h, [R3]",
    " MOV [R3], 120h", " MOV 20h, 130h", " MOVC R0, [R1+]", " MOVC A, [A+DPTR]", " MOVC A, [A+PC]",
    " MOVX R2, [R3]", " MOVX [R3], R2", " XCH R1, R2", " XCH R1, [R2]", " XCH R1L, 20h",
    " ADD R3, #1234h", " ADD.b R3L, #12h", " CMP [R2], #1234h", " AND.b [R2+], #5",
    " OR [R2+10h], #5", " XOR.b [R2+100h], #5", " MOV 30h, #1234h", " SUB.b 130h, #12h",
    " ADDS R3, #-1", " ADDS [R2], #1", " ADDS.b [R2+], #1", " ADDS [R2+5], #1", " ADDS [R2+300], #1",
    " ADDS 20h, #-2", " MOVS R3L, #7", " MOVS.b [R2], #-8", " MOVS [R2+], #2", " MOVS [R2+5], #3",
    " MOVS [R2+300], #3", " MOVS 20h, #4", " MUL R0, R2", " MULU R0, R2", " MULU.b R0L, R1L",
    " DIV R2, R1L", " DIV.d R2, R4", " DIVU.b R1L, R2L", " DIVU.w R2, R1L", " DIVU.d R2, R4",
    " MUL R0, #-2", " MULU R2, #300", " MULU.b R1L, #200", " DIV R2, #-3", " DIV.d R2, #-300",
    " DIVU.b R1L, #10", " DIVU.w R2, #10", " DIVU.d R2, #1000", " ASL R1L, R2L", " ASL.w R1, R2L",
    " ASL.d R2, R2L", " LSR.w R1, R0L", " ASR.b R1H, R0L", " NORM.d R4, R1L", " ASL.b R1L, #3",
    " LSL.w R1, #15", " ASL.d R2, #20", " ASR.d R4, #17", " LSR.d R6, #31", " RL R1, #3",
    " RLC R1L, #1", " RR R1, #2", " RRC.b R1L, #4", " MOV R5, USP", " MOV USP, R6", " DA R1L",
    " NEG R1", " SEXT R2L", " CPL R3", " TRAP #5", " LEA R0, R1+5", " LEA R2, R3+1234h",
    " CLR 20h.1", " SETB 21h.3", " MOV C, 22h.0", " MOV 22h.0, C", " ANL C, 23h.7", " ANL C, /23h.7",
    " ORL C, 400h.2", " ORL C, /R1.5", " NOP", " BKPT", " RESET", " RET", " RETI", " JMP [R3]",
    " CALL [R3]", " JMP [A+DPTR]", " JMP [[R5+]]", " FJMP 123456h", " FCALL 2000h", " BEQ $",
    " BCC $", " BGT $", " JZ $", " JNZ $", " BR $", " JMP $", " CALL $", " DJNZ R3, $",
    " DJNZ.b 20h, $", " CJNE R1, 20h, $", " CJNE R1, #1234h, $", " CJNE R1L, #12h, $",
    " CJNE [R2], #1234h, $", " CJNE.b [R2], #12h, $", " JB 20h.1, $", " JNB R1.3, $", " JBC 20h.1, $",
};

// Assembles `line` and checks that the simulator decodes it as the same instruction with the
// same length; `decoded` receives the decode slot.
void expect_same_instruction(const std::string& line, xasim::DecodeSlot* decoded = nullptr)
{
    SCOPED_TRACE(line);
    Assembled a = assemble_code(line);
    ASSERT_TRUE(a.messages.empty());
    ASSERT_GE(a.code.size(), 1u);
    uint8_t second = a.code.size() > 1 ? a.code[1] : 0;
    const xasim::DecodeSlot& slot = xasim::xa_decode_table().slot(a.code[0], second);
    ASSERT_NE(slot.form, xasim::DecodeSlot::kNoForm) << hex_text(a.code);
    const xasim::InstructionForm& form = xasim::xa_decode_table().form(slot.form);
    EXPECT_EQ(base_mnemonic(form.mnemonic), base_mnemonic(line)) << form.mnemonic << ": " << hex_text(a.code);
    EXPECT_EQ(slot.length, a.code.size()) << form.mnemonic << ": " << hex_text(a.code);
    if (decoded)
        *decoded = slot;
}

TEST(SimulatorCrossCheck, EveryPatternDecodesAsItsInstruction)
{
    for (const char* line : kPatterns)
        expect_same_instruction(line);
}

// PUSH, PUSHU, POP and POPU: word lists of R0-R7 and of R8-R15, byte lists of R0L-R3H and of
// R4L-R7H, and direct operands (address bits 8-10 clear and set, data and SFRs), each decoding
// as the same operation with the line's operand size.
const struct {
    const char* line;
    int size;
} kStackPatterns[] = {
    {" PUSH R0, R1, R6", 2},   {" PUSH R8, R15", 2},      {" PUSH R0L, R3H", 1},
    {" PUSH.b R4L, R7H", 1},   {" PUSH.w 20h", 2},        {" PUSH.b 120h", 1},
    {" PUSHU R7", 2},          {" PUSHU.w R9, R10", 2},   {" PUSHU.b R1L", 1},
    {" PUSHU R5H", 1},         {" PUSHU.w 3FEh", 2},      {" PUSHU.b 7FFh", 1},
    {" POP R0", 2},            {" POP R12, R13", 2},      {" POP R2H", 1},
    {" POP R6L, R4H", 1},      {" POP.w 400h", 2},        {" POP.b 20h", 1},
    {" POPU.w R3, R4", 2},     {" POPU R8", 2},           {" POPU R0L, R0H", 1},
    {" POPU R7H", 1},          {" POPU.w 22h", 2},        {" POPU.b 521h", 1},
};

TEST(SimulatorCrossCheck, EveryStackFormDecodesAsItsInstructionAndSize)
{
    for (const auto& p : kStackPatterns) {
        SCOPED_TRACE(p.line);
        xasim::DecodeSlot slot;
        expect_same_instruction(p.line, &slot);
        EXPECT_EQ(slot.size, p.size);
    }
}

// Runs code assembled into one code segment, loaded at 100h, to its BKPT. The segment keeps
// its labels on even addresses, the only ones a branch reaches.
class Program : public ::testing::Test {
protected:
    static constexpr uint32_t kStart = 0x100;

    void run(const std::string& lines, uint32_t asm_flags = 0)
    {
        assembled = assemble_source("S SEGMENT CODE\n" + lines + "\n ENDS\n END\n",
                                    [&](AsmFileSetStruct& r) { r.asmFlags |= asm_flags; });
        const Assembled& a = assembled;
        ASSERT_TRUE(a.messages.empty());
        ASSERT_TRUE(a.fixups.empty());
        sim.machine().code.write16(xasim::kVectorReset, 0x8000);  // system mode, bank 0
        sim.machine().code.write16(xasim::kVectorReset + 2, kStart);
        sim.load_code(kStart, a.code);
        sim.reset();
        xasim::StopInfo stop = sim.run(100000);
        ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << "\n" << sim.dump_registers();
    }

    // Runs `program` and checks that its branch, ending at `end` in its short form, was taken;
    // `widened` tells whether the branch must have taken a long form instead.
    void expect_taken(const std::string& program, uint32_t asm_flags, uint32_t end, bool widened);

    xasim::Simulator sim;
    Assembled assembled;
};

TEST_F(Program, ArithmeticOnRegistersAndMemory)
{
    run(" MOV R0, #1234h\n"
        " MOV R1, #10h\n"
        " ADD R0, R1\n"
        " MOV.b R2L, #5\n"
        " ADDS R2L, #-1\n"
        " MOV R3, #40h\n"
        " MOV [R3+4], R0\n"
        " MOV R4, [R3+4]\n"
        " SUB R4, #4\n"
        " MOV 30h, R4\n"
        " MOV R5, 30h\n"
        " MOVS R6, #-3\n"
        " LEA R1, R3+100h\n"
        " BKPT");
    EXPECT_EQ(sim.reg(0), 0x1244);
    EXPECT_EQ(sim.reg8(4), 4);
    EXPECT_EQ(sim.reg(4), 0x1240);
    EXPECT_EQ(sim.reg(5), 0x1240);
    EXPECT_EQ(sim.reg(6), 0xFFFD);
    EXPECT_EQ(sim.reg(1), 0x140);
}

TEST_F(Program, ShiftsMultiplyAndDivide)
{
    run(" MOV R1, #3\n"
        " ASL.w R1, #4\n"
        " MOV R2, #7\n"
        " MULU.w R2, #6\n"
        " MOV R4, #100\n"
        " DIVU.w R4, #7\n"
        " MOV R5, R1\n"
        " MOV R0, #1\n"
        " MOV R1, #0\n"
        " ASL.d R0, #17\n"
        " BKPT");
    EXPECT_EQ(sim.reg(5), 0x30);
    EXPECT_EQ(sim.reg(2), 42);
    EXPECT_EQ(sim.reg8(8), 14);  // the quotient in R4L
    EXPECT_EQ(sim.reg8(9), 2);   // the remainder in R4H
    EXPECT_EQ(sim.reg(0), 0x0000);
    EXPECT_EQ(sim.reg(1), 0x0002);
}

TEST_F(Program, ShortBranchesCountALoop)
{
    run(" MOV R0, #0\n"
        " MOV R1, #5\n"
        "loop: ADDS R0, #2\n"
        " DJNZ R1, loop\n"
        " CJNE R0, #10, wrong\n"
        " MOV R2, #1\n"
        " BKPT\n"
        "wrong: MOV R2, #2\n"
        " BKPT");
    EXPECT_EQ(sim.reg(0), 10);
    EXPECT_EQ(sim.reg(2), 1);
}

// The lists and direct operands that the assembler writes move the registers and bytes the
// source names: both halves of the word and byte registers, on both stacks, in the order that
// lets POP undo PUSH.
TEST_F(Program, StackListsAndDirectOperandsMoveWhatTheSourceNames)
{
    run(" MOV R6, #200h\n"
        " MOV USP, R6\n"
        " MOV R0, #1111h\n"
        " MOV R1, #2233h\n"
        " MOV R8, #8888h\n"
        " MOV R15, #0F0Fh\n"
        " MOV R4, #4A4Bh\n"
        " PUSH R0, R1\n"
        " PUSH R8, R15\n"
        " PUSHU R4L, R4H\n"
        " PUSH R0H, R1L\n"
        " POP R2L, R3H\n"
        " POP R9, R10\n"
        " POP R11, R12\n"
        " POPU R6L, R6H\n"
        " MOV 310h, #7E57h\n"
        " MOV.b 155h, #5Ah\n"
        " PUSHU.w 310h\n"
        " PUSH.b 155h\n"
        " POPU.w 20h\n"
        " POP.b 130h\n"
        " BKPT");
    EXPECT_EQ(sim.reg(2), 0x0011);  // R2L from R0H
    EXPECT_EQ(sim.reg(3), 0x3300);  // R3H from R1L
    EXPECT_EQ(sim.reg(9), 0x8888);
    EXPECT_EQ(sim.reg(10), 0x0F0F);
    EXPECT_EQ(sim.reg(11), 0x1111);
    EXPECT_EQ(sim.reg(12), 0x2233);
    EXPECT_EQ(sim.reg(6), 0x4A4B);
    EXPECT_EQ(sim.read16(xasim::Space::Data, 0x20), 0x7E57);
    EXPECT_EQ(sim.read8(xasim::Space::Data, 0x130), 0x5A);
    EXPECT_EQ(sim.machine().ssp, 0x0100);
    EXPECT_EQ(sim.machine().usp, 0x0200);
}

// The long forms of widened branches, from even and odd addresses (the filler's length
// sets the parity): the loops must run their count, the compares must take the right way.
TEST_F(Program, LongFormsBranchAsTheirShortForms)
{
    for (std::string filler : {" DB ? 300\n", " DB ? 301\n"}) {
        SCOPED_TRACE(filler);
        run(" MOV R0, #0\n"
            " MOV R1, #3\n"
            " MOV.b 20h, #2\n"
            "loop: ADDS R0, #1\n" +
                filler +
                " DJNZ R1, loop\n"
                "again: ADDS R0, #1\n" +
                filler +
                " DJNZ.b 20h, again\n"
                " CJNE R0, #5, wrong\n"
                " CJNE R0L, #5, wrong\n"
                " MOV.b 21h, #5\n"
                " CJNE R0L, 21h, wrong\n"
                " MOV R3, #40h\n"
                " MOV [R3], R0\n"
                " CJNE [R3], #5, wrong\n"
                " SETB 22h.0\n"
                " JNB 22h.0, wrong\n"
                " NOP\n"
                " JB 22h.0, right\n" +
                filler +
                "wrong: MOV R2, #2\n"
                " BKPT\n" +
                filler +
                "right: MOV R2, #1\n"
                " BKPT",
            kBranchExpandFlag);
        EXPECT_EQ(sim.reg(0), 5);
        EXPECT_EQ(sim.reg(2), 1);
    }
}

// Every relative branch, set up to be taken, with the short forms' displacement at its limits.
// The XA measures from the end address with bit 0 cleared, so from an odd end the short form
// reaches 257 bytes back (and 253 ahead).
const struct {
    const char* setup;
    const char* branch;  // up to the target
    uint32_t length;     // of the short form
} kTakenBranches[] = {
    {" CMP R0, R0", " BEQ", 2},
    {" MOV R0, #1\n CMP R0, #0", " BNE", 2},
    {"", " BR", 2},
    {" MOV.b R4L, #0", " JZ", 2},
    {" MOV.b R4L, #1", " JNZ", 2},
    {" MOV R1, #2", " DJNZ R1,", 3},
    {" MOV.b R1L, #2", " DJNZ R1L,", 3},
    {" MOV.b 20h, #2", " DJNZ.b 20h,", 4},
    {" MOV R0, #1\n MOV 20h, #2", " CJNE R0, 20h,", 4},
    {" MOV R0, #1", " CJNE R0, #5,", 5},
    {" MOV.b R0L, #1", " CJNE R0L, #5,", 4},
    {" MOV R3, #40h\n MOV [R3], #1", " CJNE [R3], #5,", 5},
    {" MOV R3, #40h\n MOV.b [R3], #1", " CJNE.b [R3], #5,", 4},
    {" SETB 22h.0", " JB 22h.0,", 4},
    {" CLR 22h.0", " JNB 22h.0,", 4},
    {" SETB 22h.0", " JBC 22h.0,", 4},
};

std::string org(uint32_t offset)
{
    return " ORG " + std::to_string(offset) + "\n";
}

// A program whose branch ends at `end` (an offset in the segment) and goes back to a label
// at offset 2. Taken, it sets R2 to 1; falling through, to 2.
std::string backward_branch(const std::string& setup, const std::string& branch, uint32_t length, uint32_t end)
{
    return " BR start\n"
           "back: MOV R2, #1\n"
           " BKPT\n"
           "start:" + setup + "\n" + org(end - length) + branch + " back\n"
           " MOV R2, #2\n"
           " BKPT";
}

// As above, to a label ahead at `target`.
std::string forward_branch(const std::string& setup, const std::string& branch, uint32_t length, uint32_t end,
                           uint32_t target)
{
    return setup + "\n" + org(end - length) + branch + " ahead\n"
           " MOV R2, #2\n"
           " BKPT\n" + org(target) + "ahead: MOV R2, #1\n"
           " BKPT";
}

void Program::expect_taken(const std::string& program, uint32_t asm_flags, uint32_t end, bool widened)
{
    run(program, asm_flags);
    EXPECT_EQ(sim.reg(2), 1);
    ASSERT_GT(assembled.code.size(), end);
    // MOV R2, #2 follows a short form directly.
    EXPECT_EQ(assembled.code[end] == 0x99, !widened) << hex_text(assembled.code);
}

TEST_F(Program, ShortBranchesReachTheirLimitsFromEvenAndOddEnds)
{
    constexpr uint32_t kBackTarget = 2;
    constexpr uint32_t kForwardFrom = 40;
    for (const auto& b : kTakenBranches) {
        for (uint32_t odd : {0u, 1u}) {
            for (uint32_t flags : {0u, kBranchExpandFlag}) {
                SCOPED_TRACE(std::string(b.branch) + (odd ? ", odd end" : ", even end") +
                             (flags ? ", branch expansion on" : ""));
                uint32_t back_end = kBackTarget + 256 + odd;
                expect_taken(backward_branch(b.setup, b.branch, b.length, back_end), flags, back_end, false);
                uint32_t forward_end = kForwardFrom + odd;
                expect_taken(forward_branch(b.setup, b.branch, b.length, forward_end, kForwardFrom + 254), flags,
                             forward_end, false);
            }
        }
    }
}

TEST_F(Program, OneWordPastTheLimitsBranchesTakeTheirLongForms)
{
    constexpr uint32_t kBackTarget = 2;
    constexpr uint32_t kForwardFrom = 40;
    for (const auto& b : kTakenBranches) {
        if (std::string(b.branch).starts_with(" JBC"))
            continue;  // no long form
        for (uint32_t odd : {0u, 1u}) {
            SCOPED_TRACE(std::string(b.branch) + (odd ? ", odd end" : ", even end"));
            uint32_t back_end = kBackTarget + 258 + odd;
            expect_taken(backward_branch(b.setup, b.branch, b.length, back_end), kBranchExpandFlag, back_end, true);
            uint32_t forward_end = kForwardFrom + odd;
            expect_taken(forward_branch(b.setup, b.branch, b.length, forward_end, kForwardFrom + 256),
                         kBranchExpandFlag, forward_end, true);
        }
    }
}

}  // namespace
