// The editor in the running IDE: the documents the application opens, the project the
// application's session holds, the watcher the application owns.
#include "app_editor_host.h"

#include <Qsci/qsciscintilla.h>
#include <QFileDialog>
#include <QMdiArea>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "editor_template.h"
#include "event_wait.h"
#include "project_session.h"
#include "sample_view.h"
#include "scratch_dir.h"
#include "shell_test_app.h"

namespace {

namespace fs = std::filesystem;
using Sci = QsciScintillaBase;

struct EditorInIde : testing::Test {
    EditorInIde()
    {
        editor_host.Attach(*ide.app);
        ide.app->SetDocumentTemplate(editor_template(editor_host));
    }

    CSampleView& Open(const std::string& path)
    {
        EXPECT_NE(ide.app->Documents().Open(path), nullptr);
        return *static_cast<CSampleView*>(ide.frame().ActiveChildFrame()->Pane(0, 0));
    }

    // A project "demo" in the scratch folder, written by a session of its own.
    std::string MakeProject()
    {
        ScriptedPrompt maker_prompt;
        FakeHost maker_host(maker_prompt);
        ProjectSession maker({"/x/Include", "/x/Lib", {}}, maker_prompt, maker_host);
        maker_host.new_project = NewProjectChoice{"demo", dir.path().string()};
        maker.OnNewProject();
        return (dir / "demo" / "demo.prx").string();
    }

    ScratchDir dir;
    MemoryProfile profile;
    AppEditorHost editor_host;   // outlives the application's documents
    StartedIde ide{profile};
};

// Guards the inserted file that Remove could not find: the insert now goes through the
// session's own add, which stores the path relative to the project with its position.
TEST_F(EditorInIde, InsertFileIntoProjectStoresTheFileAsAddDoes)
{
    ASSERT_TRUE(ide.app->Session().OpenProject(MakeProject()));
    const std::string source = dir.write_text("demo/src/Util.c", "int u;\n");
    const std::string include = dir.write_text("demo/regs.INC", "r0 equ 0\n");
    const fs::path working_dir = fs::current_path();

    Open(source).Commands()->Execute(kInsertFileIntoProject);
    Open(include).Commands()->Execute(kInsertFileIntoProject);
    const CPrjInfo& project = ide.app->Session().Project();
    ASSERT_EQ(project.Files.size(), 1u);
    EXPECT_EQ(project.Files[0].GetSourceFile(), "src/Util.c");
    EXPECT_EQ(project.Files[0].GetIndex(), 0);
    EXPECT_EQ(project.Headers, std::vector<std::string>{"regs.INC"});
    EXPECT_TRUE(ide.app->Session().IsModified());
    EXPECT_EQ(fs::current_path(), working_dir);

    ide.app->Session().RemoveFile("src/Util.c");
    EXPECT_TRUE(ide.app->Session().Project().Files.empty());
    EXPECT_TRUE(ide.app->Session().GetTree().GroupItems(FileGroup::Source).empty());
}

TEST_F(EditorInIde, ClosingTheLastWindowEndsTheWatchersCount)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    const std::string folder = dir.path().string() + "/";
    Open(path);
    ide.frame().Router().Execute(cmd::kWindowNew);
    EXPECT_EQ(ide.app->m_fileWatcher.GetDirectoryUses(folder), 1u);
    auto* document = dynamic_cast<ShellDocument*>(ide.app->Documents().GetDocuments().front());
    ASSERT_NE(document, nullptr);
    for (CChildFrame* frame : ide.app->Documents().FramesOf(*document))
        frame->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ide.app->Documents().GetDocuments().empty());
    EXPECT_EQ(ide.app->m_fileWatcher.GetDirectoryUses(folder), 0u);
}

// Guards the edit lost on close: after the tools' save, undo back to that save point still
// leaves the document modified, so closing asks.
TEST_F(EditorInIde, AToolRunSaveThenUndoStillAsksOnClose)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    CSampleView& view = Open(path);
    view.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "/* A */");
    ide.app->Preferences().Options().m_bSaveBeforeTools = false;
    TempCopies& copies = ide.app->TemporaryCopies();
    ASSERT_TRUE(copies.SaveDocumentsForTools(ide.app->Documents(), ide.app->Preferences().Options(),
                                             ide.app->Prompt()));
    ASSERT_TRUE(copies.RestoreFromTempCopies(ide.app->Documents(), ide.app->Prompt()));
    ASSERT_TRUE(copies.DeleteTempCopies());
    view.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "B");
    view.SendScintilla(Sci::SCI_UNDO);

    ide.prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(ide.frame().ActiveChildFrame()->close());
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"Save changes to " + path + "?"});
    EXPECT_EQ(dir.read_text("main.c"), "int a;\n");
}

