#include "child_frame.h"

#include <QMdiArea>
#include <gtest/gtest.h>

#include "command_ids.h"
#include "shell_test_app.h"

TEST(ChildFrame, SplitsIntoAtMostFourPanesOfOneDocument)
{
    MemoryProfile profile;
    StartedIde ide(profile);
    ShellDocument* document = ide.app->NewDocument();
    CChildFrame* frame = ide.frame().ActiveChildFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->PaneCount(), 1);
    QWidget* first = frame->Pane(0, 0);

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
    ShellDocument* document = ide.app->NewDocument();
    ide.frame().Router().Execute(cmd::kWindowNew);
    ASSERT_EQ(ide.app->FramesOf(*document).size(), 2u);
    document->SetModifiedFlag(true);

    ide.app->FramesOf(*document)[0]->close();   // another window still shows it
    QApplication::processEvents();
    EXPECT_TRUE(ide.prompt.shown.empty());
    ide.prompt.answers = {PromptAnswer::Cancel};
    EXPECT_FALSE(ide.app->FramesOf(*document)[0]->close());
    EXPECT_EQ(ide.prompt.texts(), std::vector<std::string>{"Save changes to Untitled?"});
    EXPECT_EQ(ide.app->GetDocuments().size(), 1u);
}
