// The link step on stand-in tools: the linker record as the project's linker set fills it, the
// order of objects and libraries, the output forms, and when the name fixer runs.
#include "link_step.h"

#include <gtest/gtest.h>

#include "build_fixture.h"
#include "host_callbacks.h"
#include "targets.h"

namespace {

class LinkStepTest : public ::testing::Test {
protected:
    // The start-up object is written to lib2 alone, so a path into lib2 shows that the search went
    // on past lib1. The directory list ends in a semicolon, which must not count as a further
    // directory.
    LinkStepTest()
    {
        write_file((fixture.scratch / "lib2/xac0ml.obj").string(), "start-up\n");
        fixture.lib_dirs =
            (fixture.scratch / "lib1").string() + ";" + (fixture.scratch / "lib2").string() + ";";
    }

    // The project's sources compiled: their objects are the build's.
    void Compiled(const std::vector<std::string>& sources)
    {
        // The objects are recorded in the order of the sources, which is the order the linker is
        // expected to receive.
        for (const std::string& stored : sources) {
            CFileInfo& file = fixture.AddSource(stored);
            fixture.Build().Objects.push_back(file.GetObjFile());
        }
    }

    // Runs the link, expects success and hands back the one logged linker call. An ASSERT cannot
    // be used in a function that returns a value, so a missing call gives an empty record instead
    // of an index past the end.
    FakeToolCall Linked()
    {
        EXPECT_EQ(LinkProject(fixture.Build()), 0);
        const std::vector<FakeToolCall> calls = fixture.tools.CallsOf("warbeck");
        EXPECT_EQ(calls.size(), 1u);
        return calls.empty() ? FakeToolCall{} : calls[0];
    }

    std::string Startup() const { return (fixture.scratch / "lib2/xac0ml.obj").string(); }

