// The project tree over a project session: what it shows of the project, and what its per-file
// commands hand to the session.
#include "file_view.h"

#include <gtest/gtest.h>

#include "project_session.h"
#include "scratch_dir.h"
#include "session_fakes.h"
#include "tree_texts.h"

namespace {

// Sets a tree view over a session whose host and prompt are fakes, with project "p" already open
// in a scratch directory. Changes made directly on the session are followed by Refresh() before
// the tree is checked.
struct FileViewTest : testing::Test {
    FileViewTest()
    {
        host.new_project = NewProjectChoice{"p", dir.path().string()};
        session.OnNewProject();
        view.Refresh();
    }

    void Add(std::vector<std::string> names)
    {
        // Without this, a second Add would offer the first call's files again.
        host.files_to_add.clear();
        for (const std::string& name : names)
            host.files_to_add.push_back(dir.write_text("p/" + name, "\n"));
        session.OnAddToProject();
        view.Refresh();
    }

    // Compares the exact text of the group's direct children and answers the first match, so of
    // two equal names the upper one is found. Null means that the group has no folder item or that
    // no child matches.
    QTreeWidgetItem* ItemIn(FileGroup group, const QString& text)
    {
        QTreeWidgetItem* folder = view.GroupItem(group);
        for (int i = 0; folder && i < folder->childCount(); ++i)
            if (folder->child(i)->text(0) == text)
                return folder->child(i);
        return nullptr;
    }

    // The order of these members matters: the host takes the prompt, the session takes both, and
    // the view takes the session. Destruction runs in reverse, so the view goes first and the
    // scratch directory last.
    ScratchDir dir;
    ScriptedPrompt prompt;
    FakeHost host{prompt};
    ProjectSession session{{"/x/Include", "/x/Lib", {}}, prompt, host};
    CFileView view{session, nullptr};
};

// OnNewProject() and Refresh() are not called here, so the constructor alone has to leave the tree
// empty and disabled.
TEST(FileViewWithoutProject, IsEmptyAndDisabled)
{
    ScriptedPrompt prompt;
    FakeHost host(prompt);
    ProjectSession session({"/x/Include", "/x/Lib", {}}, prompt, host);
    CFileView view(session, nullptr);
    EXPECT_EQ(view.topLevelItemCount(), 0);
    EXPECT_FALSE(view.isEnabled());
}

TEST_F(FileViewTest, ShowsTheBoldRootAndTheGroupsInTheirOrderWithSortedFiles)
{
    // The names go in unsorted, so the sorted children expected below cannot come from the order
    // of adding. The capital extension of "src/Main.C" still has to land among the sources.
    Add({"src/Main.C", "b.asm", "a.c", "inc/regs.h", "x.lib", "notes.txt", "m.obj"});
    EXPECT_TRUE(view.isEnabled());
    QTreeWidgetItem* root = view.RootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->text(0), "p files");
    EXPECT_TRUE(root->font(0).bold());
    EXPECT_EQ(CFileView::ImageOf(root), 4);
    EXPECT_EQ(children(root),
              (QStringList{"Source Files", "Header Files", "Binary Files", "Docs"}));
    EXPECT_EQ(children(view.GroupItem(FileGroup::Source)),
              (QStringList{"a.c", "b.asm", "src/Main.C"}));
    EXPECT_EQ(children(view.GroupItem(FileGroup::Binary)), (QStringList{"m.obj", "x.lib"}));

    // Each image by the kind of file, and each item knows its entry.
    struct Case {
        FileGroup group;
        const char* text;
        int image;
    };
    for (const Case& c : {Case{FileGroup::Source, "src/Main.C", 2},
                          Case{FileGroup::Header, "inc/regs.h", 3},
                          Case{FileGroup::Binary, "x.lib", 4}, Case{FileGroup::Docs, "notes.txt", 3}}) {
        QTreeWidgetItem* item = ItemIn(c.group, c.text);
        ASSERT_NE(item, nullptr) << c.text;
        EXPECT_EQ(CFileView::ImageOf(item), c.image) << c.text;
        // The position is an index into the session's entries, not a row under the folder, so it
        // is checked by looking the path up there.
        const std::optional<std::size_t> position = CFileView::PositionOf(item);
        ASSERT_TRUE(position) << c.text;
        EXPECT_EQ(session.GetTree().Entries()[*position].path, c.text);
    }
    // Sorting concerns the tree alone: "src/Main.C" is shown last among the sources but was added
    // first, so it stays at index 0 in the project.
    EXPECT_EQ(session.Project().Files[0].GetSourceFile(), "src/Main.C");
}

