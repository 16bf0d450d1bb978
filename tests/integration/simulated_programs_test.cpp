// Programs built by the project's own tools and run on the XA simulator of the tests: the
// linked image must do what its sources say, so the assembler's encodings, the linker's
// fixups and location and the hex output are checked together by executing them.
#include <gtest/gtest.h>

#include "toolchain.h"

namespace {

// Assembles `sources`, links them with the first as the start-up module into `name`.hex
// (with the map `name`.map), and runs the program to its stop.
class SimulatedProgram : public ::testing::Test {
protected:
    void build_and_run(const std::vector<std::string>& sources, const std::string& name,
                       const std::vector<std::string>& assembler_switches = {})
    {
        build(sources, name, assembler_switches);
        stop = tools.run(sim, name + ".hex");
    }

    void build(const std::vector<std::string>& sources, const std::string& name,
               const std::vector<std::string>& assembler_switches)
    {
        tools.assemble(sources, assembler_switches);
        std::vector<std::string> args;
        for (const std::string& source : sources)
            args.push_back(source.substr(0, source.size() - 4) + ".obj");
        args.insert(args.end(), {"/Fhex", "/Lprint", "TO", name});
        ProgramRun link = tools.fambry(args);
        ASSERT_EQ(link.exit_code, 0) << link.out << link.err;
        map = tools.text(name + ".map");
    }

    // The address of a symbol from the map's symbol table.
    uint32_t data_address(std::string_view kind, std::string_view symbol) const
    {
        long value = map_symbol_value(map, 'D', kind, symbol);
        EXPECT_GE(value, 0) << symbol << " is not in the map";
        return static_cast<uint32_t>(value);
    }

