/*
 * Checks the temporary copies that let tools read unsaved edits from the real file names. Before a
 * run, the saved text of an edited document goes to a copy beside the file and the edited text
 * goes into the file; afterwards the copy is put back and deleted. The tests follow the files on
 * disk, the documents' modified state and the messages shown, through the normal run and through
 * failures. Restoring comes before deleting, since during the run the copy holds the saved text
 * that the file has lost.
 */
#include "temp_copies.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "fake_documents.h"
#include "qt_test_app.h"
#include "recording_prompt.h"
#include "scratch_dir.h"

namespace {

// Members are built in the order they are declared: the watcher takes the registry, options and
// prompt, and the copies take the watcher, so each must stand below what it uses.
struct TempCopiesTest : testing::Test {
    // Copies are made just with this option off; the test that needs it on sets it itself.
    TempCopiesTest() { options.m_bSaveBeforeTools = false; }

    // Leaves a file holding the saved text and an open, modified document holding saved followed
    // by edit, as Edit appends.
    FakeDocument& OpenEdited(const std::string& name, const std::string& saved,
                             const std::string& edit)
    {
        FakeDocument& document = registry.Open(dir.write_text(name, saved));
        document.Edit(edit);
        return document;
    }

    ScratchDir dir;
    FakeRegistry registry;
    CIdeOptions options;
    RecordingPrompt prompt{PromptAnswer::Yes};
    // The comma expression creates the application object first and then yields the registry, so
    // the application exists before the watcher's constructor runs.
    CFileChangeWatcher watcher{(test_application(), registry), options, prompt};
    TempCopies copies{watcher};
};

// The mark goes before the last dot of the file name. A dot in a folder's name does not count, so
// /p/a.b/make gets the mark at its end.
TEST(TempCopyPath, PutsTheMarkBeforeTheExtension)
{
    EXPECT_EQ(temp_copy_path("/p/main.c"), "/p/main__temp.c");
    EXPECT_EQ(temp_copy_path("/p/a.b/make"), "/p/a.b/make__temp");
    EXPECT_EQ(temp_copy_path("/p/x.tar.gz"), "/p/x.tar__temp.gz");
}

TEST_F(TempCopiesTest, ToolsReadTheEditedTextAndTheFileGetsItsSavedTextBack)
{
    FakeDocument& main = OpenEdited("main.c", "saved\n", "edited\n");
    // After this call the file holds the edited text for the tools and the copy holds the saved
    // one, while the document still counts as modified because the user has not saved it.
    ASSERT_TRUE(copies.SaveDocumentsForTools(registry, options, prompt));
    EXPECT_EQ(dir.read_text("main.c"), "saved\nedited\n");
    EXPECT_EQ(dir.read_text("main__temp.c"), "saved\n");
    EXPECT_TRUE(main.IsModified());

    ASSERT_TRUE(copies.RestoreFromTempCopies(registry, prompt));
    ASSERT_TRUE(copies.DeleteTempCopies());
    EXPECT_EQ(dir.read_text("main.c"), "saved\n");
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"main.c"});
    // The list empties with the deletion, so a later run starts with no copies left over.
    EXPECT_TRUE(copies.GetCopies().empty());
    EXPECT_TRUE(main.IsModified());
    EXPECT_EQ(main.text, "saved\nedited\n");

    // The restored file's time is the document's, so the next check asks nothing.
    EXPECT_EQ(main.GetStoredWriteTime(), GetFileWriteTime(main.GetPathName()));
    watcher.CheckDocuments();
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(TempCopiesTest, AnExistingCopyStopsTheRunAndPutsBackWhatWasDone)
{
    FakeDocument& first = OpenEdited("a.c", "a saved", " edited");
    FakeDocument& main = OpenEdited("main.c", "saved", " edited");
    // A file that already bears the copy's name belongs to someone else and must be neither
    // overwritten nor deleted, even while the run is being undone.
    dir.write_text("main__temp.c", "someone else's");

    EXPECT_FALSE(copies.SaveDocumentsForTools(registry, options, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Can't create temporary file for " + main.GetPathName() + "?");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Question);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::Ok);

    // The first document's file was saved for the tools; it holds its saved text again.
    EXPECT_EQ(dir.read_text("a.c"), "a saved");
    EXPECT_EQ(dir.read_text("main.c"), "saved");
    EXPECT_EQ(dir.read_text("main__temp.c"), "someone else's");
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"a.c", "main.c", "main__temp.c"}));
    EXPECT_TRUE(first.IsModified());
    // The copy made for a.c before the failure is gone from the list as well as from the disk, so
    // the caller has nothing left to restore.
    EXPECT_TRUE(copies.GetCopies().empty());
}

