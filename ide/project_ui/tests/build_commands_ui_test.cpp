// The Build menu and the Tools commands in the running IDE, on the stand-in tool libraries: the
// lines each operation writes, the enabling while one runs, Stop, the Tools commands without
// their library, and an edited document around a Build.
#include <QRadioButton>
#include <Qsci/qsciscintilla.h>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "compiler_property_page.h"
#include "project_properties_sheet.h"
#include "running_ide.h"
#include "sample_view.h"

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

struct BuildCommandsUiTest : testing::Test {
    BuildCommandsUiTest()
    {
        ide.new_project("demo");
        ide.prompt.shown.clear();
        source = ide.scratch.write_text("demo/main.c", "int main(void) { return 0; }\n");
        ide.app->InsertFileIntoProject(source);
    }

    Lines RunOperation(int id)
    {
        EXPECT_TRUE(ide.enabled(id)) << id;
        ide.run(id);
        ide.finish_operation();
        return ide.build_lines();
    }

    RunningIde ide;
    std::string source;
};

TEST_F(BuildCommandsUiTest, EachOperationWritesItsLines)
{
    const Lines built = {"main.c...", "Linking...", "", "demo.abs - 0 error(s), 0 warning(s).",
                         ""};
    const Lines cleaned = {"Clean project...", "",
                           "Intermediate files and output files have been deleted.", ""};
    Lines expected = {"Build project..."};
    expected.insert(expected.end(), built.begin(), built.end());
    EXPECT_EQ(RunOperation(cmd::kBuildBuild), expected);

    // Clean keeps what the Build wrote; Rebuild All starts the list anew.
    expected.insert(expected.end(), cleaned.begin(), cleaned.end());
    EXPECT_EQ(RunOperation(cmd::kBuildClean), expected);
    expected = cleaned;
    expected.insert(expected.end(), built.begin(), built.end());
    EXPECT_EQ(RunOperation(cmd::kBuildRebuildAll), expected);

    EXPECT_FALSE(ide.enabled(cmd::kBuildCompile)) << "no view is active";
    ASSERT_NE(ide.app->Documents().Open(source), nullptr);
    EXPECT_EQ(RunOperation(cmd::kBuildCompile),
              (Lines{"Compiling...", "main.c...", "", "main.obj - 0 error(s), 0 warning(s).", ""}));
}

TEST_F(BuildCommandsUiTest, AFailedBuildsLineOpensTheSourceWithTheErrorMark)
{
    ide.scratch.write_text("demo/main.c", "int a;\nint b\nint c;\n");
    ide.tools.Script("nemrath 1 message 2 123 " + source + " 2 syntax error\nnemrath 1 counts 1 0\n"
                     "nemrath 1 result 2");
    const Lines lines = RunOperation(cmd::kBuildBuild);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "ERROR(C:123):main.c(2):syntax error");
    EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 1 error(s), 0 warning(s).");
    EXPECT_TRUE(ide.tools.CallsOf("warbeck").empty());

    ide.build_list().OpenLine(2);
    ASSERT_NE(ide.frame().ActiveChildFrame(), nullptr);
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    int line = -1;
    int index = -1;
    view->getCursorPosition(&line, &index);
    EXPECT_EQ(line, 1);
    EXPECT_NE(view->markersAtLine(1) & (1u << 18), 0u);
    ide.build_list().OpenLine(0);   // "Build project..." has no target
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
}

// The error mark belongs to the build that made it: once the error is fixed, the next Build
// takes it off the line, even when it ends with 0 errors.
TEST_F(BuildCommandsUiTest, TheNextBuildTakesTheErrorMarkAway)
{
    ide.scratch.write_text("demo/main.c", "int a;\nint b\nint c;\n");
    ide.tools.Script("nemrath 1 message 2 123 " + source + " 2 syntax error\nnemrath 1 counts 1 0\n"
                     "nemrath 1 result 2");
    RunOperation(cmd::kBuildBuild);
    ide.build_list().OpenLine(2);
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    ASSERT_NE(view->markersAtLine(1) & (1u << 18), 0u);

    view->insertAt(";", 1, 5);   // the stand-in compiler fails its first call only
    const Lines lines = RunOperation(cmd::kBuildBuild);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "demo.abs - 0 error(s), 0 warning(s).");
    for (int line = 0; line < view->lines(); ++line)
        EXPECT_EQ(view->markersAtLine(line) & (1u << 18), 0u) << line;
}