    Toolchain tools;
    xasim::Simulator sim;
    xasim::StopInfo stop;
    std::string map;
};

TEST_F(SimulatedProgram, TwoModuleProgramRunsToItsResults)
{
    // The start-up module copies a text from code memory into data memory (MOVC, MOV with
    // post-increment, DJNZ) and calls the other module, which prints it backwards from data
    // memory and counts the letters below 'D' (a compare and a carry branch in a loop that
    // ends on a compare with a relocated address); the start-up module reads the count back.
    tools.copy_data({"reverse_start.asm", "reverse_print.asm"});
    build_and_run({"reverse_start.asm", "reverse_print.asm"}, "reverse");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << "\n"
                                                          << sim.dump_registers();
    EXPECT_EQ(sim.output(), "HGFEDCBA\n");
    EXPECT_EQ(sim.reg(0), 3);  // A, B and C
    EXPECT_EQ(sim.reg(5), 3);  // read back from small_letters
    const uint32_t copy = data_address("Public", "text_copy");
    EXPECT_EQ(sim.reg(1), copy);  // the loop ended at the first character
    for (uint32_t i = 0; i < 8; ++i)
        EXPECT_EQ(sim.read8(xasim::Space::Data, copy + i), 'A' + i) << i;
    EXPECT_EQ(sim.read16(xasim::Space::Data, data_address("Public", "small_letters")), 3);
    // The stack pointer is back at the top of the start-up module's stack.
    EXPECT_EQ(sim.reg(7), data_address("Local", "stack_top"));
}

TEST_F(SimulatedProgram, WidenedBranchesRunAsTheirShortForms)
{
    tools.copy_data({"widened.asm"});
    build_and_run({"widened.asm"}, "widened");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
    EXPECT_EQ(sim.output(), "dc=nb.");
    EXPECT_EQ(sim.reg(1), 3);
    EXPECT_EQ(sim.reg(2), 2);

    // Without branch expansion the same branches cannot reach their targets.
    ProgramRun run = tools.grenlow({"/Gnoabr", "widened.asm"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_NE(run.out.find("ERROR(A:58):widened.asm(16):Branch address is out of range\n"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("9 - error(s),0 - warning(s).\n"), std::string::npos) << run.out;
}

TEST_F(SimulatedProgram, LabelsAlignedByLongerFormsRunAsWithNops)
{
    tools.copy_data({"aligned_labels.asm"});
    tools.write("other.asm",
                "        PUBLIC  other_module\n"
                "        TEXTSEG\n"
                "other_module:\n"
                "        MOV.b   7FFH, #'e'\n"
                "        RET\n"
                "        ENDS\n"
                "        END\n");
    std::vector<uint8_t> code_with_nops;
    for (const char* alignment : {"", "/Gnope"}) {
        SCOPED_TRACE(alignment);
        std::vector<std::string> switches;
        if (*alignment)
            switches.push_back(alignment);
        build({"aligned_labels.asm", "other.asm"}, "aligned", switches);
        xasim::Simulator machine;  // a fresh one for each build
        xasim::StopInfo end = tools.run(machine, "aligned.hex");
        ASSERT_EQ(end.reason, xasim::StopReason::Breakpoint) << end.describe();
        EXPECT_EQ(machine.output(), std::string("sae") + char(7));
        EXPECT_EQ(machine.reg(0), 4);
        EXPECT_EQ(machine.reg(5), 9);
        EXPECT_EQ(machine.reg(6), 0x43);
        EXPECT_EQ(machine.read16(xasim::Space::Data, 0x40), 5);
        EXPECT_EQ(machine.read16(xasim::Space::Data, 0x42), 7);
        EXPECT_EQ(machine.read16(xasim::Space::Data, 0x44), 2);
        std::vector<uint8_t> code = content_bytes(tools.records("aligned_labels.obj"));
        if (*alignment)
            EXPECT_NE(code, code_with_nops);  // the longer forms took the NOPs' place
        else
            code_with_nops = code;
    }
}

TEST_F(SimulatedProgram, LibraryMembersRunWithTheProgram)
{
    // A bit of one module tested by another, a variable at a fixed address, and a call from a
    // member into a member.
    tools.copy_data({"main.asm", "counter.asm", "step.asm"});
    build_and_run({"main.asm", "counter.asm", "step.asm"}, "counter");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
    EXPECT_EQ(sim.reg(0), 3);
    EXPECT_EQ(sim.read16(xasim::Space::Data, 0x40), 3);
    EXPECT_EQ(sim.read16(xasim::Space::Data, data_address("Public", "limit")), 3);
}

TEST_F(SimulatedProgram, FarCallIntoTheSecondBank)
{
    // An FCALL from the first 64 KB into a module placed at 10000h, and its return.
    tools.write("near.asm",
                "        EXTRN   CODE (far_routine)\n"
                "CONOUT  SFR     7FFH\n"
                "VECTORS SEGMENT CODE AT 0\n"
                "        DW      8000H, start\n"
                "        ENDS\n"
                "        TEXTSEG\n"
                "start:  MOV     R0, #1\n"
                "        FCALL   far_routine\n"
                "        MOV.b   CONOUT, #'n'\n"
                "        BKPT\n"
                "        ENDS\n"
                "        END\n");
    tools.write("far.asm",
                "        PUBLIC  far_routine\n"
                "CONOUT  SFR     7FFH\n"
                "BANK1   SEGMENT CODE AT 10000H\n"
                "far_routine:\n"
                "        MOV.b   CONOUT, #'f'\n"
                "        ADD     R0, #41H\n"
                "        RET\n"
                "        ENDS\n"
                "        END\n");
    build_and_run({"near.asm", "far.asm"}, "far");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe();
    EXPECT_EQ(sim.output(), "fn");
    EXPECT_EQ(sim.reg(0), 0x42);
    EXPECT_NE(tools.text("far.hex").find(":020000040001F9\r\n"), std::string::npos);
}

TEST_F(SimulatedProgram, TheShippedExampleRunsAsTheDemoBuildsIt)
{
    tools.copy_sources(std::filesystem::path(XA_EXAMPLES_DIR) / "hello");
    build_and_run({"startup.asm", "main.asm", "console.asm"}, "hello", {"/Lprint"});
    EXPECT_EQ(stop.reason, xasim::StopReason::JumpToSelf) << stop.describe();
    EXPECT_EQ(sim.output(), "Hello from the XA!\nSum of the table: 0D11\n");
    EXPECT_EQ(sim.read16(xasim::Space::Data, data_address("Local", "sum")), 1000 + 2000 + 300 + 40 + 5);
}

}  // namespace
