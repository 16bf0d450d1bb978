// The optimizer must not change what a program does: each program here is built and run on the
// XA simulator twice, as written and as the optimizer rewrites it, and the two runs must end
// with the same registers of every bank, the same flags and the same data memory.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "toolchain.h"

namespace {

// The optimize flags the hosts pass for an optimized compile: header lines first, shortening
// and the redundancy rules.
constexpr uint32_t kOptimizeFlags = 0x0B;
// The data memory the programs use: the system stack below 100h and a little above.
constexpr uint32_t kDataCompared = 0x200;

// Everything a program's run leaves that a rewrite could change.
struct EndState {
    std::array<std::array<uint16_t, 4>, 4> banks{};
    std::array<uint16_t, 3> globals{};
    uint16_t psw = 0;
    std::vector<uint8_t> data;

    bool operator==(const EndState&) const = default;
};

EndState end_state(const xasim::Simulator& sim)
{
    EndState state;
    state.banks = sim.machine().banks;
    state.globals = sim.machine().globals;
    state.psw = sim.psw();
    for (uint32_t address = 0; address < kDataCompared; ++address)
        state.data.push_back(sim.read8(xasim::Space::Data, address));
    return state;
}

// `head` lines stand at module level, `body` lines in the code segment between the start
// label and the closing BKPT.
std::string program(const std::string& head, const std::string& body)
{
    return "        NAME    PROG\n" + head +
           "VECTORS SEGMENT CODE AT 0\n"
           "        DW      8000H, start\n"
           "        ENDS\n"
           "        TEXTSEG\n"
           "start:\n" +
           body +
           "        BKPT\n"
           "        ENDS\n"
           "        END\n";
}

class OptimizedProgram : public ::testing::Test {
protected:
    // Builds `name`.asm into `name`.hex (grenlow with `switches` in front of the source) and
    // runs it to its BKPT. MOVS and ADDS beyond their range draw a warning from the assembler,
    // so warnings are allowed. A failed step fails the test and gives an empty end state.
    EndState build_and_run(const std::string& name, std::vector<std::string> switches = {})
    {
        switches.push_back(name + ".asm");
        ProgramRun assembly = tools.grenlow(switches);
        if (assembly.out.find(name + ".obj - 0 error(s)") == std::string::npos) {
            ADD_FAILURE() << assembly.out;
            return {};
        }
        ProgramRun link = tools.fambry({name + ".obj", "/Fhex", "TO", name});
        if (link.exit_code != 0) {
            ADD_FAILURE() << link.out << link.err;
            return {};
        }
        xasim::Simulator sim;
        xasim::StopInfo stop = tools.run(sim, name + ".hex");
        EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << name << ": " << stop.describe();
        return end_state(sim);
    }

    // Runs the program as written and as optimized, and expects the same end state.
    void expect_same_run(const std::string& head, const std::string& body,
                         uint32_t optimize_flags = kOptimizeFlags,
                         const std::vector<std::string>& grenlow_switches = {})
    {
        tools.write("plain.asm", program(head, body));
        ToolCall call = tools.optimize("plain.asm", "optimized.asm", optimize_flags);
        ASSERT_EQ(call.result, 0) << call.messages;
        EndState plain = build_and_run("plain", grenlow_switches);
        EndState optimized = build_and_run("optimized", grenlow_switches);
        EXPECT_EQ(plain, optimized) << "optimized text:\n" << tools.text("optimized.asm");
    }