// A new memory model in Project Settings: the next Build compiles the source again for it,
// rather than linking the object compiled for the old model behind the new start-up code.
TEST_F(BuildCommandsUiTest, ASettingsChangeRecompilesAtTheNextBuild)
{
    RunOperation(cmd::kBuildBuild);
    ASSERT_EQ(ide.tools.CallsOf("nemrath").size(), 1u);
    RunOperation(cmd::kBuildBuild);
    ASSERT_EQ(ide.tools.CallsOf("nemrath").size(), 1u) << "nothing changed: nothing compiled";

    ide.answers.push_back([](QDialog& dialog) {
        auto& sheet = dynamic_cast<CProjectPropertiesSheet&>(dialog);
        sheet.show();
        sheet.Tabs()->setCurrentIndex(1);
        auto* page = dynamic_cast<CCompilerPropertyPage*>(sheet.Page(1));
        page->CategoryCombo()->setCurrentIndex(CCompilerPropertyPage::kCodeGen);
        page->Category(CCompilerPropertyPage::kCodeGen)->ControlAs<QRadioButton>(2209)->click();
        sheet.accept();
        return int(QDialog::Accepted);
    });
    ide.run(cmd::kProjectSettings);
    ASSERT_EQ(ide.session().Project().Settings.CompilerSettings.GetCodeModel(), 0);
    RunOperation(cmd::kBuildBuild);
    const std::vector<FakeToolCall> compiles = ide.tools.CallsOf("nemrath");
    ASSERT_EQ(compiles.size(), 2u);
    EXPECT_NE(compiles[1]["codeModel"], compiles[0]["codeModel"]);

    // A sheet closed with OK but nothing changed compiles nothing again.
    ide.answers.push_back([](QDialog& dialog) {
        dialog.accept();
        return int(QDialog::Accepted);
    });
    ide.run(cmd::kProjectSettings);
    RunOperation(cmd::kBuildBuild);
    EXPECT_EQ(ide.tools.CallsOf("nemrath").size(), 2u);
}

// While an operation runs only Stop is enabled here; Stop ends the waiting tool, whose lines
// and the cancel line arrive while the main thread runs its events, and then every command
// comes back.
TEST_F(BuildCommandsUiTest, StopDuringAWaitingToolAndTheEnablingMeanwhile)
{
    // An editor view is active: its own project commands wait as well.
    ASSERT_NE(ide.app->Documents().Open(source), nullptr);
    ide.tools.Script("nemrath 1 wait-cancel");
    ide.run(cmd::kBuildBuild);
    ide.events_until([&] { return !ide.tools.CallsOf("nemrath").empty(); });
    const int held_back[] = {cmd::kBuildBuild, cmd::kBuildRebuildAll, cmd::kBuildClean,
                             cmd::kBuildCompile, cmd::kProjectSettings, cmd::kToolsStrip,
                             cmd::kToolsAbsToHex, cmd::kProjectAdd, cmd::kProjectRemove,
                             cmd::kFileNewProject, cmd::kFileOpenProject,
                             cmd::kFileCloseProject, cmd::kFileSaveProject,
                             kInsertFileIntoProject, kViewFileSettings};
    for (int id : held_back)
        EXPECT_FALSE(ide.enabled(id)) << id;
    EXPECT_TRUE(ide.enabled(cmd::kBuildStop));

    ide.run(cmd::kBuildStop);
    ide.events_until([&] {
        const Lines lines = ide.build_lines();
        return std::find(lines.begin(), lines.end(), "Cancelled by user...") != lines.end();
    });
    ide.finish_operation();
    for (int id : held_back)
        EXPECT_TRUE(ide.enabled(id)) << id;
    EXPECT_FALSE(ide.enabled(cmd::kBuildStop));
    EXPECT_EQ(ide.build_lines().front(), "Build project...");
}

