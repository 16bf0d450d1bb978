/*
 * Exercises editor windows inside a running IDE: splitting, several windows on one document, the
 * save question on closing, and the size a new window gets. A document may have several frames and
 * a frame up to four panes, all showing that same document. The question whether to save belongs
 * to the document, so closing one of several windows asks nothing.
 */
#include "child_frame.h"

#include <QMdiArea>
#include <QStyle>
#include <gtest/gtest.h>

#include "command_ids.h"
#include "shell_test_app.h"
#include "window_placement.h"

TEST(ChildFrame, SplitsIntoAtMostFourPanesOfOneDocument)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    ShellDocument* document = ide.app->Documents().New();
    CChildFrame* frame = ide.frame().ActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->PaneCount(), 1);
    QWidget* first = frame->Pane(0, 0);

    // Both counts are cut to two, so 3 rows by 5 columns become 2 by 2, which makes 4 panes.
    frame->SetSplit(3, 5);
    EXPECT_EQ(frame->Rows(), 2);
    EXPECT_EQ(frame->Columns(), 2);
    ASSERT_EQ(frame->PaneCount(), 4);
    EXPECT_EQ(frame->Pane(0, 0), first);   // the first pane stays
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column) {
            auto* view = dynamic_cast<ShellView*>(frame->Pane(row, column));
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(&view->Document(), document);
        }

    // One row of two columns already counts as split, so the first Split command below goes to 1
    // pane and the second to the full 4.
    frame->SetSplit(1, 2);
    EXPECT_EQ(frame->PaneCount(), 2);
    ide.frame().Router().Execute(cmd::kWindowSplit);   // a split window joins again
    EXPECT_EQ(frame->PaneCount(), 1);
    ide.frame().Router().Execute(cmd::kWindowSplit);
    EXPECT_EQ(frame->PaneCount(), 4);
}

TEST(ChildFrame, NewWindowSharesTheDocumentAndOnlyTheLastAsks)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    ShellDocument* document = ide.app->Documents().New();
    ide.frame().Router().Execute(cmd::kWindowNew);
    ASSERT_EQ(ide.app->Documents().FramesOf(*document).size(), 2u);
    document->SetModifiedFlag(true);

    // After this close the list holds one frame, so index 0 further down means the remaining
    // window.
    ide.app->Documents().FramesOf(*document)[0]->close();   // another window still shows it
    QApplication::processEvents();
    EXPECT_TRUE(ide.prompt.shown.empty());
    ide.prompt.answers = {PromptAnswer::Cancel};
    // Now the last window is closing, so the modified document asks, and Cancel makes close()
    // return false.
    EXPECT_FALSE(ide.app->Documents().FramesOf(*document)[0]->close());
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 1u);
}

// File/Close closes the active document: one save question for all its windows, Cancel keeps
// them all; without a window the command is off.
TEST(ChildFrame, FileCloseClosesEveryWindowOfTheActiveDocumentAfterOneQuestion)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    EXPECT_FALSE(ide.frame().Router().QueryUi(cmd::kFileClose).enabled);
    // An unmodified bystander: closing the active document must leave it and its window alone.
    ShellDocument* other = ide.app->Documents().New();
    ShellDocument* document = ide.app->Documents().New();
    ide.frame().Router().Execute(cmd::kWindowNew);
    document->SetModifiedFlag(true);
    EXPECT_TRUE(ide.frame().Router().QueryUi(cmd::kFileClose).enabled);

    ide.prompt.answers = {PromptAnswer::Cancel};
    ide.frame().Router().Execute(cmd::kFileClose);
    // Two windows remain because the question is settled before either of them is closed.
    EXPECT_EQ(ide.app->Documents().FramesOf(*document).size(), 2u);

    ide.prompt.answers = {PromptAnswer::No};
    ide.frame().Router().Execute(cmd::kFileClose);
    // Carries out pending deleteLater calls, which an ordinary processEvents may leave waiting
    // when no event loop is running.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Two commands gave two questions, although the document had two windows each time.
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>(2, "Save changes to Untitled?"));
    const std::vector<IdeDocument*> left = ide.app->Documents().GetDocuments();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], other);
    EXPECT_EQ(ide.app->Documents().FramesOf(*other).size(), 1u);
}

// Editor windows used to open at about 230 x 190 pixels in the corner. The first opens
// maximised and restores to the whole workspace; a new window takes the active one's state,
// and unmaximised it fills the workspace less its place in the cascade.
TEST(ChildFrame, DocumentsOpenAtAWorkingSizeInTheActiveWindowsState)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    QMdiArea& area = *ide.frame().MdiArea();
    const QSize workspace = area.viewport()->size();
    ide.app->Documents().New();
    CChildFrame* first = ide.frame().ActiveChildFrame();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isMaximized());
    // The cascade step depends on the title bar's height, which differs between styles, so it is
    // read from the window's own style.
    const int title_bar = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first);

    first->showNormal();
    // Place 0 in the cascade is the first window's; the second, opened while the first is
    // unmaximised, takes place 1.
    EXPECT_EQ(first->geometry(), DocumentWindowRect(workspace, 0, title_bar));
    ide.app->Documents().New();
    CChildFrame* second = ide.frame().ActiveChildFrame();
    ASSERT_NE(second, first);
    EXPECT_FALSE(second->isMaximized());
    EXPECT_EQ(second->geometry(), DocumentWindowRect(workspace, 1, title_bar));

    // The state is taken from the active window, not from the first one, which is still
    // unmaximised here.
    second->showMaximized();
    ide.app->Documents().New();
    EXPECT_TRUE(ide.frame().ActiveChildFrame()->isMaximized());
}

