// The build commands with the real tool libraries of the build and the run-time library's
// folder as Lib directory: projects built as a user builds them in the IDE, and the programs
// they make run on the test simulator.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <deque>
#include <memory>

#include "build_commands.h"
#include "command_fixture.h"
#include "object_record.h"
#include "simulator.h"
#include "tool_loader.h"

namespace {

using Texts = std::vector<std::string>;

const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kRuntimeLib = XA_RUNTIME_LIB_DIR;
const std::filesystem::path kExamples = XA_EXAMPLES_DIR;

std::string read_text(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// What the program of the Intel hex file `path` writes to the test output SFR.
std::string run_on_simulator(const std::string& path)
{
    xasim::Simulator sim;
    sim.load_hex_file(path);
    sim.reset();
    sim.run(1'000'000);
    return sim.output();
}

bool has_record_of_type(const std::string& path, uint8_t type)
{
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                          std::fclose);
    if (!file)
        return false;
    ObjectRecord record;
    while (read_record(file.get(), record) == RecordStatus::Ok)
        if (record.type == type)
            return true;
    return false;
}

// The librarian's list file of `library`.
std::string library_listing(const std::string& library, const std::string& list_file)
{
    LibFileSetStruct record{};
    record.libraryFile = library.c_str();
    record.listFile = list_file.c_str();
    record.command = LIB_LIST;
    record.listFlags = 1;
    unsigned errors = 0;
    unsigned warnings = 0;
    call_tool_in<LibEntry>(kBin, tool_bindings::kLibrarian, [](const std::string&) {}, record,
                           &errors, &warnings);
    return read_text(list_file);
}

class BuildCommandsEndToEnd : public ::testing::Test {
protected:
    BuildCommandsEndToEnd() { f.preparation.lib_dirs = kRuntimeLib.string(); }

    BuildCommands& Commands() { return *f.commands; }
    CPrjInfo& Project() { return f.session.Project(); }

    // Builds with the Build command and answers the Build list.
    Texts Build()
    {
        Commands().OnBuildBuild();
        f.RunToEnd();
        return f.window.Texts();
    }

    CommandsFixture f{kBin};
};

TEST_F(BuildCommandsEndToEnd, TheExampleModulesBuildIntoAnAbsoluteFileThatRunsAfterAbsToHex)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const char* name : {"startup.asm", "main.asm", "console.asm", "ports.inc"})
        files.emplace_back(name, read_text(kExamples / "hello" / name));
    f.Add(files);
    Project().Settings.LinkerSettings.SetAbsFormat(0);

    const Texts lines = Build();
    EXPECT_EQ(lines, (Texts{"Build project...", "startup.asm...", "main.asm...", "console.asm...",
                            "Linking...", "", "demo.abs - 0 error(s), 0 warning(s).", ""}));
    EXPECT_TRUE(std::filesystem::exists(f.InProject("demo.abs")));
    EXPECT_TRUE(std::filesystem::exists(f.InProject("demo.map")));

    Commands().OnToolsAbsToHex(f.InProject("demo.abs"));
    EXPECT_EQ(f.window.Texts().back(), "The file was succesfully converted.");
    EXPECT_EQ(run_on_simulator(f.InProject("demo.hex")),
              "Hello from the XA!\nSum of the table: 0D11\n");
}

// A C program as the C acceptance programs print: through the test output SFR.
const char* const kMainC =
    "sfr char CONOUT _at_ 0x7FF;\n"
    "extern int counter;\n"
    "void bump(void);\n"
    "void newline(void);\n"
    "int main(void)\n"
    "{\n"
    "    bump();\n"
    "    bump();\n"
    "    bump();\n"
    "    CONOUT = '0' + counter;\n"
    "    newline();\n"
    "    return 0;\n"
    "}\n";
const char* const kUtilC =
    "int counter;\n"
    "void bump(void)\n"
    "{\n"
    "    counter = counter + 1;\n"
    "}\n";
