/*
 * Runs the whole application against a profile held in memory, a scripted prompt and a clock the
 * test moves, and checks start-up, closing and exit from the outside. Each StartedIde is one run
 * of the IDE, and two of them over the same MemoryProfile stand for two runs in a row. Prompt
 * answers are set before the action that asks for them, while the list of shown prompts keeps
 * growing through a test, so later counts include the earlier questions.
 */
#include "ide_app.h"

#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "scratch_dir.h"
#include "shell_test_app.h"
#include "window_placement.h"
#include "workspace_bar.h"

TEST(AppStart, SplashClosesOnTheFirstIdlePassAfter2000ms)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    ASSERT_TRUE(ide.started);
    EXPECT_TRUE(ide.frame().isVisible());
    ASSERT_TRUE(ide.app->IsSplashShown());
    // The limit itself is not enough: 2000 > 2000 is false, so the splash stays, and the one
    // millisecond added below makes it 2001 and due.
    ide.now += 2000;
    ide.app->OnIdle();
    EXPECT_TRUE(ide.app->IsSplashShown());
    ide.now += 1;
    QApplication::processEvents();   // the splash's own timer or any event brings the pass
    ide.app->OnIdle();
    EXPECT_FALSE(ide.app->IsSplashShown());
}

TEST(AppStart, ProjectFileOnTheCommandLineOpensOnlyAsTheProject)
{
    ScratchDir dir;
    // A project file that cannot be read as one: the project fails to open, and nothing lands
    // in the editor either.
    const std::string project = dir.write_text("demo.prx", "not a project");
    MemoryProfile profile;
    StartedIde ide(profile, {"orbelle", QString::fromStdString(project)});
    EXPECT_TRUE(ide.app->Documents().GetDocuments().empty());
    EXPECT_FALSE(ide.app->IsProjectOpen());
    // The failure has to be reported to the user, not passed over in silence.
    EXPECT_FALSE(ide.prompt.shown.empty());
}

TEST(AppStart, OtherFileOnTheCommandLineOpensOnlyAsADocument)
{
    ScratchDir dir;
    const std::string source = dir.write_text("main.c", "int main(void) { return 0; }\n");
    MemoryProfile profile;
    StartedIde ide(profile, {"orbelle", QString::fromStdString(source)});
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    EXPECT_EQ(ide.app->Documents().GetDocuments()[0]->GetPathName(), source);
    EXPECT_FALSE(ide.app->IsProjectOpen());
    EXPECT_TRUE(ide.prompt.shown.empty());
    // The title carries the bare file name, although the document was opened by its full path.
    EXPECT_EQ(ide.frame().windowTitle(), "Korvantis XA Tools - [main.c]");
}

TEST(AppStart, CloseAllWithCancelClosesNoDocument)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    for (int i = 0; i < 3; ++i)
        ide.app->Documents().New()->SetModifiedFlag(true);
    // No lets the first document go without saving and Cancel comes at the second, so the third is
    // never asked about. All three must stay, including the one already answered with No.
    ide.prompt.answers = {PromptAnswer::No, PromptAnswer::Cancel};
    ide.frame().Router().Execute(cmd::kWindowCloseAll);
    QApplication::processEvents();
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 3u);
    EXPECT_EQ(ide.frame().MdiArea()->subWindowList().size(), 3);
    EXPECT_EQ(ide.prompt.shown.size(), 2u);

    ide.prompt.answers = {PromptAnswer::No, PromptAnswer::No, PromptAnswer::No};
    ide.frame().Router().Execute(cmd::kWindowCloseAll);
    QApplication::processEvents();
    EXPECT_TRUE(ide.app->Documents().GetDocuments().empty());
    // Two questions from the cancelled round and three from this one make 5.
    EXPECT_EQ(ide.prompt.shown.size(), 5u);   // each asked once, none again while closing
}

TEST(AppStart, WindowCloseAsksEveryQuestionBeforeClosingAnything)
{
    ScratchDir dir;
    const std::string first = dir.write_text("a.c", "a");
    const std::string second = dir.write_text("b.c", "b");
    MemoryProfile profile;
    StartedIde ide(profile);
    for (const std::string& path : {first, second})
        ide.app->Documents().Open(path)->SetModifiedFlag(true);

    // Yes for the first, Cancel at the second: the first is not saved, nothing closes.
    ide.prompt.answers = {PromptAnswer::Yes, PromptAnswer::Cancel};
    // close() gives false when the window refuses to close.
    EXPECT_FALSE(ide.frame().close());
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 2u);
    EXPECT_TRUE(ide.app->Documents().GetDocuments()[0]->IsModified());
    // The file on disk shows that the Yes was only noted: it would have been written after the
    // last question, which Cancel prevented.
    EXPECT_EQ(dir.read_text("a.c"), "a");

    // The questions start again from the first document, as the answers of the cancelled round are
    // not remembered. Two more bring the total to 4.
    ide.prompt.answers = {PromptAnswer::Yes, PromptAnswer::No};
    EXPECT_TRUE(ide.frame().close());
    QApplication::processEvents();
    EXPECT_TRUE(ide.app->Documents().GetDocuments().empty());
    EXPECT_EQ(ide.prompt.shown.size(), 4u);
    // A close that goes through also writes the window's placement and the bar layout to the
    // profile.
    EXPECT_TRUE(profile.Has("Settings\\Placement", "Width"));
    EXPECT_TRUE(profile.Has("Settings\\Project Space", "State"));
}

