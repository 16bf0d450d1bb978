/*
 * Checks the file-change watcher with real files, documents without an editor and a prompt that
 * records questions. In the threaded tests a change in a watched folder makes the watcher's thread
 * post an event, and the check runs once the test delivers events on the main thread. Other tests
 * call CheckDocuments directly, which leaves timing out of the decision being tested. A check
 * compares a document's stored write time with the file's, so the documents' own saves and reloads
 * matter to what is asked.
 */
#include "file_change_watcher.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "fake_documents.h"
#include "qt_test_app.h"
#include "recording_prompt.h"
#include "scratch_dir.h"

namespace {

using namespace std::chrono_literals;

// Counts the checks that the posted events bring about.
class CountingWatcher : public CFileChangeWatcher {
public:
    using CFileChangeWatcher::CFileChangeWatcher;
    // The posted events reach this override because the method is virtual. Direct calls from a
    // test count as well.
    void CheckDocuments() override
    {
        ++checks;
        CFileChangeWatcher::CheckDocuments();
    }
    int checks = 0;
};

void append_to(const std::string& path, const std::string& text)
{
    // The temporary stream closes at the end of the statement, so the file gets a write and then a
    // close, both in place.
    std::ofstream(path, std::ios::binary | std::ios::app) << text;
}

// These texts follow directly after the document's path, hence the leading space.
const char* const kChanged = " has been changed by another application!\n"
                             "Do you want to reload it?";
const char* const kGone = " was not found. The editor keeps its text as unsaved changes.";
const char* const kChangedModified =
    " has been changed by another application!\n"
    "Reloading discards your unsaved changes. Do you want to reload it?";

// Members are destroyed in reverse order, so the watcher goes first, while the registry, options
// and prompt it was given still exist. For the same reason it has to stay the last member.
struct WatcherTest : testing::Test {
    // Opens `name` as a document whose folder the watcher watches, and waits until it does.
    FakeDocument& OpenWatched(const std::string& name, const std::string& text)
    {
        // The file is written before its folder is added, so the document stores that write time
        // and the creation is not what the test waits for.
        FakeDocument& document = registry.Open(dir.write_text(name, text));
        watcher.AddFile(document.GetPathName());
        // A change made before the watch is in place could be missed, so the caller gets the
        // document only after this wait. It is EXPECT_TRUE because the ASSERT macros return
        // without a value, which a function returning a reference can't do.
        EXPECT_TRUE(deliver_events_until([&] { return watcher.IsWatching(); }));
        return document;
    }

    // Returns the number of questions so far rather than success: fewer than `count` means the
    // wait ran out, more means that something was asked twice. The count runs over the whole test,
    // not from the last call.
    std::size_t WaitForQuestions(std::size_t count)
    {
        deliver_events_until([&] { return prompt.shown.size() >= count; });
        return prompt.shown.size();
    }

