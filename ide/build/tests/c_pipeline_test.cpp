// The C pipeline on stand-in tools: the tools run in order with the files they are given, the
// intermediates go after success and after every failure point, a failed source leaves no
// object, and the counts follow the counting rule.
#include "c_pipeline.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "build_fixture.h"
#include "host_callbacks.h"

namespace {

const std::vector<std::string> kIntermediates = {"main.i", "main.asm", "main.dbg", "main.opt"};

class CPipelineTest : public ::testing::Test {
protected:
    CFileInfo& Main() { return fixture.project.Files.front(); }
    void ExpectNoIntermediates()
    {
        for (const std::string& name : kIntermediates)
            EXPECT_FALSE(file_exists(fixture.InOutput(name))) << name;
    }

    BuildFixture fixture;
    CFileInfo& source = fixture.AddSource("main.c");
};

// Preprocessor and optimizer are on in a new project.
TEST_F(CPipelineTest, RunsEachToolOnTheFileTheOneBeforeWrote)
{
    EXPECT_EQ(CompileCFile(fixture.Build(), source), 0);

    EXPECT_EQ(fixture.tools.Tools(),
              (std::vector<std::string>{"brantle", "nemrath", "siltern", "quissel"}));
    const std::vector<FakeToolCall> calls = fixture.tools.Calls();
    const FakeToolCall& cpp = calls[0];
    EXPECT_EQ(cpp["sourceFile"], fixture.InProject("main.c"));
    EXPECT_EQ(cpp["outputFile"], fixture.InOutput("main.i"));
    EXPECT_EQ(cpp["sourceKind"], "0x0");
    EXPECT_EQ(cpp["includePath"], "/x/Include;");   // the source's folder is the file's own
    const FakeToolCall& compiler = calls[1];
    EXPECT_EQ(compiler["sourceFile"], fixture.InOutput("main.i"));
    EXPECT_EQ(compiler["asmFile"], fixture.InOutput("main.asm"));
    EXPECT_EQ(compiler["debugFile"], fixture.InOutput("main.dbg"));
    EXPECT_EQ(compiler["objectFile"], "(null)");
    EXPECT_EQ(compiler["predefines"], "(null)");
    EXPECT_EQ(compiler["includePath"], "(null)");
    EXPECT_EQ(compiler["spare43"], "0x0");
    const FakeToolCall& optimizer = calls[2];
    EXPECT_EQ(optimizer["inputFile"], fixture.InOutput("main.asm"));
    EXPECT_EQ(optimizer["outputFile"], fixture.InOutput("main.opt"));
    const FakeToolCall& assembler = calls[3];
    EXPECT_EQ(assembler["sourceFile"], fixture.InOutput("main.opt"));
    EXPECT_EQ(assembler["objectFile"], fixture.InOutput("main.obj"));
    EXPECT_EQ(assembler["listFile"], fixture.InOutput("main.lst"));
    EXPECT_EQ(assembler["debugFile"], fixture.InOutput("main.dbg"));
    // Compiled input, case-sensitive.
    EXPECT_EQ(std::stoul(assembler["asmFlags"], nullptr, 16) & 0x82u, 0x82u);
    for (const FakeToolCall& call : calls) {
        EXPECT_EQ(call["msgOut"], logged_pointer(reinterpret_cast<const void*>(&msg_out)));
        EXPECT_EQ(call["update"], logged_pointer(reinterpret_cast<const void*>(&IsCancelled)));
    }

    ExpectNoIntermediates();
    EXPECT_TRUE(file_exists(fixture.InOutput("main.obj")));
    EXPECT_TRUE(file_exists(fixture.InOutput("main.lst")));
    EXPECT_TRUE(file_exists(fixture.InProject("main.c")));
}

// Each failure point: the intermediates written so far and an object of an earlier build go;
// the source stays. Succeeding steps add their warnings only, the failing one both counts.
TEST(CPipeline, EveryFailurePointLeavesNothingBehind)
{
    const struct {
        const char* tool;
        std::size_t calls;
        unsigned errors;
        unsigned warnings;
    } kCases[] = {
        {"brantle", 1, 2, 1},
        {"nemrath", 2, 2, 2},
        {"siltern", 3, 2, 3},
        {"quissel", 4, 2, 4},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.tool);
        BuildFixture fixture;
        CFileInfo& file = fixture.AddSource("main.c");
        write_file(fixture.InOutput("main.obj"), "an older object\n");
        // Every step reports an error it does not fail by, and a warning.
        fixture.tools.Script("brantle * counts 1 1\nnemrath * counts 1 1\n"
                             "siltern * counts 1 1\nquissel * counts 1 1");
        fixture.tools.Script(std::string(c.tool) + " 1 counts 2 1\n" + c.tool + " 1 result 2");

        EXPECT_EQ(CompileCFile(fixture.Build(), file), 2);

        EXPECT_EQ(fixture.tools.Calls().size(), c.calls);
        for (const std::string& name : kIntermediates)
            EXPECT_FALSE(file_exists(fixture.InOutput(name))) << name;
        EXPECT_FALSE(file_exists(fixture.InOutput("main.obj")));
        EXPECT_TRUE(file_exists(fixture.InProject("main.c")));
        EXPECT_EQ(fixture.Build().GetTotals().errors, c.errors);
        EXPECT_EQ(fixture.Build().GetTotals().warnings, c.warnings);
    }
}