// The syntax error stands on line 4.
const char* const kBrokenUtilC =
    "int counter;\n"
    "void bump(void)\n"
    "{\n"
    "    counter = counter + ;\n"
    "}\n";
const char* const kNewlineAsm =
    "CONOUT  SFR     7FFH\n"
    "        PUBLIC  _newline\n"
    "        TEXTSEG\n"
    "_newline:\n"
    "        MOV     R4L, #10\n"
    "        MOV.B   CONOUT, R4L\n"
    "        RET\n"
    "        ENDS\n"
    "        END\n";

const Texts kFullBuild = {"Build project...", "main.c...", "util.c...", "newline.asm...",
                          "Linking...", "", "demo.hex - 0 error(s), 0 warning(s).", ""};

class CProject : public BuildCommandsEndToEnd {
protected:
    CProject()
    {
        f.Add({{"main.c", kMainC}, {"util.c", kUtilC}, {"newline.asm", kNewlineAsm}});
        Project().Settings.LinkerSettings.SetAbsFormat(1);
    }
};

TEST_F(CProject, RunsOnTheSimulator)
{
    ASSERT_EQ(Build(), kFullBuild);
    EXPECT_EQ(run_on_simulator(f.InProject("demo.hex")), "3\n");
}

TEST_F(CProject, BuildsWhatChangedListsErrorsRebuildsAndArchives)
{
    ASSERT_EQ(Build(), kFullBuild);

    // Nothing changed: nothing is compiled, the objects are linked again.
    EXPECT_EQ(Build(), (Texts{"Build project...", "Linking...", "",
                              "demo.hex - 0 error(s), 0 warning(s).", ""}));

    // A changed source alone is compiled again.
    f.Write("util.c", std::string(kUtilC) + "\n");
    std::filesystem::last_write_time(f.InProject("util.c"),
                                     std::filesystem::file_time_type::clock::now() +
                                         std::chrono::seconds(5));
    EXPECT_EQ(Build(), (Texts{"Build project...", "util.c...", "Linking...", "",
                              "demo.hex - 0 error(s), 0 warning(s).", ""}));

    // A syntax error is listed with its place and ends the build before the link.
    f.Write("util.c", kBrokenUtilC);
    const Texts broken = Build();
    EXPECT_EQ(std::count(broken.begin(), broken.end(), "Linking..."), 0);
    const std::vector<OutputLine> lines = f.window.BuildLines();
    const auto error = std::find_if(lines.begin(), lines.end(), [](const OutputLine& line) {
        return line.Text.rfind("ERROR(C:", 0) == 0;
    });
    ASSERT_NE(error, lines.end());
    EXPECT_NE(error->Text.find("):util.c(4):"), std::string::npos) << error->Text;
    EXPECT_EQ(error->File, f.InProject("util.c"));
    EXPECT_EQ(error->Line, 4);

    // Rebuild All starts from Clean and compiles every source.
    f.Write("util.c", kUtilC);
    Commands().OnBuildRebuildAll();
    f.RunToEnd();
    Texts rebuilt = {"Clean project...", "", "Intermediate files and output files have been deleted.",
                     ""};
    rebuilt.insert(rebuilt.end(), kFullBuild.begin() + 1, kFullBuild.end());
    EXPECT_EQ(f.window.Texts(), rebuilt);

    // Run Librarian: the library names the modules; the objects keep their debug records.
    Project().Settings.MakeSettings.SetAfterCompile(2);
    const Texts archived = Build();
    EXPECT_EQ(archived.back(), "");
    EXPECT_EQ(archived[archived.size() - 2], "demo.lib - 0 error(s), 0 warning(s).");
    const std::string listing =
        library_listing(f.InProject("demo.lib"), f.InProject("CObject/demo.lst"));
    for (const char* module : {"\nmain\n", "\nutil\n", "\nnewline\n"})
        EXPECT_NE(listing.find(module), std::string::npos) << module << " in\n" << listing;
    for (const char* object : {"CObject/main.obj", "CObject/util.obj"})
        EXPECT_TRUE(has_record_of_type(f.InProject(object), 0x12)) << object;
}

}  // namespace
