// The three project dialogs: what they hand back and when their buttons may be pressed.
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "add_to_project.h"
#include "new_project_dlg.h"
#include "remove_files_dlg.h"
#include "scratch_dir.h"

namespace {

// Checks the project dialogs through their accessors and handlers, without running them modally.
// The new-project dialog gets its folder from a callback whose answer the test changes between
// OnBrowse calls, and its location and Create button follow from folder and name together. The
// remove dialog starts from a given list of names and turns it into the selection on accept. The
// add dialog is shown as a Qt widget dialog, so that its name field and button can be found and
// used.
TEST(NewProjectDlg, CreateNeedsANameAndAFolder)
{
    std::optional<std::string> folder;
    // The callback captures folder by reference, so each later assignment decides what the next
    // OnBrowse receives; while it is empty, browsing counts as cancelled.
    CNewProjectDlg dialog(nullptr, [&](QWidget*) { return folder; });
    EXPECT_EQ(dialog.objectName(), "3001");
    EXPECT_EQ(dialog.windowTitle(), "New Project");
    EXPECT_FALSE(dialog.CreateButton()->isEnabled());
    EXPECT_TRUE(dialog.LocationEdit()->isReadOnly());

    QTest::keyClicks(dialog.NameEdit(), "Demo");
    EXPECT_FALSE(dialog.CreateButton()->isEnabled()) << "no folder chosen yet";
    EXPECT_EQ(dialog.Location(), "");

    dialog.OnBrowse();   // cancelled
    EXPECT_EQ(dialog.Location(), "");

    struct Case {
        const char* folder;
        const char* location;
    };
    // The join puts exactly one slash between folder and name: "/" gives "/Demo", and both "/work"
    // and "/work/" give "/work/Demo". Folder() keeps the text as chosen.
    for (const Case& c : {Case{"/", "/Demo"}, Case{"/work", "/work/Demo"},
                          Case{"/work/", "/work/Demo"}}) {
        folder = c.folder;
        dialog.OnBrowse();
        EXPECT_EQ(dialog.Location(), c.location) << c.folder;
        EXPECT_EQ(dialog.Folder(), c.folder);
        EXPECT_TRUE(dialog.CreateButton()->isEnabled());
    }

    // The last folder chosen was "/work/", so without a name the location is just that, and Create
    // is disabled again although a folder is set.
    dialog.NameEdit()->clear();
    EXPECT_EQ(dialog.Location(), "/work/");
    EXPECT_FALSE(dialog.CreateButton()->isEnabled());
    QTest::keyClicks(dialog.NameEdit(), "x");
    EXPECT_EQ(dialog.Location(), "/work/x");
    EXPECT_TRUE(dialog.CreateButton()->isEnabled());
    EXPECT_EQ(dialog.CreateButton()->text(), "&Create");
    EXPECT_TRUE(dialog.CreateButton()->isDefault());
}

struct RemoveFilesDlgTest : testing::Test {
    // Adds to the current selection. Each text must be in the list, because front() on an empty
    // result is undefined.
    void Select(const QStringList& texts)
    {
        for (const QString& text : texts)
            dialog.List()->findItems(text, Qt::MatchExactly).front()->setSelected(true);
    }

    // The names are given out of order so that sorting can be told from keeping the given order.
    CRemoveFilesDlg dialog{nullptr, {"src/z.c", "a.h", "m.obj", "src/b.asm"}};
};

TEST_F(RemoveFilesDlgTest, ListsTheFilesSortedWithSeveralSelectable)
{
    EXPECT_EQ(dialog.objectName(), "4101");
    EXPECT_EQ(dialog.windowTitle(), "Remove Files From Project");
    EXPECT_EQ(dialog.List()->objectName(), "2100");
    EXPECT_EQ(dialog.List()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList shown;
    for (int row = 0; row < dialog.List()->count(); ++row)
        shown << dialog.List()->item(row)->text();
    EXPECT_EQ(shown, (QStringList{"a.h", "m.obj", "src/b.asm", "src/z.c"}));
}

TEST_F(RemoveFilesDlgTest, RemoveHandsBackTheSelectionInTheListsOrder)
{
    // "src/z.c" is selected first yet comes back last: the answer follows the rows, not the order
    // of selecting.
    Select({"src/z.c", "a.h", "src/b.asm"});
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Files(), (std::vector<std::string>{"a.h", "src/b.asm", "src/z.c"}));
}

TEST_F(RemoveFilesDlgTest, NothingSelectedIsAnEmptyAnswerAndCancelKeepsTheOffer)
{
    // Also unsorted: after a cancel, Files() must return the names in the order they were given,
    // not in the list's sorted order.
    CRemoveFilesDlg cancelled(nullptr, {"b.c", "a.c"});
    cancelled.reject();
    EXPECT_EQ(cancelled.Files(), (std::vector<std::string>{"b.c", "a.c"}));
    // Accepting replaces the offered names with the selection, here none, so the caller gets an
    // empty vector and not all four files.
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.Files().empty());
}

// Looks the button up through the dialog's child widgets, and gives null if there is no button box
// or it has no Open button.
QPushButton* accept_button(const QFileDialog& dialog)
{
    auto* box = dialog.findChild<QDialogButtonBox*>();
    return box ? box->button(QDialogButtonBox::Open) : nullptr;
}

TEST(AddToProject, ChoosesSeveralFilesWithItsOwnButton)
{
    ScratchDir dir;
    // ExistingFiles mode accepts names that exist, so both files must be on disk before the click.
    dir.write_text("a.c", "\n");
    dir.write_text("b.h", "\n");
    CAddToProject dialog(nullptr, QString::fromStdString(dir.path().string()));
    EXPECT_EQ(dialog.windowTitle(), "Add to project");
    EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFiles);
    // A native dialog would have no Qt child widgets, and the lookups by findChild below depend on
    // them.
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog.nameFilters(),
              (QStringList{"C/C++ Files (*.cpp *.c *.h *.hpp)", "Assembly Files (*.asm *.inc)",
                           "Text Files (*.txt)", "Object Files (*.obj)", "Libraries(*.lib)"}));
    dialog.show();
    // QFileDialog updates its accept button as the name changes, so the "&Add" label is checked
    // after one name and again after two. Several names are written in quotes, separated by
    // spaces.
    for (const QString& selection : {QString("a.c"), QString("\"a.c\" \"b.h\"")}) {
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(selection);
        QApplication::processEvents();
        ASSERT_NE(accept_button(dialog), nullptr);
        EXPECT_EQ(accept_button(dialog)->text(), "&Add") << selection.toStdString();
    }
    // The name field still holds the two quoted names from the loop's last pass, so both files
    // come back with their full paths.
    accept_button(dialog)->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ChosenPaths(),
              (std::vector<std::string>{(dir / "a.c").string(), (dir / "b.h").string()}));
}

}  // namespace