TEST_F(TempCopiesTest, UnmodifiedUntitledAndSaveBeforeToolsMakeNoCopies)
{
    registry.Open(dir.write_text("clean.c", "x"));
    // An untitled document has no file that tools could read, so it is passed over even though it
    // is modified.
    registry.Open("").Edit("typed");
    ASSERT_TRUE(copies.SaveDocumentsForTools(registry, options, prompt));
    EXPECT_TRUE(copies.GetCopies().empty());
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"clean.c"});

    OpenEdited("main.c", "saved", " edited");
    options.m_bSaveBeforeTools = true;
    ASSERT_TRUE(copies.SaveDocumentsForTools(registry, options, prompt));
    EXPECT_TRUE(copies.GetCopies().empty());
    // With the option on this call does not save either; the file keeps its old text until
    // SaveAllDocuments writes it.
    EXPECT_EQ(dir.read_text("main.c"), "saved");
    EXPECT_TRUE(prompt.shown.empty());
}

// The document of a file gone from disk comes out of the run as it went in: modified, and
// told of the file gone once, whether that was before the run or comes after it.
TEST_F(TempCopiesTest, AVanishedFileIsSavedWithoutACopyAndRemovedAtRestore)
{
    // Each round builds its own folder, registry, prompt and watcher, so that messages and files
    // of the first cannot count in the second.
    for (bool told_before : {false, true}) {
        SCOPED_TRACE(told_before ? "told before the run" : "gone unnoticed");
        ScratchDir folder;
        FakeRegistry documents;
        RecordingPrompt user;
        CFileChangeWatcher checks(documents, options, user);
        TempCopies run(checks);
        FakeDocument& main = documents.Open(folder.write_text("main.c", "saved"));
        main.Edit(" edited");
        std::filesystem::remove(main.GetPathName());
        if (told_before)
            checks.CheckDocuments();
        ASSERT_TRUE(run.SaveDocumentsForTools(documents, options, user));
        // With the file gone there is no saved text to put aside, so the edited text is written
        // for the tools without a copy.
        EXPECT_EQ(folder.entries(), std::vector<std::string>{"main.c"});
        EXPECT_EQ(folder.read_text("main.c"), "saved edited");

        ASSERT_TRUE(run.RestoreFromTempCopies(documents, user));
        ASSERT_TRUE(run.DeleteTempCopies());
        // The file was missing before the run, so putting things back means removing the one
        // written for the tools.
        EXPECT_TRUE(folder.entries().empty());
        EXPECT_TRUE(main.IsModified());
        // Two checks show that the message is not repeated. If the loss went unnoticed before the
        // run, the first check reports it; if it was reported already, both stay silent. Either
        // way the total is one.
        checks.CheckDocuments();
        checks.CheckDocuments();
        ASSERT_EQ(user.shown.size(), 1u);
        EXPECT_EQ(user.shown[0].text, main.GetPathName() + " was not found. The editor keeps "
                                                           "its text as unsaved changes.");
    }
}

TEST_F(TempCopiesTest, AFailedRestoreKeepsItsCopyUntilItIsPutBack)
{
    FakeDocument& main = OpenEdited("main.c", "saved", " edited");
    OpenEdited("other.c", "other", " edited");
    ASSERT_TRUE(copies.SaveDocumentsForTools(registry, options, prompt));
    // A tool left a folder where the file was: the copy cannot go back.
    std::filesystem::remove(main.GetPathName());
    std::filesystem::create_directory(main.GetPathName());

    EXPECT_FALSE(copies.RestoreFromTempCopies(registry, prompt));
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, "Can't restore " + main.GetPathName() + " from " +
                                        temp_copy_path(main.GetPathName()) + ". The copy is kept.");
    // The kept copy does not count as a failed deletion: just the copies that were put back are
    // deleted, here the one of other.c.
    EXPECT_TRUE(copies.DeleteTempCopies());
    EXPECT_EQ(dir.read_text("main__temp.c"), "saved");
    EXPECT_FALSE(std::filesystem::exists(dir / "other__temp.c"));
    EXPECT_EQ(dir.read_text("other.c"), "other");
    // The entry for main.c stays listed, which is what lets the second restore below find its
    // copy.
    ASSERT_EQ(copies.GetCopies().size(), 1u);

    // Once the folder is out of the way the same calls finish the job, with no new run in between.
    std::filesystem::remove(main.GetPathName());
    EXPECT_TRUE(copies.RestoreFromTempCopies(registry, prompt));
    EXPECT_TRUE(copies.DeleteTempCopies());
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"main.c", "other.c"}));
    EXPECT_EQ(dir.read_text("main.c"), "saved");
}

}  // namespace
