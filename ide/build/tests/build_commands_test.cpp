// The build and tools commands on stand-in tools: what each command prepares, writes and
// starts, the completion that undoes the preparation on the main thread, the commands refused
// while an operation runs or stops, and Strip and Abs to Hex on the chosen file.
#include "build_commands.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "command_fixture.h"
#include "fake_tool_folder.h"

namespace {

using Texts = std::vector<std::string>;

const Texts kBuildPreparation = {"stop watcher", "copies"};
// Recorded once an operation has ended, after a stop as well as after success. A preparation
// refused part-way does not lead to this list.
const Texts kCompletion = {"restore", "delete", "start watcher"};

Texts joined(Texts first, const Texts& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Texts last_lines(const Texts& lines, std::size_t count)
{
    // Clamping to the list's size keeps the start iterator inside the list: asked for 2 lines of a
    // list of 1, this returns that 1 line, so a short Build list fails the comparison instead of
    // being read before its beginning.
    return Texts(lines.end() - static_cast<std::ptrdiff_t>(std::min(count, lines.size())),
                 lines.end());
}

std::string read_text(const std::string& path)
{
    // Binary mode keeps the bytes as written, so two readings can be compared exactly. A file that
    // cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class BuildCommandsTest : public ::testing::Test {
protected:
    BuildCommands& Commands() { return *f.commands; }

    // Waits until the stand-in `tool` has begun its first call: a state the worker reaches
    // by itself.
    void WaitForCall(const char* tool)
    {
        // There is no time limit here: call this only after a command has started an operation
        // that reaches the tool, or the test never ends.
        while (tools.CallsOf(tool).empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // The order of these members matters: the tool folder lies in this scratch folder and the
    // fixture takes the tool folder's path, so each must be built before the next and destroyed
    // after it.
    ScratchDir tool_scratch;
    FakeToolFolder tools{tool_scratch.path() / "tools"};
    CommandsFixture f{tools.Path()};
};

TEST_F(BuildCommandsTest, AnEmptyProjectHasNothingToCompile)
{
    Commands().OnBuildBuild();
    Commands().OnBuildRebuildAll();
    // Two equal texts, one from each command; neither command goes on to the preparation.
    EXPECT_EQ(f.PromptTexts(), Texts(2, "No files to be compiled!"));
    EXPECT_TRUE(f.preparation.calls.empty());
    EXPECT_TRUE(f.window.Texts().empty());
    EXPECT_FALSE(Commands().IsOperationRunning());
    EXPECT_TRUE(tools.Calls().empty());
}

TEST_F(BuildCommandsTest, BuildSavesPreparesStartsAndUndoesThePreparationOnTheMainThread)
{
    f.Add({{"main.c", "int main;\n"}, {"util.c", "int util;\n"}});
    // With format 1 the summary below names demo.hex, where the tests that leave the format alone
    // end with demo.abs.
    f.session.Project().Settings.LinkerSettings.SetAbsFormat(1);
    f.preparation.saves_before_tools = true;
    ASSERT_TRUE(f.session.IsModified());

    Commands().OnBuildBuild();
    // This holds however quickly the worker finishes, because the completion that ends the
    // operation has to run on the main thread, and that happens in RunToEnd.
    EXPECT_TRUE(Commands().IsOperationRunning());
    f.RunToEnd();

    // One list covers all phases, so it also checks their order: the save comes before the watcher
    // is stopped, and the watcher starts again only after the restoring and deleting.
    EXPECT_EQ(f.preparation.calls, joined({"save all"}, joined(kBuildPreparation, kCompletion)));
    EXPECT_FALSE(f.session.IsModified()) << "Build saves the project file";
    EXPECT_EQ(f.window.open_project, &f.session.Project());
    EXPECT_EQ(f.window.Texts(), (Texts{"Build project...", "main.c...", "util.c...", "Linking...",
                                       "", "demo.hex - 0 error(s), 0 warning(s).", ""}));
    EXPECT_EQ(tools.CallsOf("warbeck").size(), 1u);
}

// Another IDE on the same project saved its settings since this one read the file: this
// one's Build asks before its save goes over them, and builds either way.
TEST_F(BuildCommandsTest, BuildDoesNotSaveOverAProjectFileAnotherIdeSavedUnasked)
{
    f.Add({{"main.c", "int main;\n"}});
    // Puts demo.prx on disk for the second session to open, and gives this session a saved state
    // that the other's save then replaces.
    ASSERT_TRUE(f.session.SaveProject());
    const std::string project = f.InProject("demo.prx");
    ScriptedPrompt other_user;
    FakeHost other_host(other_user);
    ProjectSession other(ProjectDefaults{"", "", {}}, other_user, other_host);
    other_user.answers = {PromptAnswer::Yes};   // open it although this IDE holds it
    ASSERT_TRUE(other.OpenProject(project));
    // A changed setting makes the other session's text differ from this one's, which the
    // comparison of file texts below relies on.
    other.Project().Settings.CompilerSettings.SetMaxErrors(42);
    ASSERT_TRUE(other.SaveProject());
    const std::string others = read_text(project);
    f.preparation.saves_before_tools = true;

    // The No pass has to come first: it leaves the other session's file in place, so the next
    // Build asks again. After Yes the file is this session's own and nothing would be left to ask.
    for (PromptAnswer answer : {PromptAnswer::No, PromptAnswer::Yes}) {
        SCOPED_TRACE(answer == PromptAnswer::Yes ? "overwritten" : "kept");
        f.prompt.shown.clear();
        f.prompt.answers = {answer};
        Commands().OnBuildBuild();
        f.RunToEnd();
        EXPECT_EQ(f.PromptTexts(), Texts{project + " has been changed by another application!\n"
                                                   "Saving overwrites the changes made there. "
                                                   "Do you want to save it?"});
        // Both sides are truth values: after No the file must still equal the other session's
        // text, after Yes it must differ from it.
        EXPECT_EQ(read_text(project) == others, answer == PromptAnswer::No);
        EXPECT_EQ(last_lines(f.window.Texts(), 2),
                  (Texts{"demo.abs - 0 error(s), 0 warning(s).", ""}));
    }
    f.prompt.shown.clear();
    Commands().OnBuildBuild();   // the file now holds what this IDE wrote
    f.RunToEnd();
    EXPECT_TRUE(f.PromptTexts().empty());
}

TEST_F(BuildCommandsTest, RebuildAllStartsFromCleanWithoutSavingTheProject)
{
    f.Add({{"main.c", "int main;\n"}});
    f.Write("CObject/stale.obj", "old");
    f.window.AddLine({"earlier", {}, 0});

    Commands().OnBuildRebuildAll();
    f.RunToEnd();

    EXPECT_EQ(f.preparation.calls, joined(kBuildPreparation, kCompletion));
    // The source added above is still unsaved in the project file, unlike after Build.
    EXPECT_TRUE(f.session.IsModified());
    const Texts lines = f.window.Texts();
    // Ends the test when the list is too short, since begin() + 4 below needs four lines.
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(Texts(lines.begin(), lines.begin() + 4),
              (Texts{"Clean project...", "", "Intermediate files and output files have been deleted.",
                     ""}))
        << "the Build list was emptied first";
    EXPECT_EQ(last_lines(lines, 2), (Texts{"demo.abs - 0 error(s), 0 warning(s).", ""}));
}

TEST_F(BuildCommandsTest, ARefusedPreparationStartsNothing)
{
    // A cancelled save ends the command before the watcher is touched. A failed copy comes after
    // the watcher was stopped, so the watcher is started again, but neither "restore" nor "delete"
    // is expected.
    const struct {
        const char* name;
        bool save_all_answer;
        bool copies_answer;
        Texts calls;
    } cases[] = {
        {"saving cancelled", false, true, {"save all"}},
        {"a copy failed", true, false, {"save all", "stop watcher", "copies", "start watcher"}},
    };
    f.Add({{"main.c", "int main;\n"}});
    // Compile works on the active document, so without this it would start nothing for another
    // reason than the refused preparation.
    f.window.active_document = f.InProject("main.c");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto command : {&BuildCommands::OnBuildBuild, &BuildCommands::OnBuildRebuildAll,
                             &BuildCommands::OnBuildCompile}) {
            // The recorded calls pile up from one command to the next; each of the six runs is
            // compared with its own list.
            f.preparation.calls.clear();
            f.preparation.saves_before_tools = true;
            f.preparation.save_all_answer = c.save_all_answer;
            f.preparation.copies_answer = c.copies_answer;
            (Commands().*command)();
            EXPECT_EQ(f.preparation.calls, c.calls);
            EXPECT_FALSE(Commands().IsOperationRunning());
        }
    }
    EXPECT_TRUE(f.window.Texts().empty());
    EXPECT_TRUE(tools.Calls().empty());
}

TEST_F(BuildCommandsTest, CleanAppendsItsLinesAndStopsTheWatcherWhileItRuns)
{
    f.Add({{"main.c", "int main;\n"}});
    f.Write("CObject/main.obj", "object");
    // This line must survive, as Clean adds to the Build list where Rebuild All empties it first.
    f.window.AddLine({"earlier", {}, 0});

    Commands().OnBuildClean();
    f.RunToEnd();

    EXPECT_EQ(f.window.Texts(),
              (Texts{"earlier", "Clean project...", "",
                     "Intermediate files and output files have been deleted.", ""}));
    // No "copies" here, yet the completion still goes through all three of its steps.
    EXPECT_EQ(f.preparation.calls, joined({"stop watcher"}, kCompletion));
    EXPECT_FALSE(std::filesystem::exists(f.InProject("CObject/main.obj")));
}

TEST_F(BuildCommandsTest, CompileMatchesTheActiveDocumentWithAProjectSourceByName)
{
    f.Add({{"src/util.c", "int util;\n"}, {"boot.asm", "nop\n"}});
    f.session.Project().AppendFile(CFileInfo("inc/a.h", f.session.Project().GetDirs()));
    f.Write("inc/a.h", "int a;\n");
    // The document's folder and letter case do not count: /x/UTIL.C finds src/util.c. A file with
    // no match is passed over silently, while a header that is in the list brings a prompt.
    const struct {
        const char* name;
        std::string document;
        Texts prompts;
        Texts first_lines;
        const char* compiled_tool;
    } cases[] = {
        {"a file outside the project", f.scratch.path().string() + "/other/x.c", {}, {}, nullptr},
        {"a header in the file list", f.InProject("inc/a.h"),
         {"Cannot compile the file '" + f.InProject("inc/a.h") + "'!"}, {}, nullptr},
        {"a name in another directory, in other case", f.scratch.path().string() + "/x/UTIL.C",
         {}, {"Compiling...", "src/util.c..."}, "nemrath"},
        {"an assembly source", f.InProject("boot.asm"), {}, {"Assembling...", "boot.asm..."},
         "quissel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.prompt.shown.clear();
        f.window.ClearBuildOutput();
        // The tool folder keeps the calls of earlier cases, so this count is also the index of the
        // first call this case makes.
        const std::size_t calls_before = tools.Calls().size();
        f.window.active_document = c.document;

        Commands().OnBuildCompile();
        f.RunToEnd();

        EXPECT_EQ(f.PromptTexts(), c.prompts);
        const Texts lines = f.window.Texts();
        // Only the leading lines are compared, clamped to what is there. Where no lines are
        // expected this compares two empty lists, so the emptiness of the output is checked
        // separately below.
        EXPECT_EQ(Texts(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(
                                                            lines.size(), c.first_lines.size()))),
                  c.first_lines);
        const std::vector<FakeToolCall> calls = tools.Calls();
        if (!c.compiled_tool) {
            EXPECT_EQ(calls.size(), calls_before);
            EXPECT_TRUE(lines.empty());
        } else {
            ASSERT_GT(calls.size(), calls_before);
            // When brantle is this case's first call, the tool that follows it is the one
            // compared.
            EXPECT_EQ(calls[calls_before].tool == "brantle" ? calls[calls_before + 1].tool
                                                            : calls[calls_before].tool,
                      c.compiled_tool);
        }
    }
}

TEST_F(BuildCommandsTest, CompileFileTakesTheSessionsRecordAtThePositionAndNoOther)
{
    f.Add({{"a.c", "int a;\n"}, {"b.c", "int b;\n"}});
    Commands().CompileFile(f.InProject("b.c"), 0);    // position 0 holds a.c
    Commands().CompileFile(f.InProject("b.c"), 2);    // no such position
    Commands().CompileFile(f.InProject("b.c"), -1);   // not in the project
    // None of the three calls above got as far as the preparation: the path and the position must
    // both point at the same record.
    EXPECT_FALSE(Commands().IsOperationRunning());
    EXPECT_TRUE(f.preparation.calls.empty());
    EXPECT_TRUE(tools.Calls().empty());

    // The lookup goes by file name alone, ignoring folder and case, so it finds b.c at position 1.
    // CompileFile above is stricter about what it accepts.
    EXPECT_EQ(Commands().FindProjectFileIndex("/elsewhere/B.C"), 1);
    Commands().CompileFile(f.InProject("b.c"), 1);
    f.RunToEnd();
    EXPECT_EQ(last_lines(f.window.Texts(), 2), (Texts{"b.obj - 0 error(s), 0 warning(s).", ""}));
}

TEST_F(BuildCommandsTest, StripReportsTheStrippersAnswerAfterTheLinesThere)
{
    // A result of 1 still counts as stripped and 2 as failed. The case that removes the library
    // stands last because the loop does not put it back.
    const struct {
        const char* name;
        std::string script;
        bool removed;
        Texts prompts;
        const char* line;
    } cases[] = {
        {"stripped", "", false, {}, "Debug information has been stripped."},
        {"warnings", "cindral * result 1\n", false, {}, "Debug information has been stripped."},
        {"failed", "cindral * result 2\n", false, {}, "Stripping failed!"},
        {"no library", "", true, {"Can't find Cindral.so"}, "Stripping failed!"},
    };
    const std::string file = f.InProject("x.abs");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        f.Write("x.abs", "absolute\n");
        // Clears the previous case's script, so that a result set there cannot reach this case.
        std::filesystem::remove(tools.Path() / "script.txt");
        tools.Script(c.script);
        if (c.removed)
            tools.Remove("cindral");
        f.prompt.shown.clear();
        f.window.ClearBuildOutput();
        f.window.AddLine({"earlier", {}, 0});

        // Strip has finished when the call returns: its line is checked without a RunToEnd, unlike
        // the build commands.
        Commands().OnToolsStrip(file);

        EXPECT_EQ(f.PromptTexts(), c.prompts);
        EXPECT_EQ(f.window.Texts(), (Texts{"earlier", c.line}));
    }
    const std::vector<FakeToolCall> calls = tools.CallsOf("cindral");
    ASSERT_FALSE(calls.empty());
    // Input and output are the same path: the file is stripped in place.
    EXPECT_EQ(calls[0]["inputFile"], file);
    EXPECT_EQ(calls[0]["outputFile"], file);
    EXPECT_EQ(read_text(file), "absolute\n") << "the missing stripper touched nothing";
}

TEST_F(BuildCommandsTest, AbsToHexWritesBesideTheChosenFileAndNeverOverTheChosenFile)
{
    // The output name is the chosen one with its extension replaced by .hex. In d.v1/x the dot
    // belongs to the folder, so the result is d.v1/x.hex. For x.hex the output would be the chosen
    // file itself, so the converter is not called.
    const struct {
        const char* name;
        std::string chosen;
        std::string script;
        bool removed;
        std::string hex;   // the converter's output; empty: not called
        Texts prompts;
        const char* line;
    } cases[] = {
        {"an absolute file", "demo.abs", "", false, "demo.hex", {},
         "The file was succesfully converted."},
        {"a short extension", "d.v1/x.a", "", false, "d.v1/x.hex", {},
         "The file was succesfully converted."},
        {"no extension, a dot in the folder", "d.v1/x", "", false, "d.v1/x.hex", {},
         "The file was succesfully converted."},
        {"a chosen hex file", "x.hex", "", false, "", {}, "Convertion failed!"},
        {"a failing converter", "demo.abs", "pallory * result 2\n", false, "demo.hex", {},
         "Convertion failed!"},
        {"no library", "demo.abs", "", true, "", {"Can't find Pallory.so"},
         "Convertion failed!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Known text, written anew for each case, lets the check after the command show that the
        // chosen file was left as it was.
        f.Write(c.chosen, "chosen\n");
        std::filesystem::remove(tools.Path() / "script.txt");
        tools.Script(c.script);
        if (c.removed)
            tools.Remove("pallory");
        f.prompt.shown.clear();
        f.window.ClearBuildOutput();
        const std::size_t calls_before = tools.CallsOf("pallory").size();

        Commands().OnToolsAbsToHex(f.InProject(c.chosen));

        EXPECT_EQ(f.PromptTexts(), c.prompts);
        EXPECT_EQ(f.window.Texts(), Texts{c.line});
        EXPECT_EQ(read_text(f.InProject(c.chosen)), "chosen\n");
        const std::vector<FakeToolCall> calls = tools.CallsOf("pallory");
        if (c.hex.empty()) {
            EXPECT_EQ(calls.size(), calls_before);
        } else {
            // Exactly one new call, even when the converter fails. The assertion also guards the
            // use of back() below.
            ASSERT_EQ(calls.size(), calls_before + 1);
            EXPECT_EQ(calls.back()["inputFile"], f.InProject(c.chosen));
            EXPECT_EQ(calls.back()["outputFile"], f.InProject(c.hex));
        }
    }
}

// Which commands are enabled: Compile, Build, Rebuild All, Clean, Stop, Project Settings,
// Strip, Abs to Hex and the commands that change the project.
using Enabled = std::array<bool, 9>;

// The order must match the columns of the tables in the test below. All nine values are bool, so a
// swapped pair would still compile.
Enabled enabled(const BuildCommands& commands)
{
    return {commands.IsBuildCompileEnabled(),    commands.IsBuildBuildEnabled(),
            commands.IsBuildRebuildAllEnabled(), commands.IsBuildCleanEnabled(),
            commands.IsBuildStopEnabled(),       commands.IsProjectSettingsEnabled(),
            commands.IsToolsStripEnabled(),      commands.IsToolsAbsToHexEnabled(),
            commands.IsProjectChangeEnabled()};
}

TEST_F(BuildCommandsTest, WhileAnOperationRunsOrStopsStopAloneIsEnabled)
{
    constexpr bool o = false;
    constexpr bool X = true;
    //                             Comp Bld Reb Cln Stop Set Strp Hex Chg
    const Enabled no_project      {o,   o,  o,  o,  o,   o,  X,   X,  X};
    // Compile follows the open document, even without a project; the other build commands need a
    // project.
    const Enabled no_project_view {X,   o,  o,  o,  o,   o,  X,   X,  X};
    const Enabled project         {o,   X,  X,  X,  o,   X,  X,   X,  X};
    const Enabled project_view    {X,   X,  X,  X,  o,   X,  X,   X,  X};
    const Enabled busy            {o,   o,  o,  o,  X,   o,  o,   o,  o};

    f.Add({{"main.c", "int main;\n"}});
    // Closing and reopening below need the project on disk.
    ASSERT_TRUE(f.session.SaveProject());
    ASSERT_TRUE(f.session.CloseProject());
    EXPECT_EQ(enabled(Commands()), no_project);
    f.window.active_document = "/p/x.c";
    EXPECT_EQ(enabled(Commands()), no_project_view);

    ASSERT_TRUE(f.session.OpenProject(f.InProject("demo.prx")));
    f.window.active_document.reset();
    EXPECT_EQ(enabled(Commands()), project);
    f.window.active_document = f.InProject("main.c");
    EXPECT_EQ(enabled(Commands()), project_view);

    // Makes the compiler's first call wait until it is cancelled, which keeps the operation
    // running during the checks below. The script has to be there before Build starts.
    tools.Script("nemrath 1 wait-cancel\n");
    Commands().OnBuildBuild();
    ASSERT_TRUE(Commands().IsOperationRunning());
    WaitForCall("nemrath");
    EXPECT_EQ(enabled(Commands()), busy) << "running";

    // Commands chosen all the same (an accelerator) do nothing.
    const std::size_t lines = f.window.Texts().size();
    const Texts calls = f.preparation.calls;
    Commands().OnBuildBuild();
    Commands().OnBuildClean();
    Commands().OnBuildCompile();
    Commands().OnToolsStrip(f.InProject("main.c"));
    Commands().OnToolsAbsToHex(f.InProject("main.c"));
    // Cleared so that a settings change getting through would show: the same call after the
    // operation has ended sets the flag again.
    f.session.SetModified(false);
    Commands().OnProjectSettingsAccepted();
    EXPECT_FALSE(f.session.IsModified());
    EXPECT_EQ(f.window.Texts().size(), lines);
    EXPECT_EQ(f.preparation.calls, calls);
    EXPECT_TRUE(tools.CallsOf("cindral").empty());
    EXPECT_TRUE(tools.CallsOf("pallory").empty());

    Commands().OnBuildStop();
    // The stopped compiler ends its call at once, but until its completion has run on the
    // main thread the operation counts as stopping.
    EXPECT_EQ(enabled(Commands()), busy) << "stopping";
    f.RunToEnd();
    EXPECT_EQ(enabled(Commands()), project_view);
    EXPECT_EQ(last_lines(f.window.Texts(), 2), (Texts{"Cancelled by user...", ""}));
    EXPECT_EQ(last_lines(f.preparation.calls, 3), kCompletion);
    // The linker is not started after a stop, though the completion has run in full.
    EXPECT_TRUE(tools.CallsOf("warbeck").empty());

    Commands().OnProjectSettingsAccepted();
    EXPECT_TRUE(f.session.IsModified());
}

}  // namespace