    Toolchain tools;
};

// A line reading PSWL reads the flags of the line before it; the move between them used to
// be dropped, so R1L read the compare's flags.
TEST_F(OptimizedProgram, ReadingTheStatusWordSeesTheFlagsOfTheLineBefore)
{
    for (const char* read : {"MOV.b R1L, ?C_PSWL", "MOV.b R1L, 400H"}) {
        SCOPED_TRACE(read);
        expect_same_run("?C_PSWL SFR     0000400h\n",
                        "        MOV     R0, #5\n"
                        "        CMP     R0, #5\n"
                        "        MOV     R0, #5\n"
                        "        " + std::string(read) + "\n");
    }
}

// After a bank switch R0 is another register; the move into it used to be dropped.
TEST_F(OptimizedProgram, ABankSwitchMakesR0AnotherRegister)
{
    for (const char* bank_switch : {"MOV.b ?C_PSWH, #90H", "OR.b ?C_PSWH, #20H", "SETB 20CH",
                                    "MOV.b 402H, #08H"}) {
        SCOPED_TRACE(bank_switch);
        expect_same_run("?C_PSWH SFR     0000401h\n",
                        "        MOV     R0, #5\n"
                        "        " + std::string(bank_switch) + "\n"
                        "        MOV     R0, #5\n"
                        "        MOV     R4, #0\n");  // overwrites the flags of a dropped line
    }
}

// A loop entered through a name equal to "$": the move at its top used to be dropped, as if
// R0 still held the value from before the loop on every round.
TEST_F(OptimizedProgram, ALoopThroughANameEqualToTheLocationCounterKeepsItsMoves)
{
    for (const char* kind : {"EQU", "SET", "CODE"}) {
        SCOPED_TRACE(kind);
        expect_same_run("",
                        "        MOV     R1, #3\n"
                        "        MOV     R2, #0\n"
                        "        MOV     R0, #5\n"
                        "X1      " + std::string(kind) + "     $\n"
                        "        MOV     R0, #5\n"
                        "        ADD     R2, R0\n"
                        "        MOV     R0, #7\n"
                        "        DJNZ    R1, X1\n");
    }
}

// MOVS and ADDS keep 4 bits of a larger immediate: MOVS R0,#15 writes -1 and ADDS R0,#16
// adds 0. The optimizer used to take the whole values and drop the moves after them.
TEST_F(OptimizedProgram, ShortImmediatesBeyondTheirRangeWriteTheirLowBits)
{
    expect_same_run("",
                    "        MOVS    R0, #15\n"
                    "        MOV     R0, #15\n"
                    "        MOV     R1, #1\n"
                    "        ADDS    R1, #16\n"
                    "        MOV     R1, #17\n"
                    "        MOVS.b  R2L, #8\n"
                    "        MOV.b   R2L, #8\n");
}

// Each rewrite that shortens the loop below makes its closing BNE reach back exactly to the
// edge of its short form (an odd end 257 bytes behind the loop label), where the text as
// written needed the long form. The assembler runs as it does for compiled C, with branch
// expansion and code labels aligned by longer forms: the label behind the BNE needs a byte of
// padding, and the MOVS R5L in front of the BNE could take it, which used to move the BNE out
// of reach, so the optimized text failed to assemble where the written one did.
TEST_F(OptimizedProgram, ALoopShortenedToTheEdgeOfItsBranchReachStillAssembles)
{
    const struct {
        const char* rewrite;
        const char* lines;  // four bytes as written, two as optimized
        uint32_t optimize_flags;
    } cases[] = {
        {"shortening", "        MOV     R6, #2\n", 0x03},
        {"redundancy", "        MOVS    R6, #2\n        MOVS    R6, #2\n", 0x09},
        {"jump to the next line", "        MOVS    R6, #2\n        BR      next\nnext:\n", 0x09},
    };
    std::string filler;
    for (int i = 0; i < 121; ++i)
        filler += "        ADD     R3, R5\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewrite);
        expect_same_run("",
                        "        MOV     R1, #0\n"
                        "loop:\n" + std::string(c.lines) +
                        "        MOVS    R5L, #1\n"
                        "        MOV     R4, [R7+2]\n" + filler +
                        "        ADDS    R1, #1\n"
                        "        CMP     R1, #3\n"
                        "        BNE     loop\n"
                        "done:\n",
                        c.optimize_flags, {"/Gnope"});
        EXPECT_NE(tools.text("optimized.asm").size(), tools.text("plain.asm").size());
    }
}

}  // namespace
