// The translations as the C compiler, the linker and the simulator take them: every golden C
// text compiles, and a translated program prints on the simulator what its host build prints.
#include <gtest/gtest.h>

#include "golden_files.h"
#include "run_program.h"
#include "scratch_dir.h"
#include "simulator.h"

namespace {

using namespace ecpp::testing;

const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kLib = XA_LIB_DIR;
const std::filesystem::path kProgramDir = std::filesystem::path(XA_TEST_DATA) / "program";

// "name.obj - 0 error(s),..." for a source velcor compiled without error.
bool compiled_cleanly(const ProgramRun& run, const std::string& stem)
{
    return run.exit_code == 0 && run.out.find(stem + ".obj - 0 error(s)") != std::string::npos;
}

// C compiler stops of this tree that a golden text meets, by the message they print; such a
// golden is skipped only while the compiler stops with that very message.
struct KnownStop {
    std::string golden;
    std::string message;
};
const KnownStop kKnownStops[] = {
    // "v->y *= *by": a compound assignment through a struct pointer whose right operand is
    // read through a pointer.
    {"references", "INTERNAL(C:610):references.c(18): (gen_math) unsupported result space - 19"},
};

class GoldenCompile : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenCompile, CompilesWithoutError)
{
    const GoldenCase& golden = GetParam();
    ScratchDir scratch;
    std::string text = read_file(kGoldenDir / (golden.name + ".c"));
    scratch.write_text(golden.name + ".c", text);
    // Directives copied from the source need the preprocessor; the rest compiles as it is.
    std::vector<std::string> args = {golden.name + ".c"};
    if (text.find("\n#define") == std::string::npos)
        args.insert(args.begin(), "/Gnocpp");
    ProgramRun run = run_program(kBin / "velcor", args, scratch.path());
    for (const KnownStop& stop : kKnownStops)
        if (stop.golden == golden.name && run.out.find(stop.message) != std::string::npos)
            GTEST_SKIP() << "the C compiler of this tree stops on valid C: " << stop.message;
    EXPECT_TRUE(compiled_cleanly(run, golden.name)) << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(Goldens, GoldenCompile, ::testing::ValuesIn(kGoldenCases),
                         [](const auto& test) { return test.param.name; });

TEST(TranslatedC, TheLinkUnitCompiles)
{
    ScratchDir scratch;
    std::string first = scratch.write_text("start.asm", "        END\n");
    std::vector<std::string> args = {"", first, "-LLINK:demo", "-O:" + scratch.path().string()};
    auto translation = translate_args(args);
    ASSERT_EQ(translation->log.result(), 0);
    ProgramRun run = run_program(kBin / "velcor", {"/Gnocpp", "demo_lnk.c"}, scratch.path());
    EXPECT_TRUE(compiled_cleanly(run, "demo_lnk")) << run.out << run.err;
}

// Builds `sources` (C, in `scratch`) for the small models and links them behind the start-up
// object with the run-time library into "program.hex"; false, with the failure recorded, when a
// step fails.
bool build_program(const ScratchDir& scratch, const std::vector<std::string>& sources)
{
    std::vector<std::string> compile = {"/Ccm:s", "/Cdm:s"};
    compile.insert(compile.end(), sources.begin(), sources.end());
    ProgramRun compiled = run_program(kBin / "velcor", compile, scratch.path());
    EXPECT_EQ(compiled.exit_code, 0) << compiled.out << compiled.err;
    if (compiled.exit_code != 0)
        return false;
    std::vector<std::string> link = {(kLib / "xac0ss.obj").string()};
    for (const std::string& source : sources)
        link.push_back(std::filesystem::path(source).stem().string() + ".obj");
    link.insert(link.end(), {(kLib / "xacss.lib").string(), "/Fhex", "TO", "program"});
    ProgramRun linked = run_program(kBin / "fambry", link, scratch.path());
    EXPECT_EQ(linked.exit_code, 0) << linked.out << linked.err;
    return linked.exit_code == 0;
}

// What "program.hex" of `scratch` prints on the simulator.
std::string run_program_hex(const ScratchDir& scratch)
{
    xasim::Simulator sim;
    sim.load_hex_file(scratch / "program.hex");
    sim.reset();
    xasim::StopInfo stop = sim.run(5'000'000);
    EXPECT_NE(stop.reason, xasim::StopReason::StepLimit) << stop.describe();
    return sim.output();
}

TEST(TranslatedC, AProgramPrintsOnTheSimulatorWhatItsHostBuildPrints)
{
    ScratchDir scratch;
    std::string source = scratch.write_text("program.cpp", read_file(kProgramDir / "program.cpp"));
    scratch.write_text("print.c", read_file(kProgramDir / "print.c"));
    std::vector<std::string> args = {"", source, "-O:" + scratch.path().string()};
    auto translation = translate_args(args);
    ASSERT_EQ(translation->log.result(), 0);
    ProgramRun host = run_program(CONVERT_HOST_PROGRAM, {}, scratch.path());
    ASSERT_EQ(host.exit_code, 0);
    ASSERT_NE(host.out.find("search=20"), std::string::npos) << host.out;
    ASSERT_TRUE(build_program(scratch, {"program.c", "print.c"}));
    EXPECT_EQ(run_program_hex(scratch), host.out);
}

// Compiles the C++ text `source` as "unit.cpp", translated with line markers, without the
// preprocessor; answers velcor's run.
ProgramRun compile_with_markers(const ScratchDir& scratch, const std::string& source)
{
    std::string path = scratch.write_text("unit.cpp", source);
    std::vector<std::string> args = {"", path, "--ecpp_dbg", "-O:" + scratch.path().string()};
    auto translation = translate_args(args);
    EXPECT_EQ(translation->log.result(), 0);
    return run_program(kBin / "velcor", {"/Gnocpp", "unit.c"}, scratch.path());
}

// With line markers the C compiler's messages name the C++ source and its line: a directive
// that only the preprocessor could take stops the compiler at the directive's own line.
TEST(TranslatedC, TheCompilersMessagesNameTheCxxLine)
{
    ScratchDir scratch;
    ProgramRun run = compile_with_markers(scratch, "int probe(int a)\n{\n    int b = a;\n\n"
                                                   "#define STEP 2\n    return b;\n}\n");
    EXPECT_NE(run.out.find("ERROR(C:531):unit.cpp(5):"), std::string::npos) << run.out;
}

TEST(TranslatedC, AnUndeclaredNameIsReportedAtItsCxxLine)
{
    ScratchDir scratch;
    ProgramRun run = compile_with_markers(scratch, "int probe(int a)\n{\n    int b = a;\n"
                                                   "    b = b + NOT_DEFINED;\n    return b;\n}\n");
    EXPECT_NE(run.exit_code, 0);
    EXPECT_NE(run.out.find("unit.cpp(4)"), std::string::npos) << run.out;
}

}  // namespace
