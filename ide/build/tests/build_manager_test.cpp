// The build manager's operations on stand-in tools, each run by a fresh manager as the runner
// runs them: the Build list of Build, an unchanged Build, Rebuild All, Clean and Compile, the
// make actions, a failing source, the up-to-date test, sources whose outputs would fall on
// each other, and a stop.
#include "build_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "manager_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class BuildManagerTest : public ::testing::Test, public ManagerFixture {
protected:
    std::size_t CallsOf(const char* tool) const { return fixture.tools.CallsOf(tool).size(); }
};

TEST_F(BuildManagerTest, BuildCompilesEachSourceThenLinks)
{
    fixture.AddSource("main.c");
    fixture.AddSource("src/util.asm");

    EXPECT_EQ(Manager()->Build(), 0);

    EXPECT_EQ(fixture.Lines(), (Lines{"main.c...", "src/util.asm...", "Linking...", "",
                                      "demo.abs - 0 error(s), 0 warning(s).", ""}));
    const std::vector<FakeToolCall> links = fixture.tools.CallsOf("warbeck");
    ASSERT_EQ(links.size(), 1u);
    const Lines objects = links[0].List("objectList");
    ASSERT_GE(objects.size(), 2u);
    EXPECT_EQ(Lines(objects.end() - 2, objects.end()),
              (Lines{fixture.InOutput("main.obj"), fixture.InOutput("util.obj")}));
}

// An unchanged project links what it has; a source whose time went backwards (restored from
// a backup) is compiled again, since only an equal time counts as unchanged.
TEST_F(BuildManagerTest, UnchangedSourcesAreLinkedNotCompiled)
{
    fixture.AddSource("main.c");
    fixture.AddSource("util.c");
    ASSERT_EQ(Manager()->Build(), 0);
    const std::size_t compiled = CallsOf("nemrath");

    std::size_t mark = fixture.Lines().size();
    EXPECT_EQ(Manager()->Build(), 0);
    EXPECT_EQ(LinesFrom(mark),
              (Lines{"Linking...", "", "demo.abs - 0 error(s), 0 warning(s).", ""}));
    EXPECT_EQ(CallsOf("nemrath"), compiled);
    EXPECT_EQ(CallsOf("warbeck"), 2u);

    const auto source = std::filesystem::path(fixture.InProject("main.c"));
    std::filesystem::last_write_time(source, std::filesystem::last_write_time(source) -
                                                 std::chrono::hours(24));
    mark = fixture.Lines().size();
    EXPECT_EQ(Manager()->Build(), 0);
    EXPECT_EQ(LinesFrom(mark)[0], "main.c...");
    EXPECT_EQ(LinesFrom(mark)[1], "Linking...");
    // The record took the new time: the next Build finds the source unchanged.
    mark = fixture.Lines().size();
    Manager()->Build();
    EXPECT_EQ(LinesFrom(mark)[0], "Linking...");
}

// A source that cannot be read counts as unchanged: it is compiled only when its object is
// missing.
TEST_F(BuildManagerTest, UnreadableSourceIsCompiledOnlyWithoutItsObject)
{
    fixture.AddSource("main.c");
    fixture.AddSource("util.c");
    ASSERT_EQ(Manager()->Build(), 0);
    std::filesystem::remove(fixture.InProject("util.c"));

    std::size_t mark = fixture.Lines().size();
    Manager()->Build();
    EXPECT_EQ(LinesFrom(mark)[0], "Linking...");

    std::filesystem::remove(fixture.InOutput("util.obj"));
    mark = fixture.Lines().size();
    Manager()->Build();
    EXPECT_EQ(LinesFrom(mark)[0], "util.c...");
}