    BuildFixture fixture;
};

TEST_F(LinkStepTest, RecordFromTheLinkerSet)
{
    Compiled({"main.c", "util.c"});
    fixture.project.Libraries.push_back("lib/extra.lib");
    fixture.project.Objects.push_back("obj/ready.obj");
    const FakeToolCall link = Linked();

    // The start-up object leads, then the compiled objects, then the project's ready-made ones.
    // The stored relative path "obj/ready.obj" comes out under the project directory.
    EXPECT_EQ(link.List("objectList"),
              (std::vector<std::string>{Startup(), fixture.InOutput("main.obj"),
                                        fixture.InOutput("util.obj"),
                                        fixture.InProject("obj/ready.obj")}));
    // The run-time library comes before the project's own and stays a bare name, while the
    // project's library gets its full path. The library directories travel separately in
    // libraryPath.
    EXPECT_EQ(link.List("libraryList"),
              (std::vector<std::string>{"xacml.lib", fixture.InProject("lib/extra.lib")}));
    EXPECT_EQ(link["outputFile"], fixture.InProject("demo.abs"));
    EXPECT_EQ(link["mapFile"], fixture.InProject("demo.map"));
    EXPECT_EQ(link["libraryPath"], fixture.lib_dirs);
    // The logged addresses must be those of msg_out and IsCancelled themselves; passing a wrapper
    // in their place would fail here.
    EXPECT_EQ(link["msgOut"], logged_pointer(reinterpret_cast<const void*>(&msg_out)));
    EXPECT_EQ(link["update"], logged_pointer(reinterpret_cast<const void*>(&IsCancelled)));
    // From here on the values come from a linker set left at its defaults, so a changed default
    // shows up in this test. The page size 0x50 by 0x3c is 80 by 60.
    EXPECT_EQ(link["linkFlags"], "0x1");
    EXPECT_EQ(link["codeMax"], "0xffffff");
    EXPECT_EQ(link["dataMax"], "0xffffff");
    EXPECT_EQ(link["xdataMax"], "0xffff");
    EXPECT_EQ(link["dataOnChipMax"], "0x3ff");
    EXPECT_EQ(link["absFlags"], "0x1f");
    EXPECT_EQ(link["outputFormat"], "0x2");
    EXPECT_EQ(link["mapFlags"], "0x37");
    EXPECT_EQ(link["pageWidth"], "0x50");
    EXPECT_EQ(link["pageLength"], "0x3c");
    EXPECT_EQ(link["extraFlags"], "0x0");
    EXPECT_EQ(link["reserved25"], "0x0");
    // An empty list goes out as a null pointer, not as a list with an empty node.
    for (const char* list : {"codeRanges", "dataRanges", "attributeList", "codeSegList",
                             "dataSegList", "xdataSegList", "linkCodeSegList"})
        EXPECT_EQ(link[list], "(null)") << list;
    EXPECT_TRUE(fixture.tools.CallsOf("dravik").empty());
}

// Each list of the set reaches its own word of the record.
TEST_F(LinkStepTest, ListsReachTheirWords)
{
    Compiled({"main.c"});
    CLinkerSettings& linker = fixture.project.Settings.LinkerSettings;
    // Entered with the higher range first, the map goes out ascending. The two ranges meet at
    // 0x7FFF and 0x8000 without sharing an address, so they are not merged.
    linker.GetCodeMap()->Add({0x8000, 0xFFFF});
    linker.GetCodeMap()->Add({0x0000, 0x7FFF});
    linker.GetDataMap()->Add({0x0FFF, 0x0100});
    // Each list gets a segment name of its own, so a list stored in another's word is noticed.
    linker.GetCodeSegs()->Add({"CSEG", 0x1000, 0});
    linker.GetDataSegs()->Add({"DSEG", 0, 0});
    linker.GetXDataSegs()->Add({"XSEG", 0x20, 0x2F});
    linker.GetLinkCodeSegs()->Add({"LSEG", 0x30, 0});
    CAttr attribute;
    attribute.Name = "?STACK";
    // ZeroPageKind keeps its default here; with the presence bit set, the entry goes out with
    // pageZero 0x1 and given 0x4.
    attribute.Presence = CAttr::kZeroPageGiven;
    linker.GetAttrList()->Add(attribute);
    const FakeToolCall link = Linked();

    EXPECT_EQ(link.List("codeRanges"), (std::vector<std::string>{"0x0-0x7fff", "0x8000-0xffff"}));
    EXPECT_EQ(link.List("dataRanges"), std::vector<std::string>{"0x100-0xfff"});
    // The two indexes are the line and the entry in that line.
    EXPECT_EQ(link["codeSegList[0][0]"], "CSEG address=0x1000 bitOffset=0xffff");
    EXPECT_EQ(link["dataSegList[0][0]"], "DSEG address=0xffffffff bitOffset=0xffff");
    EXPECT_EQ(link["xdataSegList[0][0]"], "XSEG address=0x20 bitOffset=0xffff");
    EXPECT_EQ(link["linkCodeSegList[0][0]"], "LSEG address=0x30 bitOffset=0xffff");
    EXPECT_EQ(link.List("attributeList"),
              std::vector<std::string>{"?STACK alignment=0x0 inPage=0x0 placement=0x0 "
                                       "pageZero=0x1 address=0x0 given=0x4"});
}

TEST(LinkStep, OutputFormsAndTheirFiles)
{
    // The setting is a position, not the linker's code: 0, 1 and 2 become 2, 1 and 3. Position 7
    // names no form and gives code 0, yet the file still gets the .hex extension; of these rows,
    // position 0 alone gives .abs.
    const struct {
        int format;
        const char* output_format;
        const char* file;
    } kCases[] = {{0, "0x2", "demo.abs"}, {1, "0x1", "demo.hex"}, {2, "0x3", "demo.hex"},
                  {7, "0x0", "demo.hex"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.format);
        BuildFixture fixture;
        fixture.AddSource("main.c");
        fixture.project.Settings.LinkerSettings.SetAbsFormat(c.format);
        EXPECT_EQ(LinkProject(fixture.Build()), 0);
        // at() throws when no call was logged, which fails the test instead of reading past the
        // end.
        const FakeToolCall link = fixture.tools.CallsOf("warbeck").at(0);
        EXPECT_EQ(link["outputFormat"], c.output_format);
        EXPECT_EQ(link["outputFile"], fixture.InProject(c.file));
    }
}

// A first source in assembly brings its own start-up code.
TEST_F(LinkStepTest, FirstAssemblySourceLinksWithoutTheStartupObject)
{
    // The order matters: the assembly source has to be the first one for the start-up object to be
    // left out. The run-time library is still linked.
    Compiled({"start.asm", "main.c"});
    const FakeToolCall link = Linked();
    EXPECT_EQ(link.List("objectList"),
              (std::vector<std::string>{fixture.InOutput("start.obj"), fixture.InOutput("main.obj")}));
    EXPECT_EQ(link.List("libraryList")[0], "xacml.lib");
}

TEST_F(LinkStepTest, TinySmallProjectLinksItsRuntime)
{
    // Position 0 in both settings selects the tiny data and small code models, hence the letters
    // "ts" in both names.
    fixture.project.Settings.CompilerSettings.SetCodeModel(0);
    fixture.project.Settings.CompilerSettings.SetDataModel(0);
    // The test writes no start-up object there, and the record still names one in that directory.
    // The slash at the end is not doubled.
    fixture.lib_dirs = "/opt/xa/Lib/";
    Compiled({"main.c"});
    const FakeToolCall link = Linked();
    EXPECT_EQ(link.List("objectList")[0], "/opt/xa/Lib/xac0ts.obj");
    EXPECT_EQ(link.List("libraryList")[0], "xacts.lib");
}

// The names are fixed only for an Embedded C++ project linked to the absolute record form, and
// only after a successful link.
TEST(LinkStep, NameFixerRunsForEmbeddedCppRecordFormOnly)
{
    // The extension counts in either case, as "MAIN.CPP" shows. The last row would run the fixer
    // by its source and form, but its linker fails, so the step must stop first.
    const struct {
        const char* source;
        int format;
        const char* linker_script;
        bool fixed;
    } kCases[] = {
        {"main.cpp", 0, "", true},
        {"MAIN.CPP", 0, "", true},
        {"main.cpp", 1, "", false},
        {"main.cpp", 2, "", false},
        {"main.c", 0, "", false},
        {"main.cpp", 0, "warbeck 1 result 2", false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.source) + " " + std::to_string(c.format) + c.linker_script);
        BuildFixture fixture;
        fixture.AddSource(c.source);
        fixture.project.Settings.LinkerSettings.SetAbsFormat(c.format);
        fixture.tools.Script(c.linker_script);
        // The result is left unchecked because the last row fails on purpose.
        LinkProject(fixture.Build());
        const std::vector<FakeToolCall> fixer = fixture.tools.CallsOf("dravik");
        ASSERT_EQ(fixer.size(), c.fixed ? 1u : 0u);
        if (c.fixed) {
            // The arguments are laid out as for a program: an empty first entry in the place of
            // the program name, then the input, then the temporary output.
            EXPECT_EQ(fixer[0].List("argv"),
                      (std::vector<std::string>{"", fixture.InProject("demo.abs"),
                                                fixture.InProject("demo_temp.abs")}));
        }
    }
}