// A file deleted or renamed outside while the editor shows it: the window stays with its
// text, which now counts as unsaved, so closing asks and Yes writes the file again. With its
// folder moved away too, the save cannot write it, and the window stays open.
TEST_F(EditorInIde, AFileGoneFromDiskKeepsItsWindowAndAsksOnClose)
{
    const struct {
        const char* name;
        std::function<void(const fs::path& file)> take_away;
        bool written_back;
    } kCases[] = {
        {"deleted", [](const fs::path& file) { fs::remove(file); }, true},
        {"renamed", [](const fs::path& file) { fs::rename(file, file.string() + ".old"); }, true},
        {"its folder renamed",
         [](const fs::path& file) {
             fs::rename(file.parent_path(), file.parent_path().string() + "-moved");
         },
         false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchDir scratch;
        const std::string path = scratch.write_text("src/main.c", "int a;\n");
        CSampleView& view = Open(path);
        view.SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "/* mine */ ");
        view.SendScintilla(Sci::SCI_UNDO);   // nothing unsaved: closing would ask nothing
        ASSERT_FALSE(view.Document().IsModified());
        ASSERT_TRUE(deliver_events_until([&] { return ide.app->m_fileWatcher.IsWatching(); }));
        ide.prompt.shown.clear();

        c.take_away(path);
        ASSERT_TRUE(deliver_events_until([&] { return !ide.prompt.shown.empty(); }));
        EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{
            path + " was not found. The editor keeps its text as unsaved changes."});
        EXPECT_TRUE(view.Document().IsModified());
        CChildFrame* window = ide.frame().ActiveChildFrame();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(&window->Document(), &view.Document());

        ide.prompt.shown.clear();
        ide.prompt.answers = {PromptAnswer::Yes};
        EXPECT_EQ(window->close(), c.written_back);
        ASSERT_FALSE(ide.prompt.shown.empty());
        EXPECT_EQ(ide.prompt.shown[0].text, "Save changes to " + path + "?");
        EXPECT_EQ(scratch.read_text("src/main.c"), c.written_back ? "int a;\n" : "");
        ide.app->Documents().CloseAllNow();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Save As onto a file open in another window: a file keeps one document. The other window,
// with changes, closes only when the user agrees to lose them; without changes it closes at
// once; either way the file holds what Save As wrote and one window shows it.
TEST_F(EditorInIde, SaveAsOntoAFileOpenElsewhereLeavesOneDocumentOfIt)
{
    const std::string first = dir.write_text("first.c", "int first;\n");
    const std::string second = dir.write_text("second.c", "int second;\n");
    ide.app->SetDialogExec([&second](QDialog& dialog) {
        dynamic_cast<QFileDialog&>(dialog).selectFile(QString::fromStdString(second));
        return int(QDialog::Accepted);
    });
    Open(second).SendScintilla(Sci::SCI_INSERTTEXT, 0UL, "/* kept */ ");
    CSampleView& saving = Open(first);
    const std::string question = second + " is open in another window, with changes that are "
                                 "not saved.\nClose that window, losing its changes, and save "
                                 "this text as " + second + "?";

    ide.prompt.answers = {PromptAnswer::No};
    ide.frame().Router().Execute(cmd::kFileSaveAs);
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{question});
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 2u);
    EXPECT_EQ(saving.Document().GetPathName(), first);
    EXPECT_EQ(dir.read_text("second.c"), "int second;\n");

    ide.prompt.answers = {PromptAnswer::Yes};
    ide.frame().Router().Execute(cmd::kFileSaveAs);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    EXPECT_EQ(ide.app->Documents().GetDocuments().front(), &saving.Document());
    EXPECT_EQ(ide.frame().MdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(saving.Document().GetPathName(), second);
    EXPECT_EQ(dir.read_text("second.c"), "int first;\n");

    // The file is open again, unchanged, and a new window saves over it: nothing is asked.
    ide.prompt.shown.clear();
    const std::string third = dir.write_text("third.c", "int third;\n");
    Open(third);
    ide.frame().Router().Execute(cmd::kFileSaveAs);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(ide.prompt.shown.empty());
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    EXPECT_EQ(ide.app->Documents().GetDocuments().front()->GetPathName(), second);
    EXPECT_EQ(dir.read_text("second.c"), "int third;\n");
    // The watcher counts the folder once, for the one document left.
    EXPECT_EQ(ide.app->m_fileWatcher.GetDirectoryUses(dir.path().string() + "/"), 1u);
}

}  // namespace