TEST_F(BuildManagerTest, RebuildCleansFirstAndCompilesEverything)
{
    fixture.AddSource("main.c");
    ASSERT_EQ(Manager()->Build(), 0);
    const std::size_t mark = fixture.Lines().size();

    EXPECT_EQ(Manager()->Rebuild(), 0);

    EXPECT_EQ(LinesFrom(mark),
              (Lines{"", "Intermediate files and output files have been deleted.", "",
                     "main.c...", "Linking...", "", "demo.abs - 0 error(s), 0 warning(s).", ""}));
}

TEST_F(BuildManagerTest, CleanDeletesOutputsButKeepsTheLibraryAndSources)
{
    fixture.AddSource("main.c");
    fixture.AddSource("boot.asm");
    ASSERT_EQ(Manager()->Build(), 0);
    for (const char* name : {"demo.hex", "demo.lib", "demo.map"})
        write_file(fixture.InProject(name), "output\n");
    ASSERT_TRUE(file_exists(fixture.InProject("demo.abs")));
    const std::size_t mark = fixture.Lines().size();

    EXPECT_EQ(Manager()->Clean(), 0);

    EXPECT_EQ(LinesFrom(mark),
              summary_lines("Intermediate files and output files have been deleted."));
    for (const std::string& gone :
         {fixture.InOutput("main.obj"), fixture.InOutput("main.lst"), fixture.InOutput("boot.obj"),
          fixture.InOutput("boot.lst"), fixture.InProject("demo.map"), fixture.InProject("demo.hex"),
          fixture.InProject("demo.abs")})
        EXPECT_FALSE(file_exists(gone)) << gone;
    for (const std::string& kept :
         {fixture.InProject("demo.lib"), fixture.InProject("main.c"), fixture.InProject("boot.asm")})
        EXPECT_TRUE(file_exists(kept)) << kept;
}

// The pre-link files of a Build in an earlier session go too: their names come from the
// project, not from a Build of the same manager.
TEST_F(BuildManagerTest, CleanFindsThePrelinkFilesOfAnEarlierBuild)
{
    fixture.AddSource("main.cpp");
    for (const char* name : {"demo_lnk.c", "demo_lnk.obj", "demo_lnk.lst"})
        write_file(fixture.InOutput(name), "pre-link\n");

    Manager()->Clean();

    for (const char* name : {"demo_lnk.c", "demo_lnk.obj", "demo_lnk.lst"})
        EXPECT_FALSE(file_exists(fixture.InOutput(name))) << name;
    EXPECT_TRUE(file_exists(fixture.InProject("main.cpp")));
}

TEST_F(BuildManagerTest, CompileWritesTheObjectsTotals)
{
    fixture.AddSource("main.c");
    fixture.AddSource("src/util.c");
    CFileInfo& util = fixture.project.Files[1];
    fixture.tools.Script("nemrath 1 counts 0 2\nnemrath 1 result 1");
    auto manager = Manager();
    manager->SetCurrentFile(&util);

    EXPECT_EQ(manager->Compile(), 0);

    EXPECT_EQ(fixture.Lines(),
              (Lines{"src/util.c...", "", "util.obj - 0 error(s), 2 warning(s).", ""}));
    EXPECT_EQ(CallsOf("warbeck"), 0u);
    EXPECT_TRUE(file_exists(fixture.InOutput("util.obj")));
}