    ScratchDir dir;
    FakeRegistry registry;
    CIdeOptions options;
    RecordingPrompt prompt{PromptAnswer::No};
    // The comma operator calls test_application() first and then passes on the registry, so that
    // call is done before the watcher's constructor runs.
    CountingWatcher watcher{(test_application(), registry), options, prompt};
};

TEST_F(WatcherTest, AnInPlaceAppendAsksOnce)
{
    FakeDocument& document = OpenWatched("main.c", "int a;\n");
    append_to(document.GetPathName(), "int b;\n");
    ASSERT_EQ(WaitForQuestions(1), 1u);
    EXPECT_EQ(prompt.shown[0].text, document.GetPathName() + kChanged);
    EXPECT_EQ(prompt.shown[0].buttons, PromptButtons::YesNo);
    deliver_events_for(300ms);   // the write and its close are one burst
    EXPECT_EQ(watcher.checks, 1);
    EXPECT_EQ(prompt.shown.size(), 1u);
}

TEST_F(WatcherTest, AReplaceByRenameAsksOnce)
{
    FakeDocument& document = OpenWatched("main.c", "int a;\n");
    // The replacement is written into the watched folder itself, so its creation and the rename
    // over main.c both happen there. Together they must still lead to one check and one question.
    std::string replacement = dir.write_text("main.c.new", "int a, b;\n");
    std::filesystem::rename(replacement, document.GetPathName());
    ASSERT_EQ(WaitForQuestions(1), 1u);
    deliver_events_for(300ms);
    EXPECT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(watcher.checks, 1);
}

TEST_F(WatcherTest, TheIdesOwnSaveAsksNothing)
{
    FakeDocument& document = OpenWatched("main.c", "int a;\n");
    document.Edit("int b;\n");
    // The save stores the file's new write time in the document, so the check finds the two equal.
    document.DoFileSave();
    // Waits for a check rather than for a question: an empty prompt proves something only after
    // the check has run.
    ASSERT_TRUE(deliver_events_until([&] { return watcher.checks >= 1; }));
    EXPECT_TRUE(prompt.shown.empty());
}

TEST_F(WatcherTest, NoKeepsTheTextAndALaterChangeAsksAgain)
{
    FakeDocument& document = OpenWatched("main.c", "int a;\n");
    // The unsaved edit changes the question to the one that warns of lost changes. The fixture's
    // prompt answers No, so the edit survives.
    document.Edit("int mine;\n");
    append_to(document.GetPathName(), "int b;\n");
    ASSERT_EQ(WaitForQuestions(1), 1u);
    EXPECT_EQ(prompt.shown[0].text, document.GetPathName() + kChangedModified);
    EXPECT_EQ(document.text, "int a;\nint mine;\n");
    EXPECT_EQ(document.reloads, 0);

    // The first No accepted the write time of that change, so only a further change can raise the
    // second question.
    append_to(document.GetPathName(), "int c;\n");
    EXPECT_EQ(WaitForQuestions(2), 2u);
    EXPECT_EQ(document.reloads, 0);
}

TEST_F(WatcherTest, DocumentsOfOneFolderShareItsWatch)
{
    FakeDocument& first = OpenWatched("a.c", "a");
    FakeDocument& second = OpenWatched("b.c", "b");
    std::string folder = dir.path().string() + "/";
    // Two documents in one folder count as two uses of a single watch. The trailing slash makes no
    // difference to the lookup.
    EXPECT_EQ(watcher.GetDirectoryUses(folder), 2u);
    EXPECT_EQ(watcher.GetDirectoryUses(dir.path().string()), 2u);   // the same folder

    watcher.RemoveFile(first.GetPathName());
    EXPECT_EQ(watcher.GetDirectoryUses(folder), 1u);
    // One use is left, so the first removal must not end the watch.
    EXPECT_TRUE(watcher.IsRunning());
    watcher.RemoveFile(second.GetPathName());
    EXPECT_EQ(watcher.GetDirectoryUses(folder), 0u);
    // With no folder left the thread ends by itself.
    EXPECT_TRUE(deliver_events_until([&] { return !watcher.IsRunning(); }));
    EXPECT_EQ(watcher.GetLastExitCode(), CFileChangeWatcher::kNoDirectory);
}

TEST_F(WatcherTest, FoldersCompareByteForByte)
{
    std::filesystem::create_directory(dir / "SRC");
    std::filesystem::create_directory(dir / "src");
    // The answer tells whether the folder was known already: false for "SRC" and for "src", as
    // they differ in case, then true for the second "src", whose count becomes 2.
    EXPECT_FALSE(watcher.AddDirectory((dir / "SRC").string() + "/"));
    EXPECT_FALSE(watcher.AddDirectory((dir / "src").string() + "/"));
    EXPECT_TRUE(watcher.AddDirectory((dir / "src").string()));
    EXPECT_EQ(watcher.GetDirectoryUses((dir / "SRC").string()), 1u);
    EXPECT_EQ(watcher.GetDirectoryUses((dir / "src").string()), 2u);
    // Takes one of the two uses of "src" away; a folder that was never added answers false.
    EXPECT_TRUE(watcher.RemoveDirectory((dir / "src").string()));
    EXPECT_FALSE(watcher.RemoveDirectory((dir / "elsewhere").string()));
    // Both folders still have a use, so the thread ends because it was woken, not for lack of
    // folders. The exit code is read at once, so Stop must not return before the thread has ended.
    watcher.Stop();
    EXPECT_EQ(watcher.GetLastExitCode(), CFileChangeWatcher::kWoken);
}

TEST_F(WatcherTest, AFolderThatCannotBeWatchedIsShownOnceByTheMainThread)
{
    std::string missing = (dir / "gone").string() + "/";
    // Adding the folder is enough to start the thread; the failure then arrives as a posted event,
    // so the prompt is shown from the main thread.
    watcher.AddDirectory(missing);
    ASSERT_EQ(WaitForQuestions(1), 1u);
    EXPECT_EQ(prompt.shown[0].text,
              "ThreadFunction Last Error\n" + missing + ": " + std::strerror(ENOENT));
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Information);
    // The thread posts its error before it ends and sets its exit code.
    ASSERT_TRUE(deliver_events_until([&] { return !watcher.IsRunning(); }));
    EXPECT_EQ(watcher.GetLastExitCode(), CFileChangeWatcher::kNoDirectory);