TEST(AppStart, RecentProjectThatNoLongerOpensLeavesTheList)
{
    ScratchDir dir;
    MemoryProfile profile;
    StartedIde ide(profile);
    ide.app->Preferences().RecentProjects().Add((dir / "gone.prx").string());
    ide.app->Preferences().RecentProjects().Add((dir / "other.prx").string());
    // The newest project stands first in the list, so after the two Adds other.prx is entry 0 and
    // gone.prx entry 1. Neither file exists, yet only the chosen one may leave the list.
    ide.frame().Router().Execute(cmd::kRecentProjectFirst + 1);
    EXPECT_EQ(ide.app->Preferences().RecentProjects().GetEntries(),
              std::vector<std::string>{(dir / "other.prx").string()});
}

TEST(AppStart, ExitKeepsOptionsSchemeAndRecentProjects)
{
    MemoryProfile profile;
    {
        // The inner scope ends the first run completely before the profile is read and the second
        // run starts from it.
        StartedIde ide(profile);
        ide.app->Preferences().RecentProjects().Add("/p/demo.prx");
        ide.app->ExitInstance();
    }
    EXPECT_EQ(profile.GetString("RecentProjectList", "Project1", ""), "/p/demo.prx");
    EXPECT_TRUE(profile.Has("Editor Settings", "Color0"));
    StartedIde again(profile);
    EXPECT_EQ(again.app->Preferences().RecentProjects().GetEntries(),
              std::vector<std::string>{"/p/demo.prx"});
}

TEST(AppStart, SavedPlacementOffTheScreenIsIgnoredButMaximisedKept)
{
    MemoryProfile profile;
    // The rectangle and the maximised flag are judged separately: a position that no screen shows
    // is dropped, while the flag still counts.
    SavePlacement(profile, {QRect(5000, 4000, 640, 480), true});
    StartedIde ide(profile);
    EXPECT_TRUE(ide.frame().isMaximized());
    // A maximised window's geometry() is its maximised area, so the rectangle it would restore to
    // is the one to compare.
    EXPECT_NE(ide.frame().normalGeometry(), QRect(5000, 4000, 640, 480));

    // A fresh profile keeps the first case's placement out of this one.
    MemoryProfile on_screen;
    SavePlacement(on_screen, {QRect(40, 30, 640, 480), false});
    StartedIde again(on_screen);
    EXPECT_FALSE(again.frame().isMaximized());
    EXPECT_EQ(again.frame().geometry(), QRect(40, 30, 640, 480));
}

TEST(AppStart, KeysAndTheIdlePassDriveTheCommands)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    // Qt delivers window shortcuts only in the active window, so without this the Ctrl+N below
    // could go unnoticed.
    QApplication::setActiveWindow(&ide.frame());
    QAction* save = ide.frame().Actions().Find(cmd::kFileSave);
    ASSERT_NE(save, nullptr);
    QApplication::processEvents();   // the idle pass
    // With no document open there is nothing to save.
    EXPECT_FALSE(save->isEnabled());

    // Ctrl+N makes a document; the idle pass after it enables the Save button.
    QTest::keyClick(&ide.frame(), Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    QApplication::processEvents();   // the idle pass
    EXPECT_TRUE(save->isEnabled());

    // F1 anywhere says that there is no help file.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"No help file is installed."});
}

TEST(AppStart, DroppedFilesOpenByTheirKind)
{
    ScratchDir dir;
    const std::string source = dir.write_text("io.asm", "; io\n");
    const std::string project = dir.write_text("demo.prx", "not a project");
    MemoryProfile profile;
    StartedIde ide(profile);
    QMimeData data;
    // The project comes first in the list, so the test also shows that its failure to open does
    // not keep the file after it from opening.
    data.setUrls({QUrl::fromLocalFile(QString::fromStdString(project)),
                  QUrl::fromLocalFile(QString::fromStdString(source))});
    // A drop comes after the window accepted the drag's entry.
    QDragEnterEvent enter(QPoint(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ide.frame(), &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(300, 300), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&ide.frame(), &drop);
    // The project file is not a document.
    ASSERT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
    EXPECT_EQ(ide.app->Documents().GetDocuments()[0]->GetPathName(), source);
}