TEST_F(FileViewTest, GroupsShowTheOpenFolderWhileExpanded)
{
    Add({"a.c"});
    QTreeWidgetItem* sources = view.GroupItem(FileGroup::Source);
    // A collapsed group has image 1 and an expanded one image 0.
    EXPECT_EQ(CFileView::ImageOf(sources), 1);
    view.expandItem(sources);
    EXPECT_EQ(CFileView::ImageOf(sources), 0);
    // A new layout keeps the group open; the root keeps its own image.
    Add({"b.c"});
    // The group is looked up again after the refresh instead of relying on the earlier item
    // pointer.
    EXPECT_TRUE(view.GroupItem(FileGroup::Source)->isExpanded());
    EXPECT_EQ(CFileView::ImageOf(view.GroupItem(FileGroup::Source)), 0);
    view.collapseItem(view.RootItem());
    EXPECT_EQ(CFileView::ImageOf(view.RootItem()), 4);
}

// The commands work on the current item, so each round selects one first. The root and a group
// stand for no file, so nothing may reach the host and both entries must remain.
TEST_F(FileViewTest, CommandsOnTheRootOrAGroupDoNothing)
{
    Add({"a.c", "inc/a.h"});
    for (QTreeWidgetItem* item : {view.RootItem(), view.GroupItem(FileGroup::Source)}) {
        view.setCurrentItem(item);
        view.OnCompileItem();
        view.OnOpenItem();
        view.OnRemoveItem();
        view.OnFileSettings();
    }
    EXPECT_TRUE(host.compiled.empty());
    EXPECT_TRUE(host.opened_documents.empty());
    EXPECT_TRUE(host.sheet_pages.empty());
    EXPECT_EQ(session.GetTree().Entries().size(), 2u);
}

// The item hands on its own entry: with a header added before a second source, the source's
// tree position and its place among the sources differ, and each command still reaches the
// source's own record.
TEST_F(FileViewTest, FileCommandsReachTheItemsOwnRecord)
{
    Add({"a.c", "inc/a.h", "b.c"});
    view.setCurrentItem(ItemIn(FileGroup::Source, "b.c"));
    view.OnCompileItem();
    // The number after "#" is the place among the sources: b.c was added third but is the second
    // source, hence 1. Counting the header as well would give 2.
    EXPECT_EQ(host.compiled, std::vector<std::string>{"b.c#1"});
    host.sheet_accepted = true;
    view.OnFileSettings();
    // Files holds the two sources and not the header, so b.c's record is at index 1; its place
    // among all three added files would run past the end.
    EXPECT_EQ(session.Project().Files[1].LocalSettings.CompilerSettings.GetMaxErrors(), 7u);
    view.OnOpenItem();
    EXPECT_EQ(host.opened_documents, std::vector<std::string>{(dir / "p/b.c").string()});

    view.setCurrentItem(ItemIn(FileGroup::Source, "a.c"));
    view.OnRemoveItem();
    // No Refresh() comes before this check: removing through the view has to update the tree by
    // itself.
    EXPECT_EQ(children(view.GroupItem(FileGroup::Source)), QStringList{"b.c"});
    view.setCurrentItem(ItemIn(FileGroup::Source, "b.c"));
    view.OnCompileItem();
    // With a.c gone, b.c has moved from index 1 to 0. A position kept from before the removal
    // would now be wrong, which is why the item is looked up anew above.
    EXPECT_EQ(host.compiled.back(), "b.c#0");
}

// Equal headers: the project holds the path twice, and removing it leaves neither in the list
// nor in the tree.
TEST_F(FileViewTest, RemovingOneOfTwoEqualHeadersRemovesBothEntries)
{
    Add({"inc/a.h", "inc/a.h", "a.c"});
    EXPECT_EQ(children(view.GroupItem(FileGroup::Header)), (QStringList{"inc/a.h", "inc/a.h"}));
    // The path is named once although the project holds it twice, so a removal that stopped at the
    // first match would leave one header behind.
    host.files_to_remove = std::vector<std::string>{"inc/a.h"};
    session.OnRemoveFromProject();
    view.Refresh();
    EXPECT_TRUE(session.Project().Headers.empty());
    EXPECT_TRUE(children(view.GroupItem(FileGroup::Header)).isEmpty());
    // The emptied group keeps its folder item, shown with the collapsed image.
    EXPECT_EQ(CFileView::ImageOf(view.GroupItem(FileGroup::Header)), 1);
}

}  // namespace
