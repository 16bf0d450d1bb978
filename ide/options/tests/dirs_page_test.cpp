// The Directories page over the project settings and the options, headless.
#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

#include "dirs_page.h"
#include "list_box_button_bar.h"
#include "options_fixture.h"
#include "scratch_dir.h"

namespace {

using Rows = std::vector<std::string>;

// Holds the page and the world it works on. The page is built at the first call of Page(), so a
// test can first put the settings and the project state it wants into world.
struct DirsPage : testing::Test {
    COptionDirsPropPage& Page()
    {
        if (!page) {
            page = std::make_unique<COptionDirsPropPage>(world.context);
            page->resize(400, 300);
            page->show();
            QApplication::processEvents();
        }
        return *page;
    }

    // Declared before page and therefore destroyed after it, so the context handed to the page
    // outlives the page.
    OptionsWorld world;
    std::unique_ptr<COptionDirsPropPage> page;
};

// Without a project the folders still reach the settings (a new project starts with them) and
// the options, but the output folder and the project's modified state stay as they were.
TEST_F(DirsPage, WithoutAProjectFillsAndJoinsTheLists)
{
    // The second /a is dropped when the list fills, while ../inc stays although it contains the
    // text inc, because whole rows are compared.
    world.settings.SetIncludePath("/a;/a;/b");
    world.settings.SetLibraryPath("inc;../inc;lib");
    // With no project open the page shows an empty location, yet OK must not write that emptiness
    // over the stored folder.
    world.settings.SetOutputDir("/old/out");
    EXPECT_EQ(Page().Includes().Rows(), (Rows{"/a", "/b"}));
    EXPECT_EQ(Page().Libraries().Rows(), (Rows{"inc", "../inc", "lib"}));
    EXPECT_EQ(Page().Sources().RowCount(), 0);
    EXPECT_EQ(Page().OutputLocation(), "");
    // Compares addresses: the shown list must be the Includes list itself, not another list with
    // equal rows.
    EXPECT_EQ(&Page().ShownList(), &Page().Includes());

    Page().OnOK();
    EXPECT_EQ(world.settings.GetIncludePath(), "/a;/b");
    EXPECT_EQ(world.settings.GetLibraryPath(), "inc;../inc;lib");
    EXPECT_EQ(world.options.m_strIncludeDir, "/a;/b");
    EXPECT_EQ(world.options.m_strLibDir, "inc;../inc;lib");
    EXPECT_EQ(world.settings.GetOutputDir(), "/old/out");
    EXPECT_EQ(world.marked_modified, 0);
}

// The project folder is shown first although the setting names it second, and OK writes the rows
// in their shown order, so "src;/work/demo" comes back as "/work/demo;src".
TEST_F(DirsPage, WithAProjectKeepsSourcesAndOutputLocation)
{
    world.context.project_open = true;
    world.settings.SetSourceDir("src;/work/demo");
    EXPECT_EQ(Page().OutputLocation(), "/work/demo/CObject");
    EXPECT_EQ(Page().Sources().Rows(), (Rows{"/work/demo", "src"}));

    world.chosen_folder = "/elsewhere/out";
    Page().OnBrowseOutput();
    Page().Sources().RunBarCommand(ListBarCommand::Delete);   // nothing selected: no change
    Page().OnOK();
    EXPECT_EQ(world.settings.GetOutputDir(), "/elsewhere/out");
    EXPECT_EQ(world.settings.GetSourceDir(), "/work/demo;src");
    EXPECT_EQ(world.settings.GetIncludePath(), "");
    // One OK marks the project modified once, although both the output folder and the source list
    // differ from before.
    EXPECT_EQ(world.marked_modified, 1);
}

// The button bar has to follow the shown list: after the switch, its New command must act on
// Libraries without the test telling the bar anything.
TEST_F(DirsPage, ShowForSwitchesTheListAndTheBarsList)
{
    Page().OnShowFor(COptionDirsPropPage::kLibraryFiles);
    EXPECT_EQ(&Page().ShownList(), &Page().Libraries());
    EXPECT_TRUE(Page().Libraries().isVisible());
    EXPECT_FALSE(Page().Includes().isVisible());
    Page().ButtonBar().RunCommand(0);   // New: a row in edit in the shown list
    EXPECT_EQ(Page().Libraries().RowCount(), 1);
    EXPECT_TRUE(Page().Libraries().State().IsEditing());
    Page().OnShowFor(COptionDirsPropPage::kSourceFiles);
    EXPECT_EQ(&Page().ShownList(), &Page().Sources());
}

// The defaults replace the rows instead of being added to them, so /a and /b are gone afterwards,
// and the custom output folder gives way to the one below the project.
TEST_F(DirsPage, SetDefaultPutsTheInstallationsFolders)
{
    world.settings.SetIncludePath("/a;/b");
    world.context.project_open = true;
    world.settings.SetOutputDir("/custom");
    Page().OnSetDefault();
    EXPECT_EQ(Page().Includes().Rows(), (Rows{"/opt/k/Include"}));
    EXPECT_EQ(Page().Libraries().Rows(), (Rows{"/opt/k/Lib"}));
    EXPECT_EQ(Page().Sources().Rows(), (Rows{"/work/demo"}));
    EXPECT_EQ(Page().OutputLocation(), "/work/demo/CObject");
}

// An edited row naming nothing on disk is questioned; No empties the edit, so that the row
// goes, also when the edit ends with Escape.
TEST_F(DirsPage, MissingFoldersAreKeptOnlyOnYes)
{
    // A folder that really exists is needed for the case in which no question is asked.
    ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "inc");
    const std::string existing = (dir.path() / "inc").string();
    CDirListBox& list = Page().Includes();
    // Opens a new row, fills in the text and ends the edit with the given key, so that Escape and
    // Return go through the same steps.
    const auto edit_new = [&](const std::string& text, Qt::Key key) {
        list.BeginEditNew();
        list.Edit()->setText(QString::fromStdString(text));
        QTest::keyClick(list.Edit(), key);
    };