    watcher.Start();   // the same failure again
    // Waiting for a second check lets the repeated failure reach the main thread before the
    // prompts are counted again.
    deliver_events_until([&] { return watcher.checks >= 2; });
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// The decision after a change, without a thread: the document, the option and the answer.
TEST_F(WatcherTest, OnlyUnmodifiedDocumentsReloadUnasked)
{
    // Auto-reload spares the question only for an unmodified document. Its row answers No on
    // purpose: a question there would leave 0 reloads instead of 1.
    const struct {
        const char* name;
        bool modified, auto_reload;
        PromptAnswer answer;
        const char* question;   // nullptr: none
        int reloads;
    } kCases[] = {
        {"unmodified, asked, yes", false, false, PromptAnswer::Yes, kChanged, 1},
        {"unmodified, asked, no", false, false, PromptAnswer::No, kChanged, 0},
        {"unmodified, auto-reload", false, true, PromptAnswer::No, nullptr, 1},
        {"modified, auto-reload, no", true, true, PromptAnswer::No, kChangedModified, 0},
        {"modified, yes", true, false, PromptAnswer::Yes, kChangedModified, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchDir folder;
        FakeRegistry documents;
        RecordingPrompt answer(c.answer);
        CIdeOptions settings;
        settings.m_bAutoReload = c.auto_reload;
        // No folder is added and the thread is not started, so the two calls below are the only
        // checks.
        CFileChangeWatcher check(documents, settings, answer);
        FakeDocument& document = documents.Open(folder.write_text("main.c", "old"));
        if (c.modified)
            document.Edit(" mine");
        // Written after the document was opened, so the file's time moves on from the one the
        // document stored.
        folder.write_text("main.c", "changed");

        check.CheckDocuments();
        ASSERT_EQ(answer.shown.size(), c.question ? 1u : 0u);
        if (c.question) {
            EXPECT_EQ(answer.shown[0].text, document.GetPathName() + c.question);
        }
        EXPECT_EQ(document.reloads, c.reloads);
        check.CheckDocuments();   // the new time is stored: nothing more
        EXPECT_EQ(answer.shown.size(), c.question ? 1u : 0u);
    }
}

// A file gone from disk leaves the editor the only copy: the document keeps its text and
// counts as unsaved, which the user is told once each time the file goes.
TEST_F(WatcherTest, ADocumentWhoseFileIsGoneKeepsItsTextAsUnsaved)
{
    FakeDocument& document = registry.Open(dir.write_text("main.c", "old"));
    registry.Open("");   // untitled: never checked
    const std::string gone = document.GetPathName() + kGone;
    std::filesystem::remove(document.GetPathName());
    watcher.CheckDocuments();
    // The second check finds the file still gone and must not tell the user again.
    watcher.CheckDocuments();
    ASSERT_EQ(prompt.shown.size(), 1u);
    EXPECT_EQ(prompt.shown[0].text, gone);
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.text, "old");
    EXPECT_EQ(document.reloads, 0);

    // Back from outside: a change like any other, to text that counts as unsaved.
    dir.write_text("main.c", "back again");
    // The document has counted as modified since its file went, so the question is the one that
    // warns of lost changes. The answer No keeps the text "old".
    watcher.CheckDocuments();
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[1].text, document.GetPathName() + kChangedModified);

    std::filesystem::remove(document.GetPathName());
    // The file was back in between, so its second disappearance is news and is told again.
    watcher.CheckDocuments();
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[2].text, gone);

    // Saved back by the IDE, then gone once more: told again.
    ASSERT_TRUE(document.DoFileSave());
    // The save made the file anew, stored its time and cleared the modified flag, so this check
    // adds nothing to the three questions.
    watcher.CheckDocuments();
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(prompt.shown.size(), 3u);
    std::filesystem::remove(document.GetPathName());
    watcher.CheckDocuments();
    ASSERT_EQ(prompt.shown.size(), 4u);
    EXPECT_EQ(prompt.shown[3].text, gone);
    EXPECT_TRUE(document.IsModified());
}

// The watcher notices the file taken from its path in each way, however the burst runs.
TEST_F(WatcherTest, AFileTakenAwayOutsideIsNoticed)
{
    const struct {
        const char* name;
        std::function<void(const std::filesystem::path& file)> take_away;
    } kCases[] = {
        {"deleted", [](const std::filesystem::path& file) { std::filesystem::remove(file); }},
        {"renamed",
         [](const std::filesystem::path& file) {
             std::filesystem::rename(file, file.string() + ".bak");
         }},
        {"its folder renamed",
         [](const std::filesystem::path& file) {
             // Here main.c keeps its name inside the moved folder; only the path that leads to it
             // is gone.
             std::filesystem::rename(file.parent_path(), file.parent_path().string() + "-old");
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The row's name becomes a folder of its own, so taking one file away can't disturb the
        // next row.
        FakeDocument& document = OpenWatched(std::string(c.name) + "/main.c", "int a;\n");
        // The prompt keeps the questions of earlier rows, so this row's question is found by its
        // offset. Earlier documents stay in the registry with their files gone, but were told of
        // it already and add no more.
        const std::size_t before = prompt.shown.size();
        c.take_away(document.GetPathName());
        ASSERT_EQ(WaitForQuestions(before + 1), before + 1);
        EXPECT_EQ(prompt.shown[before].text, document.GetPathName() + kGone);
        EXPECT_TRUE(document.IsModified());
        // Gives up the folder's only use, so the next row starts without a watch on a folder that
        // may have moved.
        watcher.RemoveFile(document.GetPathName());
    }
}

}  // namespace