TEST_F(CPipelineTest, SuccessAddsWarningsButNotTheErrorsOfASucceedingTool)
{
    fixture.tools.Script("nemrath 1 counts 3 2\nnemrath 1 result 1\nquissel 1 counts 0 1");
    EXPECT_EQ(CompileCFile(fixture.Build(), source), 0);
    EXPECT_EQ(fixture.Build().GetTotals().errors, 0u);
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 3u);
}

TEST_F(CPipelineTest, ToolMessagesReachTheBuildList)
{
    fixture.tools.Script("nemrath 1 message 2 123 " + fixture.InProject("main.c") +
                         " 17 syntax error\nnemrath 1 counts 1 0\nnemrath 1 result 2");
    EXPECT_EQ(CompileCFile(fixture.Build(), source), 2);
    EXPECT_EQ(fixture.Lines(), std::vector<std::string>{"ERROR(C:123):main.c(17):syntax error"});
}

// A tool that is missing fails the source with one error, though it counted none.
TEST_F(CPipelineTest, MissingAssemblerFailsTheSourceWithOneError)
{
    fixture.tools.Remove("quissel");
    EXPECT_EQ(CompileCFile(fixture.Build(), source), EXIT_FATAL);
    EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find Quissel.so"});
    EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
    EXPECT_FALSE(file_exists(fixture.InOutput("main.obj")));
    ExpectNoIntermediates();
}

TEST_F(CPipelineTest, WithoutPreprocessorAndOptimizerTheCompilerReadsTheSource)
{
    fixture.project.Settings.CompilerSettings.SetMacroPreprocessor(0);
    fixture.project.Settings.CompilerSettings.SetBasicOpt(0);
    EXPECT_EQ(CompileCFile(fixture.Build(), source), 0);

    EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"nemrath", "quissel"}));
    EXPECT_EQ(fixture.tools.Calls()[0]["sourceFile"], fixture.InProject("main.c"));
    EXPECT_EQ(fixture.tools.Calls()[1]["sourceFile"], fixture.InOutput("main.asm"));
    ExpectNoIntermediates();
}

// "Compile via assembler": the optimizer's text is assembled as an assembly source with the
// file's assembler sets, not preprocessed again, and without the C debug file.
TEST_F(CPipelineTest, ViaAssemblerAssemblesTheCompiledTextAsAssembly)
{
    fixture.project.Settings.CompilerSettings.SetViaAssembler(1);
    fixture.project.Settings.AsmSettings.SetListTitle("hand title");
    EXPECT_EQ(CompileCFile(fixture.Build(), source), 0);

    EXPECT_EQ(fixture.tools.Tools(),
              (std::vector<std::string>{"brantle", "nemrath", "siltern", "quissel"}));
    const FakeToolCall assembler = fixture.tools.Calls()[3];
    EXPECT_EQ(assembler["sourceFile"], fixture.InOutput("main.opt"));
    EXPECT_EQ(assembler["debugFile"], "(null)");
    EXPECT_EQ(assembler["listTitle"], "hand title");
    EXPECT_EQ(std::stoul(assembler["asmFlags"], nullptr, 16) & 0x81u, 0u);
    ExpectNoIntermediates();
    EXPECT_TRUE(file_exists(fixture.InOutput("main.obj")));
}

// A stopped operation calls no further tool.
TEST_F(CPipelineTest, StoppedOperationCallsNoTool)
{
    fixture.Build().Cancel();
    EXPECT_EQ(CompileCFile(fixture.Build(), source), EXIT_STOPPED);
    EXPECT_TRUE(fixture.tools.Calls().empty());
}

}  // namespace

namespace {

// The text of the process's mappings: which libraries are loaded now.
std::string mapped_files()
{
    return file_text("/proc/self/maps");
}

// A tool that polls while the user stops the operation on another thread: it is answered
// through the operation's flag, the source fails without an object, and no further tool runs.
// No tool library stays loaded afterwards.
TEST(CPipeline, StopDuringAPollingCompilerEndsTheSource)
{
    BuildFixture fixture;
    CFileInfo& file = fixture.AddSource("main.c");
    fixture.tools.Script("nemrath 1 wait-cancel");
    BuildContext& build = fixture.Build();
    int result = 0;
    std::thread worker([&] { result = CompileCFile(build, file); });
    while (fixture.tools.CallsOf("nemrath").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    build.Cancel();
    worker.join();

    EXPECT_EQ(result, EXIT_STOPPED);
    EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"brantle", "nemrath"}));
    EXPECT_FALSE(file_exists(fixture.InOutput("main.obj")));
    EXPECT_FALSE(file_exists(fixture.InOutput("main.asm")));
    EXPECT_EQ(mapped_files().find(fixture.tools.Path().string()), std::string::npos);
}

// A tool told to wait for a release answers only once the release file exists.
TEST(CPipeline, ToolWaitsForItsRelease)
{
    BuildFixture fixture;
    CFileInfo& file = fixture.AddSource("main.c");
    const std::string release = (fixture.scratch / "release").string();
    fixture.tools.Script("quissel 1 wait-release " + release);
    int result = -1;
    std::thread worker([&] { result = CompileCFile(fixture.Build(), file); });
    while (fixture.tools.CallsOf("quissel").empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_NE(mapped_files().find(fixture.tools.Library("quissel").string()), std::string::npos);
    write_file(release, "");
    worker.join();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(mapped_files().find(fixture.tools.Path().string()), std::string::npos);
}

}  // namespace
