// The Embedded C++ pipeline and the pre-link step on stand-in tools: the translator's argument
// vectors, its records as Build list lines and counts, the C pipeline on its C file, and that
// only files the build made are ever removed.
#include "ecpp_pipeline.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "build_fixture.h"
#include "translation_step.h"

namespace {

class EcppPipelineTest : public ::testing::Test {
protected:
    BuildFixture fixture;
    CFileInfo& source = fixture.AddSource("util.cpp");
};

TEST_F(EcppPipelineTest, TranslatesThenCompilesTheCFile)
{
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 0);

    EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"convert", "GetErrInfo", "brantle",
                                                               "nemrath", "siltern", "quissel"}));
    const std::vector<FakeToolCall> calls = fixture.tools.Calls();
    EXPECT_EQ(calls[0]["argc"], "0x8");
    EXPECT_EQ(calls[0].List("argv"),
              (std::vector<std::string>{"", fixture.InProject("util.cpp"), "-BE:NONE",
                                        "--ecpp_dbg", "-I/x/Include", "-O:" + fixture.OutputDir,
                                        "-NOHASH", "-CCNOPREPROCESS"}));
    EXPECT_EQ(calls[1]["max"], "0x64");
    EXPECT_EQ(calls[2]["sourceFile"], fixture.InOutput("util.c"));
    // The C file lies in the output folder: a header beside util.cpp is found through the
    // source's own folder, searched before the project's include folders.
    EXPECT_EQ(calls[2]["includePath"],
              std::filesystem::path(fixture.InProject("util.cpp")).parent_path().string() +
                  ";/x/Include;");
    EXPECT_EQ(calls[3]["spare43"], "0x1");
    // The translator's C file went once read; the user's source stays.
    EXPECT_FALSE(file_exists(fixture.InOutput("util.c")));
    EXPECT_TRUE(file_exists(fixture.InProject("util.cpp")));
    EXPECT_TRUE(file_exists(fixture.InOutput("util.obj")));
}

TEST_F(EcppPipelineTest, WarningRecordsBecomeLinesAndCountButTheBuildGoesOn)
{
    const std::string file = fixture.InProject("util.cpp");
    fixture.tools.Script("convert 1 info 1 5 " + file + " 3 first warning\n"
                         "convert 1 info 1 6 " + file + " 9 second warning");
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 0);
    EXPECT_EQ(fixture.Lines(), (std::vector<std::string>{"WARNING(ECPP2C:5):util.cpp(3):first warning",
                                                         "WARNING(ECPP2C:6):util.cpp(9):second warning"}));
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 2u);
    EXPECT_EQ(fixture.Build().GetTotals().errors, 0u);
    EXPECT_EQ(fixture.output.GetLines()[0].File, file);
    EXPECT_EQ(fixture.output.GetLines()[0].Line, 3);
}

// A failed translation compiles nothing and leaves neither its C file nor an object; only a
// failure without any record gets the internal message, and it counts one error.
TEST(EcppPipeline, FailedTranslation)
{
    const struct {
        const char* script;
        std::vector<std::string> lines;
        unsigned errors;
    } kCases[] = {
        {"convert 1 result 1", {"INTERNAL(ECPP2C:2):Translation error!Call Korvantis!"}, 1},
        {"convert 1 result 1\nconvert 1 info 2 7 - 0 bad class",
         {"ERROR(ECPP2C:7):(0):bad class"}, 1},
        {"convert 1 info 2 7 - 0 bad class\nconvert 1 info 2 8 - 0 worse",
         {"ERROR(ECPP2C:7):(0):bad class", "ERROR(ECPP2C:8):(0):worse"}, 2},
        {"convert 1 result 1\nconvert 1 info-count -5",
         {"INTERNAL(ECPP2C:2):Translation error!Call Korvantis!"}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.script);
        BuildFixture fixture;
        CFileInfo& file = fixture.AddSource("util.cpp");
        write_file(fixture.InOutput("util.obj"), "an older object\n");
        fixture.tools.Script(c.script);
        EXPECT_EQ(CompileEcppFile(fixture.Build(), file), 1);
        EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"convert", "GetErrInfo"}));
        EXPECT_EQ(fixture.Lines(), c.lines);
        EXPECT_EQ(fixture.Build().GetTotals().errors, c.errors);
        EXPECT_FALSE(file_exists(fixture.InOutput("util.c")));
        EXPECT_FALSE(file_exists(fixture.InOutput("util.obj")));
        EXPECT_TRUE(file_exists(fixture.InProject("util.cpp")));
    }
}

// The translator's answer for the record count is not trusted: it is held to 0..100, and the
// texts are read no further than their room, ended or not.
TEST_F(EcppPipelineTest, RecordsAreReadWithinTheirRoom)
{
    fixture.tools.Script("convert 1 info 1 1 a 1 x\nconvert 1 info-count 150\n"
                         "convert 1 info-unterminated");
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 0);
    const std::vector<std::string> lines = fixture.Lines();
    ASSERT_EQ(lines.size(), 100u);
    EXPECT_EQ(lines[0].substr(lines[0].size() - 1025), ":" + std::string(1024, 't'));
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 1u);
}

TEST(TranslatorMessage, FileAndTextStopAtTheirRoom)
{
    ConvertErrInfo info{};
    std::memset(info.file, 'f', sizeof info.file);
    std::memset(info.text, 't', sizeof info.text);
    EXPECT_EQ(translator_message_file(info), std::string(260, 'f'));
    EXPECT_EQ(translator_message_text(info), std::string(1024, 't'));
}

