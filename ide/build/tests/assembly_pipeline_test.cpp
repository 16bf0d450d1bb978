// The assembly pipeline on stand-in tools.
#include "assembly_pipeline.h"

#include <gtest/gtest.h>

#include "build_fixture.h"

namespace {

class AssemblyPipelineTest : public ::testing::Test {
protected:
    BuildFixture fixture;
    CFileInfo& source = fixture.AddSource("start.asm");
};

TEST_F(AssemblyPipelineTest, PreprocessesThenAssemblesTheResult)
{
    EXPECT_EQ(AssembleFile(fixture.Build(), source), 0);

    EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"brantle", "quissel"}));
    const FakeToolCall cpp = fixture.tools.Calls()[0];
    EXPECT_EQ(cpp["sourceFile"], fixture.InProject("start.asm"));
    EXPECT_EQ(cpp["outputFile"], fixture.InOutput("start.i"));
    EXPECT_EQ(cpp["sourceKind"], "0x1");
    const FakeToolCall assembler = fixture.tools.Calls()[1];
    // The assembler reads the preprocessor's output, not the source itself.
    EXPECT_EQ(assembler["sourceFile"], fixture.InOutput("start.i"));
    EXPECT_EQ(assembler["objectFile"], fixture.InOutput("start.obj"));
    EXPECT_EQ(assembler["listFile"], fixture.InOutput("start.lst"));
    EXPECT_EQ(assembler["debugFile"], "(null)");
    // The .i file only links the two steps, so it is gone once the object exists.
    EXPECT_FALSE(file_exists(fixture.InOutput("start.i")));
    EXPECT_TRUE(file_exists(fixture.InOutput("start.obj")));
    EXPECT_TRUE(file_exists(fixture.InProject("start.asm")));
}

TEST_F(AssemblyPipelineTest, WithoutPreprocessorTheSourceIsAssembled)
{
    fixture.project.Settings.AsmSettings.SetMacroPreprocessor(0);
    EXPECT_EQ(AssembleFile(fixture.Build(), source), 0);
    // With the macro preprocessor off there is a single call, straight on the user's source.
    EXPECT_EQ(fixture.tools.Tools(), std::vector<std::string>{"quissel"});
    EXPECT_EQ(fixture.tools.Calls()[0]["sourceFile"], fixture.InProject("start.asm"));
}

// A failing preprocessor or assembler leaves neither the .i file nor an object, not even one
// of an earlier build; the source stays.
TEST(AssemblyPipeline, FailureLeavesNoObject)
{
    for (const char* tool : {"brantle", "quissel"}) {
        SCOPED_TRACE(tool);
        BuildFixture fixture;
        CFileInfo& file = fixture.AddSource("start.asm");
        // An object left from before would look up to date, so a failure has to remove it as well.
        write_file(fixture.InOutput("start.obj"), "an older object\n");
        fixture.tools.Script(std::string(tool) + " 1 result 2");
        // The failing tool's result, 2, comes back from AssembleFile unchanged.
        EXPECT_EQ(AssembleFile(fixture.Build(), file), 2);
        EXPECT_FALSE(file_exists(fixture.InOutput("start.i")));
        EXPECT_FALSE(file_exists(fixture.InOutput("start.obj")));
        EXPECT_TRUE(file_exists(fixture.InProject("start.asm")));
        EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
    }
}

TEST_F(AssemblyPipelineTest, MissingPreprocessorIsNamed)
{
    fixture.tools.Remove("brantle");
    EXPECT_EQ(AssembleFile(fixture.Build(), source), EXIT_FATAL);
    EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find Brantle.so"});
    // The assembler isn't called either: the missing first tool ends the pipeline.
    EXPECT_TRUE(fixture.tools.Calls().empty());
}

// A library without its entry is unloaded before the user is told.
TEST_F(AssemblyPipelineTest, AssemblerWithoutEntryIsUnloadedBeforeTheText)
{
    fixture.tools.WithoutEntry("quissel");
    // The prompt notes whether this library is loaded at the moment a text is shown; the single
    // false expected below proves that unloading came first.
    fixture.prompt.watched_library = fixture.tools.Library("quissel").string();
    EXPECT_EQ(AssembleFile(fixture.Build(), source), EXIT_FATAL);
    EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find an imported function"});
    EXPECT_EQ(fixture.prompt.loaded, std::vector<bool>{false});
    // A tool that could not be called still counts as one error in the totals.
    EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
}

}  // namespace
