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
    // Builds `name`.asm into `name`.hex and runs it to its BKPT. MOVS and ADDS beyond their
    // range draw a warning from the assembler, so warnings are allowed.
    EndState build_and_run(const std::string& name)
    {
        ProgramRun assembly = tools.grenlow({name + ".asm"});
        EXPECT_NE(assembly.out.find(name + ".obj - 0 error(s)"), std::string::npos) << assembly.out;
        ProgramRun link = tools.fambry({name + ".obj", "/Fhex", "TO", name});
        EXPECT_EQ(link.exit_code, 0) << link.out << link.err;
        xasim::Simulator sim;
        xasim::StopInfo stop = tools.run(sim, name + ".hex");
        EXPECT_EQ(stop.reason, xasim::StopReason::Breakpoint) << name << ": " << stop.describe();
        return end_state(sim);
    }

    // Runs the program as written and as optimized, and expects the same end state.
    void expect_same_run(const std::string& head, const std::string& body)
    {
        tools.write("plain.asm", program(head, body));
        ToolCall call = tools.optimize("plain.asm", "optimized.asm", kOptimizeFlags);
        ASSERT_EQ(call.result, 0) << call.messages;
        EndState plain = build_and_run("plain");
        EndState optimized = build_and_run("optimized");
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

}  // namespace
