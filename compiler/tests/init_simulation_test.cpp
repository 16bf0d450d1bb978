// A compiled unit run on the XA simulator after the run-time start-up: the start-up gives
// every initialized global and static its value from the unit's initialization records, main's
// automatic initializers give its locals theirs, and an inline block in main prints them all
// through the simulator's output port.
#include <gtest/gtest.h>

#include "compile_fixture.h"
#include "host_capture.h"
#include "tool_entries.h"
#include "tool_loader.h"
#include "scratch_dir.h"
#include "targets.h"
#include "toolchain.h"

namespace {

constexpr uint32_t kUnderscores = 1u << 1;
constexpr uint32_t kPlainAssemblerSource = 1u << 5;
constexpr int kSmallModel = 2;

// Prints the low and then the high byte of the word R0, which `load` fills.
std::string print_word(const std::string& load)
{
    return "  " + load + "\n  MOV.b 07FFh,R0L\n  MOV.b 07FFh,R0H\n";
}

std::string print_byte(const std::string& load)
{
    return "  " + load + "\n  MOV.b 07FFh,R0L\n";
}

const std::string kProgram =
    "int g = 0x4241;\n"
    "char s[] = \"cd\";\n"
    "long l = 0x48474645L;\n"
    "struct { char c; int i; } st = {'I', 0x4B4A};\n"
    "xdata int xw = 0x5857;\n"
    "int main(void)\n"
    "{\n"
    "  static int sl = 0x4D4C;\n"
    "  int loc = 0x4F4E;\n"
    "  char ls[4] = \"PQR\";\n"
    "  int la[2] = {0x5453, 0x5655};\n"
    "  int sum = g + 0x0101;\n"
    "  long ll = 0x5A595857L;\n"
    "  struct { char c; int i; } lst = {'a', 0x6362};\n"
    "  int lp[3] = {0x6564};\n"
    "  asm {\n" +
    print_word("MOV R1,#_g\n  MOV R0,[R1]") +
    print_byte("MOV R1,#_s\n  MOV.b R0L,[R1]") + print_byte("MOV.b R0L,[R1+1]") +
    print_word("MOV R1,#_l\n  MOV R0,[R1]") + print_word("MOV R0,[R1+2]") +
    print_byte("MOV R1,#_st\n  MOV.b R0L,[R1]") + print_word("MOV R0,[R1+2]") +
    print_word("MOV R1,#_sl\n  MOV R0,[R1]") +
    print_word("MOV R0,[R7+_loc]") +
    print_byte("MOV.b R0L,[R7+_ls]") + print_byte("MOV.b R0L,[R7+_ls+1]") + print_byte("MOV.b R0L,[R7+_ls+2]") +
    print_word("MOV R0,[R7+_la]") + print_word("MOV R0,[R7+_la+2]") +
    print_word("MOV R1,#_xw\n  MOVX R0,[R1]") +
    print_word("MOV R0,[R7+_sum]") + print_word("MOV R0,[R7+_ll]") + print_word("MOV R0,[R7+_ll+2]") +
    print_byte("MOV.b R0L,[R7+_lst]") + print_word("MOV R0,[R7+_lst+2]") +
    print_word("MOV R0,[R7+_lp]") + print_word("MOV R0,[R7+_lp+2]") + print_word("MOV R0,[R7+_lp+4]") +
    "  BKPT\n"
    "  }\n"
    "  return 0;\n"
    "}\n";

// The segment names a console driver gives the compiler, which the start-up module uses too.
void name_segments(CompileFileSetStruct& r)
{
    static const std::string kNames[] = {
        std::string(kSegText), std::string(kSegCode), std::string(kSegData), std::string(kSegDData),
        std::string(kSegXData), std::string(kSegBData), std::string(kSegBit), std::string(kSegBss),
        std::string(kSegFarCode), std::string(kSegFarData), std::string(kSegInit), std::string(kSegStack),
        std::string(kSegHeap), std::string(kSegFarHeap)};
    const char** fields[] = {&r.textSegName, &r.codeSegName, &r.dataSegName, &r.ddataSegName,
                             &r.xdataSegName, &r.bdataSegName, &r.bitSegName, &r.bssSegName,
                             &r.farCodeSegName, &r.farDataSegName, &r.initSegName, &r.stackSegName,
                             &r.heapSegName, &r.farHeapSegName};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = kNames[i].c_str();
}

// Assembles the compiled module as the C driver has the assembler read it: in C mode, with
// the side file that carries the unit's public and external names.
void assemble_c_mode(const CompileFixture& f, const std::string& object)
{
    std::string source = (f.dir / "a.asm").string(), side_file = (f.dir / "a.dbg").string();
    AsmFileSetStruct r{};
    r.msgOut = capture_msg_out;
    r.update = capture_update;
    r.sourceFile = source.c_str();
    r.objectFile = object.c_str();
    r.debugFile = side_file.c_str();
    r.asmFlags = ASM_CASE_SENSITIVE;
    r.codeModel = kSmallModel;
    r.dataModel = kSmallModel;
    r.registerCount = 16 | 10 << 8;
    r.objectFlags = 0x0A;
    HostCapture host;
    unsigned errors = 0, warnings = 0;
    int result = call_tool_in<AsmCompileEntry>(XA_BIN_DIR, tool_bindings::kAssembler, [](const std::string&) {},
                                               r, &errors, &warnings);
    EXPECT_EQ(result, 0) << testing::PrintToString(host.numbers());
    // Only the missing newline after END is noted.
    EXPECT_EQ(errors, 0u) << testing::PrintToString(host.numbers());
}

// Compiles the program, assembles it through the assembler driver as a plain source or
// through the assembler library in C mode, links it after the start-up and runs it.
void build_and_run(bool c_mode)
{
    CompileFixture f;
    name_segments(f.record());
    f.record().codeGenFlags = kUnderscores;
    f.record().modelFlags = c_mode ? 0 : kPlainAssemblerSource;
    f.record().genCodeModel = kSmallModel;
    f.record().genDataModel = kSmallModel;
    f.record().stackLength = 64;
    ASSERT_EQ(f.compile(kProgram), 0) << testing::PrintToString(f.host.numbers());
    std::string assembly = f.dir.read_text("a.asm");

    Toolchain tools;
    // In C mode the inline block is framed by the assembler's markers, else by comments.
    EXPECT_NE(assembly.find(c_mode ? "@INLINE_START\n" : ";Begining of inline asm block\n"), std::string::npos);
    if (c_mode) {
        assemble_c_mode(f, tools.path("prog.obj").string());
    } else {
        tools.write("prog.asm", assembly);
        // The module ends with END and no newline, which the assembler notes with a warning.
        ProgramRun assembled = tools.grenlow({"/Gcm:s", "/Gdm:s", "prog.asm"});
        ASSERT_EQ(assembled.exit_code, 0) << assembled.out << assembly;
        EXPECT_NE(assembled.out.find("prog.obj - 0 error(s)"), std::string::npos) << assembled.out;
    }
    const std::string lib = XA_LIB_DIR;
    ProgramRun link = tools.fambry({lib + "/xac0ss.obj", "prog.obj", lib + "/xacss.lib", "/Fhex", "TO", "prog"});
    ASSERT_EQ(link.exit_code, 0) << link.out << link.err << assembly;
    xasim::Simulator sim;
    xasim::StopInfo stop = tools.run(sim, "prog.hex");
    ASSERT_EQ(stop.reason, xasim::StopReason::Breakpoint) << stop.describe() << assembly;
    EXPECT_EQ(sim.output(), std::string("ABcdEFGHIJKLMNOPQRSTUVWXBCWXYZabcde\0\0\0\0", 39)) << assembly;
}

// Every form of initial value, a constant image and an inline block with equates, in one
// module that the assembler takes in C mode without an error.
TEST(InitSimulation, EveryValueFormAssemblesInCMode)
{
    CompileFixture f;
    name_segments(f.record());
    f.record().codeGenFlags = kUnderscores;
    f.record().genCodeModel = kSmallModel;
    f.record().genDataModel = kSmallModel;
    const char* kUnit =
        "char s[] = \"abc\"; char pad[14] = \"ab\"; int a[4] = {1, 2};\n"
        "struct { char c; int i; } x = {1, 2}; struct { int a:4; int b:4; } y = {1, 2};\n"
        "long l = 131073L; float fl = 1.5; double d = 2.5; unsigned u = 65535u; char c = -3;\n"
        "char *p = \"xy\"; xdata int v = 3; bit b = 1; code int tab[3] = {1, 2, 3};\n"
        "void f(int q) { static long sl = 5L; int k = q; int im[3] = {1, 2, 3};\n"
        "  asm { MOV R0,[R7+_k] }\n"
        "}\n";
    ASSERT_EQ(f.compile(kUnit), 0) << testing::PrintToString(f.host.numbers());
    ScratchDir out;
    assemble_c_mode(f, (out / "unit.obj").string());
}

TEST(InitSimulation, EveryInitializedObjectHoldsItsValueInMain)
{
    for (bool c_mode : {false, true}) {
        SCOPED_TRACE(c_mode ? "C mode" : "plain assembler source");
        build_and_run(c_mode);
    }
}

}  // namespace