TEST_F(LinkStepTest, FailingLinkerCountsAndAnswersOne)
{
    Compiled({"main.c"});
    // The scripted counts are 2 errors and 3 warnings. The failing result must not add another
    // error to them, and the tool's result 2 becomes the step's answer 1.
    fixture.tools.Script("warbeck 1 counts 2 3\nwarbeck 1 result 2");
    EXPECT_EQ(LinkProject(fixture.Build()), 1);
    EXPECT_EQ(fixture.Build().GetTotals().errors, 2u);
    EXPECT_EQ(fixture.Build().GetTotals().warnings, 3u);
}

TEST(LinkStep, MissingLinkerOrEntry)
{
    {
        BuildFixture fixture;
        // Here the library itself is gone, so loading fails; in the second block it loads but
        // lacks its function, which gives a different message. Each counts as one error.
        fixture.tools.Remove("warbeck");
        EXPECT_EQ(LinkProject(fixture.Build()), 1);
        EXPECT_EQ(fixture.prompt.shown, std::vector<std::string>{"Can't find warbeck.so"});
        EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
    }
    {
        BuildFixture fixture;
        fixture.tools.WithoutEntry("warbeck");
        // Set before the link, so that the prompt can note, as it shows its message, whether this
        // library is still loaded. The expected false means the step lets go of the library before
        // it prompts.
        fixture.prompt.watched_library = fixture.tools.Library("warbeck").string();
        EXPECT_EQ(LinkProject(fixture.Build()), 1);
        EXPECT_EQ(fixture.prompt.shown,
                  std::vector<std::string>{"Can't find an imported function"});
        EXPECT_EQ(fixture.prompt.loaded, std::vector<bool>{false});
        EXPECT_EQ(fixture.Build().GetTotals().errors, 1u);
    }
}

}  // namespace
