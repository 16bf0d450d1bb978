// The library step on stand-in tools: stripped copies go into the library while the build's
// objects keep their debug information; the step stops at the first failing call.
#include "library_step.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "build_fixture.h"
#include "host_callbacks.h"

namespace {

// A project whose build compiled main.obj and util.obj.
struct CompiledProject {
    CompiledProject()
    {
        for (const char* name : {"main.obj", "util.obj"}) {
            // The text names its own object, so the finished library shows which objects went in
            // and in what order.
            write_file(fixture.InOutput(name), std::string(name) + " with debug\n");
            fixture.Build().Objects.push_back(fixture.InOutput(name));
        }
    }

    std::vector<std::string> OutputEntries() const
    {
        std::vector<std::string> names;
        // A directory iterator gives its entries in no fixed order, so the names are sorted before
        // a test compares them.
        for (const auto& entry : std::filesystem::directory_iterator(fixture.OutputDir))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    BuildFixture fixture;
};

class LibraryStepTest : public ::testing::Test {
protected:
    std::vector<std::string> OutputEntries() const { return project.OutputEntries(); }

    CompiledProject project;
    // This reference binds to a part of project, so project has to stay declared above it: members
    // are constructed in order of declaration.
    BuildFixture& fixture = project.fixture;
};

TEST_F(LibraryStepTest, StripsCopiesThenCreatesAndAdds)
{
    EXPECT_EQ(BuildLibrary(fixture.Build()), 0);

    // Both strips come before the first library call, since the library takes the stripped copies.
    EXPECT_EQ(fixture.tools.Tools(),
              (std::vector<std::string>{"cindral", "cindral", "hebrom", "hebrom"}));
    const std::vector<FakeToolCall> strips = fixture.tools.CallsOf("cindral");
    std::vector<std::string> copies;
    for (const FakeToolCall& strip : strips) {
        // The stripper works in place, reading and writing one path. The copy therefore has to
        // exist before the call, or the build's own object would lose its debug information.
        EXPECT_EQ(strip["inputFile"], strip["outputFile"]);
        EXPECT_EQ(strip["msgOut"], logged_pointer(reinterpret_cast<const void*>(&msg_out)));
        copies.push_back(strip["inputFile"]);
    }
    EXPECT_NE(copies[0], fixture.InOutput("main.obj"));
    EXPECT_EQ(std::filesystem::path(copies[0]).filename(), "main.obj");
    EXPECT_EQ(std::filesystem::path(copies[1]).filename(), "util.obj");

    const std::vector<FakeToolCall> lib = fixture.tools.CallsOf("hebrom");
    // The two library calls differ in their command, 0x1 and then 0x2; the loop below holds both
    // to the same values in the other fields.
    EXPECT_EQ(lib[0]["command"], "0x1");
    EXPECT_EQ(lib[1]["command"], "0x2");
    for (const FakeToolCall& call : lib) {
        EXPECT_EQ(call["libraryFile"], fixture.InProject("demo.lib"));
        EXPECT_EQ(call["libFlags"], "0x6");
        EXPECT_EQ(call["listFlags"], "0x0");
        EXPECT_EQ(call["moduleList"], "(null)");
        EXPECT_EQ(call["listFile"], "(null)");
        EXPECT_EQ(call.List("addList"),
                  (std::vector<std::string>{copies[0] + " unused=0x0", copies[1] + " unused=0x0"}));
    }
    // Each object's line is followed by "stripped", so the library was filled from the copies
    // after stripping. They must stay on disk until the second library call has read them.
    EXPECT_EQ(file_text(fixture.InProject("demo.lib")),
              "library\nmain.obj with debug\nstripped\nutil.obj with debug\nstripped\n");
    // The build's objects keep their debug information, and the copies are gone.
    EXPECT_EQ(file_text(fixture.InOutput("main.obj")), "main.obj with debug\n");
    EXPECT_EQ(OutputEntries(), (std::vector<std::string>{"main.obj", "util.obj"}));
}

TEST_F(LibraryStepTest, WithoutStripTheObjectsThemselvesAreAdded)
{
    fixture.project.Settings.LibrarySettings.SetStripDebug(0);
    // Against the run with default settings, libFlags goes from 0x6 to 0xc: bit 0x2 goes, 0x8
    // comes and 0x4 stays. listFlags goes from 0x0 to 0x3.
    fixture.project.Settings.LibrarySettings.SetCaseSensitive(0);
    fixture.project.Settings.LibrarySettings.SetWarnDuplicates(1);
    fixture.project.Settings.LibrarySettings.SetListFile(1);
    fixture.project.Settings.LibrarySettings.SetIncludePublics(1);
    EXPECT_EQ(BuildLibrary(fixture.Build()), 0);
    EXPECT_EQ(fixture.tools.Tools(), (std::vector<std::string>{"hebrom", "hebrom"}));
    const FakeToolCall add = fixture.tools.CallsOf("hebrom")[1];
    EXPECT_EQ(add.List("addList"),
              (std::vector<std::string>{fixture.InOutput("main.obj") + " unused=0x0",
                                        fixture.InOutput("util.obj") + " unused=0x0"}));
    EXPECT_EQ(add["libFlags"], "0xc");
    EXPECT_EQ(add["listFlags"], "0x3");
}

TEST_F(LibraryStepTest, FirstFailingCallEndsTheStep)
{
    // A script line names a tool, which of its calls is meant, and the effect: "cindral 2 result
    // 2" makes the second strip return 2. A failure without counts adds one error; in the last row
    // the two counted errors stand and the failing result adds none.
    const struct {
        const char* script;
        std::vector<std::string> tools;
        unsigned errors;
    } kCases[] = {
        {"cindral 2 result 2", {"cindral", "cindral"}, 1},
        {"hebrom 1 result 2", {"cindral", "cindral", "hebrom"}, 1},
        {"hebrom 2 counts 2 1\nhebrom 2 result 2", {"cindral", "cindral", "hebrom", "hebrom"}, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.script);
        // Each row gets its own project, because call numbers, totals and logged calls would
        // otherwise carry over from the row before.
        CompiledProject test;
        test.fixture.tools.Script(c.script);
        EXPECT_EQ(BuildLibrary(test.fixture.Build()), 1);
        EXPECT_EQ(test.fixture.tools.Tools(), c.tools);
        EXPECT_EQ(test.fixture.Build().GetTotals().errors, c.errors);
        // The copies have to go on the failing paths too, even when the step stops between two
        // strips.
        EXPECT_EQ(test.OutputEntries(), (std::vector<std::string>{"main.obj", "util.obj"}));
    }
}

TEST_F(LibraryStepTest, MissingStripperIsNamed)
{
    fixture.tools.Remove("cindral");
    EXPECT_EQ(BuildLibrary(fixture.Build()), 1);
    EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find Cindral.so"});
    // Without the stripper the library tool is not called either, so no library is made from
    // unstripped objects.
    EXPECT_TRUE(fixture.tools.Calls().empty());
}

}  // namespace