TEST_F(BuildManagerTest, ActionAfterCompilingDecidesTheLastStepAndTheSummary)
{
    const struct {
        int action;
        int format;
        const char* step_line;   // null: no line, no tool
        const char* tool;
        long tool_calls;   // of the linker and the librarian together
        const char* summary;
    } cases[] = {
        {0, 0, nullptr, nullptr, 0, "Operation stopped."},
        {1, 0, "Linking...", "warbeck", 1, "demo.abs - 0 error(s), 0 warning(s)."},
        {1, 1, "Linking...", "warbeck", 1, "demo.hex - 0 error(s), 0 warning(s)."},
        {1, 2, "Linking...", "warbeck", 1, "demo.hex - 0 error(s), 0 warning(s)."},
        {2, 0, "Librarian...", "hebrom", 2, "demo.lib - 0 error(s), 0 warning(s)."},   // create, add
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.action) + "/" + std::to_string(c.format));
        ManagerFixture test;
        test.fixture.AddSource("main.c");
        test.fixture.project.Settings.MakeSettings.SetAfterCompile(c.action);
        test.fixture.project.Settings.LinkerSettings.SetAbsFormat(c.format);

        EXPECT_EQ(test.Manager()->Build(), 0);

        Lines expected = {"main.c..."};
        if (c.step_line)
            expected.push_back(c.step_line);
        for (const std::string& line : summary_lines(c.summary))
            expected.push_back(line);
        EXPECT_EQ(test.fixture.Lines(), expected);
        const Lines tools = test.fixture.tools.Tools();
        EXPECT_EQ(std::count(tools.begin(), tools.end(), "warbeck") +
                      std::count(tools.begin(), tools.end(), "hebrom"),
                  c.tool_calls);
        if (c.tool) {
            EXPECT_EQ(tools.back(), c.tool);
        }
    }
}

// The first failing source ends the Build: nothing after it is compiled, nothing linked.
TEST_F(BuildManagerTest, FailingSourceEndsTheBuild)
{
    fixture.AddSource("src/main.c");
    fixture.AddSource("util.c");
    fixture.tools.Script("nemrath 1 message 2 123 " + fixture.InProject("src/main.c") +
                         " 17 syntax error\nnemrath 1 counts 1 0\nnemrath 1 result 2");

    EXPECT_EQ(Manager()->Build(), 1);

    EXPECT_EQ(fixture.Lines(), (Lines{"src/main.c...", "ERROR(C:123):src/main.c(17):syntax error",
                                      "", "demo.abs - 1 error(s), 0 warning(s).", ""}));
    EXPECT_EQ(CallsOf("nemrath"), 1u);
    EXPECT_EQ(CallsOf("warbeck"), 0u);
}

// The kind of a source is told by its extension in any case; headers in the file list are not
// compiled.
TEST_F(BuildManagerTest, ExtensionsChooseThePipelineWhateverTheirCase)
{
    fixture.AddSource("BOOT.ASM");
    fixture.AddSource("inc/defs.h");
    fixture.AddSource("UTIL.CPP");

    EXPECT_EQ(Manager()->Build(), 0);

    EXPECT_EQ(fixture.Lines(), (Lines{"BOOT.ASM...", "UTIL.CPP...", "Linking...", "",
                                      "demo.abs - 0 error(s), 0 warning(s).", ""}));
    const std::vector<FakeToolCall> translations = fixture.tools.CallsOf("convert");
    ASSERT_EQ(translations.size(), 2u);   // the pre-link step, then UTIL.CPP
    EXPECT_EQ(translations[1]["argv[1]"], fixture.InProject("UTIL.CPP"));
    // BOOT.ASM takes the assembly path: the compiler reads only the pre-link step's and
    // UTIL.CPP's C files, and the assembler the preprocessed BOOT.
    for (const FakeToolCall& call : fixture.tools.CallsOf("nemrath"))
        EXPECT_EQ(call["sourceFile"].find("BOOT"), std::string::npos);
    const std::vector<FakeToolCall> assembled = fixture.tools.CallsOf("quissel");
    EXPECT_TRUE(std::any_of(assembled.begin(), assembled.end(), [&](const FakeToolCall& call) {
        return call["sourceFile"] == fixture.InOutput("BOOT.i");
    }));
    // The pre-link object comes first, made before any source.
    const Lines objects = fixture.tools.CallsOf("warbeck")[0].List("objectList");
    EXPECT_EQ(Lines(objects.end() - 3, objects.end()),
              (Lines{fixture.InOutput("demo_lnk.obj"), fixture.InOutput("BOOT.obj"),
                     fixture.InOutput("UTIL.obj")}));
}