// Failing after the translation, the C pipeline removes the translator's C file too.
TEST(EcppPipeline, FailingCompileRemovesTheTranslatedFile)
{
    for (const char* tool : {"brantle", "nemrath", "quissel"}) {
        SCOPED_TRACE(tool);
        BuildFixture fixture;
        CFileInfo& file = fixture.AddSource("util.cpp");
        fixture.tools.Script(std::string(tool) + " 1 result 2");
        EXPECT_EQ(CompileEcppFile(fixture.Build(), file), 1);
        EXPECT_FALSE(file_exists(fixture.InOutput("util.c")));
        EXPECT_FALSE(file_exists(fixture.InOutput("util.obj")));
        EXPECT_TRUE(file_exists(fixture.InProject("util.cpp")));
    }
}

// Without the preprocessor the compiler reads the translator's C file, which then stays.
TEST_F(EcppPipelineTest, WithoutPreprocessorTheCFileStays)
{
    fixture.project.Settings.CompilerSettings.SetMacroPreprocessor(0);
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 0);
    EXPECT_EQ(fixture.tools.CallsOf("nemrath")[0]["sourceFile"], fixture.InOutput("util.c"));
    EXPECT_TRUE(file_exists(fixture.InOutput("util.c")));
}

// Compiled via the assembler, an Embedded C++ source keeps the user's file.
TEST_F(EcppPipelineTest, ViaAssemblerKeepsTheUsersSource)
{
    fixture.project.Settings.CompilerSettings.SetViaAssembler(1);
    fixture.project.Settings.AsmSettings.SetMacroPreprocessor(1);
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 0);
    EXPECT_EQ(fixture.tools.CallsOf("quissel")[0]["sourceFile"], fixture.InOutput("util.opt"));
    EXPECT_TRUE(file_exists(fixture.InProject("util.cpp")));
    EXPECT_FALSE(file_exists(fixture.InOutput("util.c")));
    EXPECT_TRUE(file_exists(fixture.InOutput("util.obj")));
}

TEST_F(EcppPipelineTest, MissingTranslatorFailsWithTheInternalMessage)
{
    fixture.tools.Remove("convert");
    EXPECT_EQ(CompileEcppFile(fixture.Build(), source), 1);
    EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find Convert.so"});
    EXPECT_EQ(fixture.Lines(),
              std::vector<std::string>{"INTERNAL(ECPP2C:2):Translation error!Call Korvantis!"});
    EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
}

class PrelinkTest : public ::testing::Test {
protected:
    PrelinkTest()
    {
        fixture.AddSource("main.cpp");
        fixture.AddSource("util.c");
    }
    BuildFixture fixture;
};

TEST_F(PrelinkTest, TranslatesTheLinkListAndCompilesItsCFile)
{
    EXPECT_EQ(PrelinkEcpp(fixture.Build()), 0);

    const FakeToolCall convert = fixture.tools.CallsOf("convert")[0];
    EXPECT_EQ(convert["argc"], "0x9");
    EXPECT_EQ(convert.List("argv"),
              (std::vector<std::string>{"", fixture.InProject("main.cpp"), "--ecpp_dbg",
                                        "-LLINK:demo", "-BE:NONE", "-O:" + fixture.OutputDir,
                                        "-NOHASH", "-I/x/Include;", "-CCNOPREPROCESS"}));
    EXPECT_EQ(fixture.tools.CallsOf("brantle")[0]["sourceFile"], fixture.InOutput("demo_lnk.c"));
    EXPECT_EQ(fixture.tools.CallsOf("quissel")[0]["objectFile"], fixture.InOutput("demo_lnk.obj"));
    const BuildContext& build = fixture.Build();
    EXPECT_EQ(build.Objects, std::vector<std::string>{fixture.InOutput("demo_lnk.obj")});
    EXPECT_EQ(build.Prelink.source, fixture.InOutput("demo_lnk.c"));
    EXPECT_EQ(build.Prelink.object, fixture.InOutput("demo_lnk.obj"));
    EXPECT_EQ(build.Prelink.listing, fixture.InOutput("demo_lnk.lst"));
    EXPECT_FALSE(file_exists(fixture.InOutput("demo_lnk.c")));
}

// A failed translation or compile fails the step, with its messages counted, adds no object,
// and leaves no C file.
TEST(Prelink, FailureFailsTheStep)
{
    const struct {
        const char* script;
        unsigned errors;
        unsigned warnings;
    } kCases[] = {
        {"convert 1 info 1 3 - 0 careful\nconvert 1 info 2 4 - 0 wrong", 1, 1},
        {"convert 1 result 1", 1, 0},
        {"nemrath 1 counts 2 0\nnemrath 1 result 2", 2, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.script);
        BuildFixture fixture;
        fixture.AddSource("main.cpp");
        fixture.tools.Script(c.script);
        EXPECT_EQ(PrelinkEcpp(fixture.Build()), 1);
        EXPECT_TRUE(fixture.Build().Objects.empty());
        EXPECT_EQ(fixture.Build().GetTotals().errors, c.errors);
        EXPECT_EQ(fixture.Build().GetTotals().warnings, c.warnings);
        EXPECT_FALSE(file_exists(fixture.InOutput("demo_lnk.c")));
        EXPECT_FALSE(file_exists(fixture.InOutput("demo_lnk.obj")));
    }
}

}  // namespace