    // The answer is set before the edit, because the question comes up while the key press is
    // handled and the row count is checked right after it.
    world.prompt.answers = {PromptAnswer::No};
    edit_new("/no/such/folder", Qt::Key_Escape);
    EXPECT_EQ(list.RowCount(), 0);
    world.prompt.answers = {PromptAnswer::No};
    edit_new("/no/such/folder", Qt::Key_Return);
    EXPECT_EQ(list.RowCount(), 0);
    // Must be an ASSERT: with fewer questions recorded, the lines below would index past the end
    // of shown.
    ASSERT_EQ(world.prompt.shown.size(), 2u);
    EXPECT_EQ(world.prompt.shown[0].text, "The path not found!Do you want save it anyway?");
    EXPECT_EQ(world.prompt.shown[0].buttons, PromptButtons::YesNo);

    world.prompt.answers = {PromptAnswer::Yes};
    edit_new("/no/such/folder", Qt::Key_Return);
    edit_new(existing, Qt::Key_Return);
    EXPECT_EQ(list.Rows(), (Rows{"/no/such/folder", existing}));
    EXPECT_EQ(world.prompt.shown.size(), 3u);   // the existing folder was not questioned
}

// An empty chosen_folder plays a cancelled folder dialog and must leave the edit as it is; a
// chosen folder replaces its text.
TEST_F(DirsPage, BrowseButtonPutsTheChosenFolderIntoTheEdit)
{
    CDirListBox& list = Page().Includes();
    list.BeginEditNew();
    world.chosen_folder = std::nullopt;
    list.OnBrowseButton(0);
    EXPECT_EQ(list.Edit()->text(), "");
    world.chosen_folder = "/chosen";
    list.OnBrowseButton(0);
    EXPECT_EQ(list.Edit()->text(), "/chosen");
}

}  // namespace
