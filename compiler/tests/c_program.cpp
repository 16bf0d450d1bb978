// A C unit taken through the compiler, the assembler and the linker, and run.
#include "c_program.h"

#include <gtest/gtest.h>

#include <sstream>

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

// Compiles `body` in the data and code models numbered as in the compile record.
CProgram compile_unit(std::string_view body, uint32_t optimize_flags, int data_model, int code_model)
{
    CProgram program;
    CompileFixture f;
    f.record().modelFlags |= kViaAssembler;
    f.record().codeGenFlags |= 1u << 1;   // C names with "_"
    f.record().codeGenFlags |= 1u << 10;  // main in system mode
    f.record().optimizeFlags = optimize_flags;
    f.record().codeModel = code_model;
    f.record().genCodeModel = code_model;
    f.record().dataModel = data_model;
    f.record().genDataModel = data_model;
    f.record().textSegName = "?TEXT";
    f.record().codeSegName = "?CODE";
    f.record().stackSegName = "?STACK";
    f.record().stackLength = 64;
    std::string source = "#line 1 \"t.c\"\nsfr char out _at_ 0x7FF;\n" + std::string(body) + "\n";
    program.result = f.compile(source);
    program.messages = f.host.numbers();
    program.assembly = f.dir.read_text("a.asm");
    return program;
}

}  // namespace

void expect_program_output(std::string_view body, std::string_view expected)
{
    CProgram p = compile_and_run(body);
    ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages) << p.assembly;
    EXPECT_TRUE(p.stopped_at_breakpoint) << p.stop << "\n" << p.assembly;
    EXPECT_EQ(p.output, expected) << p.assembly;
}

CProgram compile_in_model(std::string_view body, int data_model, int code_model, uint32_t optimize_flags)
{
    return compile_unit(body, optimize_flags, data_model, code_model);
}

CProgram compile_and_run(std::string_view body, bool run_it, uint32_t optimize_flags)
{
    // Page zero: calls push one-word return addresses, as the start-up expects.
    CProgram program = compile_unit(body, optimize_flags, 2, 2);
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

std::string function_code(const std::string& assembly, const std::string& name)
{
    std::size_t at = assembly.find("\n_" + name + ":\n");
    if (at == std::string::npos)
        return "(no function " + name + ")";
    std::istringstream lines(assembly.substr(at + name.size() + 4));
    std::string body;
    std::string label;   // held back until an instruction follows it: the last one ends the function
    for (std::string line; std::getline(lines, line) && !line.starts_with("\tRET");) {
        if (line.find("OFFSET ?FS") != std::string::npos)
            continue;   // the frame's own SUB and ADD
        if (line.starts_with("?") && line.ends_with(":")) {
            body += label;
            label = line + "\n";
        } else if (line.starts_with("\t") && !line.starts_with("\t;")) {
            body += label + line + "\n";
            label.clear();
        }
    }
    return body;
}

void expect_function_code(const char* objects, std::span<const FunctionCodeCase> cases)
{
    for (const FunctionCodeCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::string unit = std::string(objects) + "void f(" + c.parameters + ") { " + c.statements + " }\n";
        CProgram p = compile_in_model(unit, c.data_model, c.code_model, c.optimize_flags);
        ASSERT_EQ(p.result, 0) << testing::PrintToString(p.messages) << p.assembly;
        EXPECT_EQ(function_code(p.assembly, "f"), c.code) << p.assembly;
    }
}