TEST_F(BuildCommandsUiTest, ToolsCommandsReportAMissingLibraryAndAnOutputOnItsInput)
{
    const std::string abs = ide.scratch.write_text("demo/demo.abs", "abs");
    ide.tools.Remove("cindral");
    ide.answers.push_back(RunningIde::choose_file(abs));
    ide.run(cmd::kToolsStrip);
    EXPECT_EQ(ide.prompt.texts(), Lines{"Can't find Cindral.so"});
    QApplication::processEvents();
    EXPECT_EQ(ide.build_lines(), Lines{"Stripping failed!"});

    ide.answers.push_back(RunningIde::choose_file(abs));
    ide.run(cmd::kToolsAbsToHex);
    QApplication::processEvents();
    EXPECT_EQ(ide.build_lines().back(), "The file was succesfully converted.");
    EXPECT_EQ(ide.tools.CallsOf("pallory").front()["outputFile"], (ide.scratch / "demo/demo.hex").string());

    const std::string hex = ide.scratch.write_text("demo/x.hex", "keep");
    ide.answers.push_back(RunningIde::choose_file(hex));
    ide.run(cmd::kToolsAbsToHex);
    QApplication::processEvents();
    EXPECT_EQ(ide.build_lines().back(), "Convertion failed!");
    EXPECT_EQ(ide.scratch.read_text("demo/x.hex"), "keep");
    EXPECT_EQ(ide.dialogs_shown.size(), 4u);   // New Project and the three open dialogs
}

// Without saving before tools, an edited document is written for the tools and its file is
// given back afterwards: the disk holds the saved text again, the editor keeps the edit, and
// nobody is asked anything.
TEST_F(BuildCommandsUiTest, AnUnsavedEditAroundABuild)
{
    ide.app->Preferences().Options().m_bSaveBeforeTools = false;
    ASSERT_NE(ide.app->Documents().Open(source), nullptr);
    auto* view = static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    view->insertAt("/* edited */ ", 0, 0);
    ASSERT_TRUE(ide.frame().ActiveChildFrame()->Document().IsModified());

    RunOperation(cmd::kBuildBuild);
    EXPECT_EQ(ide.scratch.read_text("demo/main.c"), "int main(void) { return 0; }\n");
    EXPECT_FALSE(fs::exists(ide.scratch / "demo/main__temp.c"));
    EXPECT_TRUE(ide.frame().ActiveChildFrame()->Document().IsModified());
    EXPECT_TRUE(view->text().startsWith("/* edited */ "));
    EXPECT_TRUE(ide.prompt.shown.empty());
}

// Leaving the IDE while a tool waits: the operation is stopped and waited for before the
// windows go, and its edited document's file is given back.
TEST(BuildCommandsAtExit, AnOperationStillRunningEndsBeforeTheWindows)
{
    auto ide = std::make_unique<RunningIde>();
    ide->new_project("demo");
    const std::string source = ide->scratch.write_text("demo/main.c", "int a;\n");
    ide->app->InsertFileIntoProject(source);
    ide->app->Preferences().Options().m_bSaveBeforeTools = false;
    ASSERT_NE(ide->app->Documents().Open(source), nullptr);
    static_cast<CSampleView*>(ide->frame().ActiveChildFrame()->Pane(0, 0))->insertAt("int b;\n", 0, 0);
    ide->tools.Script("nemrath 1 wait-cancel");
    ide->run(cmd::kBuildBuild);
    ide->events_until([&] { return !ide->tools.CallsOf("nemrath").empty(); });
    const fs::path file = source;
    const fs::path folder = ide->scratch.path();
    ide->app.reset();
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "int a;\n");
    EXPECT_FALSE(fs::exists(folder / "demo/main__temp.c"));
}

}  // namespace
