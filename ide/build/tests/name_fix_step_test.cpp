// The name fixer step on the stand-in fixer: its copy takes the absolute file's place, or goes
// with a warning when the fixer fails or is missing.
#include "name_fix_step.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "build_fixture.h"

namespace {

TEST(NameFixStep, TempNameHasTempBeforeTheExtension)
{
    EXPECT_EQ(name_fixer_temp_path("/p/demo.abs"), "/p/demo_temp.abs");
    EXPECT_EQ(name_fixer_temp_path("/p/a.b/demo"), "/p/a.b/demo_temp");
    EXPECT_EQ(name_fixer_temp_path("/p/demo.x.abs"), "/p/demo.x_temp.abs");
}

class NameFixStepTest : public ::testing::Test {
protected:
    NameFixStepTest() { write_file(abs, "linked\n"); }

    BuildFixture fixture;
    std::string abs = fixture.InProject("demo.abs");
    std::string temp = fixture.InProject("demo_temp.abs");
};

TEST_F(NameFixStepTest, FixedCopyTakesThePlaceOfTheAbsoluteFile)
{
    EXPECT_TRUE(CallNameFixerLib(fixture.Build(), abs));
    EXPECT_EQ(fixture.tools.CallsOf("dravik").at(0).List("argv"),
              (std::vector<std::string>{"", abs, temp}));
    EXPECT_EQ(file_text(abs), "DRAVIK output\n");
    EXPECT_FALSE(file_exists(temp));
    EXPECT_TRUE(fixture.Lines().empty());
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 0u);
}

// A fixer that fails after writing part of its copy, or that is missing: the linker's file
// stays, the copy goes, and the Build list says so as a warning.
TEST(NameFixStep, FailureKeepsTheLinkersFile)
{
    const struct {
        const char* name;
        void (*prepare)(const FakeToolFolder&);
        std::vector<std::string> shown;
    } kCases[] = {
        {"fixer fails", [](const FakeToolFolder& tools) { tools.Script("dravik 1 result 0"); }, {}},
        {"fixer missing", [](const FakeToolFolder& tools) { tools.Remove("dravik"); },
         {"Can't find Dravik.so"}},
        {"entry missing", [](const FakeToolFolder& tools) { tools.WithoutEntry("dravik"); },
         {"Can't find an imported function"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        BuildFixture fixture;
        const std::string path = fixture.InProject("demo.abs");
        write_file(path, "linked\n");
        c.prepare(fixture.tools);
        EXPECT_FALSE(CallNameFixerLib(fixture.Build(), path));
        EXPECT_EQ(file_text(path), "linked\n");
        EXPECT_FALSE(file_exists(fixture.InProject("demo_temp.abs")));
        EXPECT_EQ(fixture.prompt.shown, c.shown);
        EXPECT_EQ(fixture.Lines(), std::vector<std::string>{"Name fixing of " + path + " failed."});
        EXPECT_EQ(fixture.Build().GetTotals().warnings, 1u);
        EXPECT_EQ(fixture.Build().GetTotals().errors, 0u);
    }
}

// A fixer that says it succeeded but wrote nothing leaves the linker's file in place.
TEST_F(NameFixStepTest, SuccessWithoutCopyKeepsTheLinkersFile)
{
    fixture.tools.Script("dravik 1 no-output");
    EXPECT_FALSE(CallNameFixerLib(fixture.Build(), abs));
    EXPECT_EQ(file_text(abs), "linked\n");
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 1u);
}

// The fixed copy is a new file of the fixer's; in the absolute file's place it takes that
// file's mode.
TEST_F(NameFixStepTest, FixedCopyKeepsTheModeOfTheAbsoluteFile)
{
    std::filesystem::permissions(abs, std::filesystem::perms(0640));
    EXPECT_TRUE(CallNameFixerLib(fixture.Build(), abs));
    EXPECT_EQ(file_text(abs), "DRAVIK output\n");
    EXPECT_EQ(std::filesystem::status(abs).permissions(), std::filesystem::perms(0640));
}

}  // namespace
