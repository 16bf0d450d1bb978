// A C unit taken through the compiler, the assembler and the linker, and run.
#include "c_program.h"

#include <gtest/gtest.h>

#include "toolchain.h"

namespace {

constexpr uint32_t kViaAssembler = 1u << 5;

// The reset vector, a stack and a call of main; main's own stack segment is not used.
const char* const kStartup =
    "\tNAME\tSTART\n"
    "\tEXTRN\tCODE (_main)\n"
    "VECTORS SEGMENT CODE AT 0\n\tDW\t8000H, start\n\tENDS\n"
    "STACK_AREA SEGMENT DATA WORD AT 200H\n\tDB\t? 128\nstack_top:\n\tENDS\n"
    "SCR\tSFR\t440H\n"
    "BOOT SEGMENT CODE\n"
    "start:\tMOV.b\tSCR, #1\n\tMOV\tR7, #stack_top\n\tCALL\t_main\n\tBKPT\n\tENDS\n"
    "\tEND\n";

}  // namespace

CProgram compile_and_run(std::string_view body, bool run_it, uint32_t optimize_flags)
{
    CProgram program;
    CompileFixture f;
    f.record().modelFlags |= kViaAssembler;
    f.record().codeGenFlags |= 1u << 1;   // C names with "_"
    f.record().codeGenFlags |= 1u << 10;  // main in system mode
    f.record().optimizeFlags = optimize_flags;
    f.record().codeModel = 2;
    f.record().dataModel = 2;   // page zero: calls push one-word return addresses
    f.record().genDataModel = 2;
    f.record().textSegName = "?TEXT";
    f.record().codeSegName = "?CODE";
    f.record().stackSegName = "?STACK";
    f.record().stackLength = 64;
    std::string source = "#line 1 \"t.c\"\nsfr char out _at_ 0x7FF;\n" + std::string(body) + "\n";
    program.result = f.compile(source);
    program.messages = f.host.numbers();
    program.assembly = f.dir.read_text("a.asm");
    if (!run_it || program.result != 0)
        return program;
    Toolchain tools;
    tools.write("t.asm", program.assembly);
    tools.write("start.asm", kStartup);
    tools.assemble({"t.asm", "start.asm"});
    ProgramRun link = tools.fambry({"start.obj", "t.obj", "/Fhex", "TO", "t"});
    EXPECT_EQ(link.exit_code, 0) << link.out << link.err << program.assembly;
    xasim::Simulator sim;
    xasim::StopInfo stop = tools.run(sim, "t.hex");
    program.stopped_at_breakpoint = stop.reason == xasim::StopReason::Breakpoint;
    program.stop = stop.describe();
    program.output = sim.output();
    return program;
}