// Sources whose outputs would fall on each other, or on a source, are refused before anything
// is compiled: one would have overwritten the other's object or the user's file.
TEST(BuildManagerClash, SourcesWritingTheSameFileStopTheBuildBeforeCompiling)
{
    const struct {
        Lines sources;
        const char* line;
    } cases[] = {
        {{"a/main.c", "b/main.c"}, "a/main.c and b/main.c write the same file CObject/main.obj!"},
        {{"main.c", "main.asm"}, "main.c and main.asm write the same file CObject/main.obj!"},
        {{"main.c", "CObject/main.asm"},
         "main.c and CObject/main.asm write the same file CObject/main.asm!"},
        {{"CObject/util.c", "util.cpp"},
         "CObject/util.c and util.cpp write the same file CObject/util.obj!"},
        {{"util.cpp", "CObject/util.c"},
         "util.cpp and CObject/util.c write the same file CObject/util.c!"},
        {{"main.cpp", "CObject/demo_lnk.c"},
         "CObject/demo_lnk.c and demo.prx write the same file CObject/demo_lnk.obj!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ManagerFixture test;
        for (const std::string& source : c.sources)
            test.fixture.AddSource(source);

        EXPECT_EQ(test.Manager()->Build(), 1);

        EXPECT_EQ(test.fixture.Lines(),
                  (Lines{c.line, "", "demo.abs - 1 error(s), 0 warning(s).", ""}));
        EXPECT_TRUE(test.fixture.tools.Calls().empty());
        for (const std::string& source : c.sources)
            EXPECT_EQ(file_text(test.fixture.InProject(source)), "source\n");
    }
}

TEST(BuildManagerClash, CompileIsRefusedOnlyForAFileInAClash)
{
    ManagerFixture test;
    test.fixture.AddSource("a/main.c");
    test.fixture.AddSource("b/main.c");
    test.fixture.AddSource("util.c");
    CFileInfo& first = test.fixture.project.Files[0];
    CFileInfo& other = test.fixture.project.Files[2];

    auto manager = test.Manager();
    manager->SetCurrentFile(&other);
    EXPECT_EQ(manager->Compile(), 0);

    const std::size_t mark = test.fixture.Lines().size();
    manager = test.Manager();
    manager->SetCurrentFile(&first);
    EXPECT_EQ(manager->Compile(), 1);
    EXPECT_EQ(test.LinesFrom(mark),
              (Lines{"a/main.c and b/main.c write the same file CObject/main.obj!", "",
                     "main.obj - 1 error(s), 0 warning(s).", ""}));
}

// A stop writes its two lines and nothing follows them; once the operation has ended a stop
// writes nothing.
TEST_F(BuildManagerTest, StopEndsTheOutput)
{
    fixture.AddSource("main.c");
    auto stopped = Manager();
    stopped->Cancel();
    EXPECT_EQ(stopped->Build(), 1);
    EXPECT_EQ(fixture.Lines(), (Lines{"Cancelled by user...", ""}));
    EXPECT_TRUE(fixture.tools.Calls().empty());

    auto finished = Manager();
    EXPECT_EQ(finished->Build(), 0);
    const std::size_t end = fixture.Lines().size();
    finished->Cancel();
    EXPECT_EQ(fixture.Lines().size(), end);
}

TEST_F(BuildManagerTest, OperationsWithoutTheirTargetDoNothing)
{
    fixture.AddSource("main.c");
    CPrjInfo other(ProjectDefaults{"", "", {}});
    auto manager = Manager();
    manager->SetProject(&other);
    EXPECT_EQ(manager->Build(), 1);
    manager = Manager();
    EXPECT_EQ(manager->Compile(), 1);
    EXPECT_TRUE(fixture.Lines().empty());
    EXPECT_TRUE(fixture.tools.Calls().empty());
}

}  // namespace
