/*
 * Drives a document object through opening, editing, saving, reloading and closing real files in a
 * scratch directory, and checks the bytes on disk, the modified flag, the stored write time and
 * the messages shown. Edits go straight to the Scintilla widget behind the document's buffer, so
 * no view is needed. A fake host makes the documents, records the prompts and holds the options
 * and the file watcher. Tests that depend on file events run the event loop until the watcher is
 * ready before they touch the file again, since a change made earlier could go unseen.
 */
#include "sample_doc.h"

#include <QApplication>
#include <Qsci/qsciscintilla.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <thread>

#include "event_wait.h"
#include "fake_editor_host.h"
#include "scratch_dir.h"
#include "temp_copies.h"

namespace {

using Sci = QsciScintillaBase;

// Inserts without a selection or a key press. The position counts bytes of the widget's UTF-8
// text, not characters and not bytes of the file, and the text ends at its first NUL.
void type_at(CSampleDoc& document, long position, const char* text)
{
    document.Buffer().Kit().SendScintilla(Sci::SCI_INSERTTEXT,
                                          static_cast<unsigned long>(position), text);
}

// Takes back one undo step. After a single type_at this returns the text to what it was before,
// which the tests use to reach an earlier save point again.
void undo(CSampleDoc& document)
{
    document.Buffer().Kit().SendScintilla(Sci::SCI_UNDO);
}

// The watcher's directory counts are asked for with a trailing slash, so "/t/src/a.c" must give
// "/t/src/". Without the slash the lookup would use another key than the tests' other folder
// names.
std::string folder_of(const std::string& path)
{
    return std::filesystem::path(path).parent_path().string() + "/";
}

// GoogleTest builds a new fixture for each test, so prompts and watcher counts start fresh.
// Members are destroyed in reverse order: the host goes first, while the directory object still
// exists.
struct DocTest : testing::Test {
    ScratchDir dir;
    FakeEditorHost host;
};

// Files whose every byte must come back as it was, unedited and after an edit undone.
const struct { const char* name; std::string_view bytes; } kKeptFiles[] = {
    {"LF", "int a;\nint b;\n"},
    {"CR LF", "int a;\r\nint b;\r\n"},
    {"CR", "int a;\rint b;\r"},
    {"mixed", "a\r\nb\nc\rd\r\n"},
    {"no line end at all", "int a;"},
    {"NUL and 0x1A", std::string_view("a\0b\x1A\nc\x1A", 7)},
    {"UTF-8", "/* caf\xC3\xA9 \xE2\x82\xAC */\nint \xF0\x9F\x98\x80;\n"},
    {"Latin-1", "/* caf\xE9 \xA9 */\r\nchar c = '\xFF';\r\n"},
    {"empty", ""},
};

// One document per sample, each saved twice: once untouched, once after an edit was undone. Both
// results are compared as raw bytes, so a changed line end, a lost NUL or a re-encoded character
// fails the test.
TEST_F(DocTest, SavesEveryFileByteIdentical)
{
    for (const auto& c : kKeptFiles) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.write_text("in.c", c.bytes);
        CSampleDoc& document = host.MakeDocument();
        ASSERT_TRUE(document.OnOpenDocument(path));
        // Saves under a name other than the opened one, so the bytes compared next must come from
        // the document and cannot be left over from the input file.
        ASSERT_TRUE(document.OnSaveDocument((dir / "unedited.c").string()));
        EXPECT_EQ(dir.read_text("unedited.c"), std::string(c.bytes));

        // The inserted text holds a two-byte character. It is undone before the next save, so it
        // never has to be encoded for the Latin-1 sample.
        type_at(document, 0, "x\xC3\xA9");
        EXPECT_TRUE(document.IsModified());
        undo(document);
        // The save above set the save point, so undoing back to it must clear the modified flag.
        EXPECT_FALSE(document.IsModified());
        ASSERT_TRUE(document.OnSaveDocument((dir / "undone.c").string()));
        EXPECT_EQ(dir.read_text("undone.c"), std::string(c.bytes));
        document.OnCloseDocument();
    }
}

// Covers the two sources of the line end: a document without one uses LF, and an opened file uses
// its first one even when later lines differ.
TEST_F(DocTest, NewLinesTakeTheStyleOfTheFirstLineEnd)
{
    CSampleDoc& fresh = host.MakeDocument();
    ASSERT_TRUE(fresh.OnNewDocument());
    type_at(fresh, 0, "a");
    // SCI_NEWLINE breaks the line at the caret, and SCI_INSERTTEXT does not put the caret behind
    // the inserted text. Without this step the new line could land before the "a".
    fresh.Buffer().Kit().SendScintilla(Sci::SCI_DOCUMENTEND);
    fresh.Buffer().Kit().SendScintilla(Sci::SCI_NEWLINE);
    ASSERT_TRUE(fresh.OnSaveDocument((dir / "new.c").string()));
    EXPECT_EQ(dir.read_text("new.c"), "a\n");

    CSampleDoc& dos = host.MakeDocument();
    ASSERT_TRUE(dos.OnOpenDocument(dir.write_text("dos.c", "a\r\nb\nc")));
    dos.Buffer().Kit().SendScintilla(Sci::SCI_DOCUMENTEND);
    dos.Buffer().Kit().SendScintilla(Sci::SCI_NEWLINE);
    ASSERT_TRUE(dos.OnSaveDocument(dos.GetPathName()));
    // The first line end is CR LF, so the added one is too, while the lone LF after "b" stays:
    // existing line ends are not converted.
    EXPECT_EQ(dir.read_text("dos.c"), "a\r\nb\nc\r\n");
}

TEST_F(DocTest, ALatin1DocumentWithACharacterBeyondLatin1IsNotSaved)
{
    // The byte E9 followed by a line feed is not valid UTF-8, which makes this a Latin-1 file.
    const std::string path = dir.write_text("old.c", "caf\xE9\nx\ny\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    type_at(document, 8, "\xE2\x82\xAC");   // a euro sign at the start of line 3
    EXPECT_FALSE(document.DoFileSave());
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    EXPECT_EQ(host.prompt.shown[0].text,
              path + " was not saved: line 3 holds a character that its Latin-1 encoding "
                     "cannot store.");
    // The refusal must come before the file is touched, and the edit must still count as unsaved.
    EXPECT_EQ(dir.read_text("old.c"), "caf\xE9\nx\ny\n");
    EXPECT_TRUE(document.IsModified());
}

// Files may grow only to `bytes` while it lives; a write beyond fails (EFBIG) as on a full disk.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so an object of this class should live just around
    // the save under test.
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &kept_);
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered,
        // so that an oversized write returns an error instead.
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = kept_;
        // Lowers the soft limit alone. The hard limit stays, because a process without privileges
        // could not raise it again in the destructor.
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &kept_);
        // Comes after the limit is restored, so that the old signal handling is never in force
        // together with the small limit.
        std::signal(SIGXFSZ, old_signal_);
    }
    // A copy would restore the limit and the signal a second time, possibly in the middle of
    // another object's life.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit kept_{};
    void (*old_signal_)(int) = nullptr;
};

// Makes a save fail partway, then checks that disk, directory, flag and stored time are unchanged,
// and that the same document can be saved once the cause is gone.
TEST_F(DocTest, AFailedSaveLeavesTheFileOnDiskAsItWas)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    const FileWriteTime time = document.GetStoredWriteTime();
    type_at(document, 0, "/* a comment long enough to pass the limit on file sizes */\n");
    {
        // The edited text is 67 bytes, 60 inserted and 7 old, so it cannot fit in 16. The block
        // ends the limit before the later save.
        FileSizeLimit limit(16);
        EXPECT_FALSE(document.DoFileSave());
    }
    EXPECT_EQ(dir.read_text("main.c"), "int a;\n");
    // Counts the directory's entries; a default-constructed iterator marks the end. The one entry
    // is main.c.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                            std::filesystem::directory_iterator()), 1)
        << "no temporary is left beside the file";
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(document.GetStoredWriteTime(), time);
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    // Compares the beginning alone, so the wording after it is left open.
    EXPECT_TRUE(host.prompt.shown[0].text.starts_with("The file " + path + " could not be written"))
        << host.prompt.shown[0].text;

    ASSERT_TRUE(document.DoFileSave());
    EXPECT_EQ(dir.read_text("main.c"),
              "/* a comment long enough to pass the limit on file sizes */\nint a;\n");
    document.OnCloseDocument();
}

// Putting a new file in place at the link's own path would turn the link into a plain file and
// leave the target old. The save therefore has to reach the target.
TEST_F(DocTest, ASaveThroughALinkWritesTheLinkedFile)
{
    const std::string target = dir.write_text("real/main.c", "int a;\n");
    const std::string link = (dir / "main.c").string();
    std::filesystem::create_symlink(target, link);
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(link));
    type_at(document, 0, "x");
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(dir.read_text("real/main.c"), "xint a;\n");
    // The time is read back through the link, the path the document was opened with, and must
    // match the stored one.
    EXPECT_EQ(document.GetStoredWriteTime(), GetFileWriteTime(link));
    document.OnCloseDocument();
}

// The save puts a new file in place of the old one; the watcher takes that for no change from
// outside, while a change from outside afterwards is still noticed.
TEST_F(DocTest, TheDocumentsOwnSaveIsNoOutsideChange)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    ASSERT_TRUE(deliver_events_until([&] { return host.watcher.IsWatching(); }));
    type_at(document, 0, "x");
    ASSERT_TRUE(document.DoFileSave());
    // The save replaced the file, so the watcher may have to take up the new one. Writing before
    // it is watching again could lose the event.
    ASSERT_TRUE(deliver_events_until([&] { return host.watcher.IsWatching(); }));

    dir.write_text("main.c", "int b, c;\n");
    ASSERT_TRUE(deliver_events_until([&] { return !host.prompt.shown.empty(); }));
    // Gives a late second prompt time to arrive before the count is checked; one for the
    // document's own save would show up here.
    deliver_events_for(std::chrono::milliseconds(300));
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    EXPECT_EQ(host.prompt.shown[0].text,
              path + " has been changed by another application!\nDo you want to reload it?");
    document.OnCloseDocument();
}

// Follows the use count of two folders. Opening or a first save adds one, a save into another
// folder moves one, and closing removes what the document had registered.
TEST_F(DocTest, WatcherCountsStayBalanced)
{
    const std::string a = dir.write_text("src/a.c", "int a;\n");
    const std::string b = dir.write_text("src/b.c", "int b;\n");
    const std::string src = folder_of(a);
    const std::string other = (dir / "other").string() + "/";
    // The folder must exist before the save into it below.
    std::filesystem::create_directories(other);

    CSampleDoc& first = host.MakeDocument();
    CSampleDoc& second = host.MakeDocument();
    ASSERT_TRUE(first.OnOpenDocument(a));
    ASSERT_TRUE(second.OnOpenDocument(b));
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 2u);

    // A failed open and a reload register nothing.
    CSampleDoc& missing = host.MakeDocument();
    // The failed open leaves this document without a registration, so closing it later must not
    // lower the count for src, which stays at 1 there.
    EXPECT_FALSE(missing.OnOpenDocument((dir / "src/none.c").string()));
    EXPECT_TRUE(first.ReloadFromDisk());
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 2u);

    // Saving under the same name keeps the count; under another folder it moves.
    EXPECT_TRUE(first.OnSaveDocument(a));
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 2u);
    EXPECT_TRUE(first.OnSaveDocument(other + "a.c"));
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 1u);
    EXPECT_EQ(host.watcher.GetDirectoryUses(other), 1u);

    // A new document that was never saved removes nothing when it closes.
    CSampleDoc& untitled = host.MakeDocument();
    ASSERT_TRUE(untitled.OnNewDocument());
    untitled.OnCloseDocument();
    first.OnCloseDocument();
    missing.OnCloseDocument();
    EXPECT_EQ(host.watcher.GetDirectoryUses(other), 0u);
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 1u);
    second.OnCloseDocument();
    second.OnCloseDocument();   // a second close removes nothing more
    EXPECT_EQ(host.watcher.GetDirectoryUses(src), 0u);

    // An untitled document's first save registers its folder.
    ASSERT_TRUE(untitled.OnNewDocument());
    // An untitled document has no path of its own, so DoFileSave takes this one from the host.
    host.save_path = other + "new.c";
    EXPECT_TRUE(untitled.DoFileSave());
    EXPECT_EQ(host.watcher.GetDirectoryUses(other), 1u);
    EXPECT_EQ(untitled.GetTitle(), "new.c");
    untitled.OnCloseDocument();
}

// Guards the edit lost on close: the tool run's save put QScintilla's save point on the edited
// text, the copy then went back over the file, and undo to that save point looked clean.
TEST_F(DocTest, ASaveForToolsKeepsTheDocumentModifiedUntilARealSave)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    type_at(document, 0, "/* A */");
    // With this option off, the tool run puts the edited text in main.c for a while and afterwards
    // restores the earlier content from a copy.
    host.options.m_bSaveBeforeTools = false;
    TempCopies copies(host.watcher);
    ASSERT_TRUE(copies.SaveDocumentsForTools(host, host.options, host.prompt));
    EXPECT_EQ(dir.read_text("main.c"), "/* A */int a;\n");
    EXPECT_TRUE(copies.RestoreFromTempCopies(host, host.prompt));
    EXPECT_TRUE(copies.DeleteTempCopies());
    EXPECT_EQ(dir.read_text("main.c"), "int a;\n");
    EXPECT_TRUE(document.IsModified());

    type_at(document, 0, "B");
    undo(document);   // back at the tool run's save point
    EXPECT_TRUE(document.IsModified());

    EXPECT_TRUE(document.DoFileSave());
    EXPECT_FALSE(document.IsModified());
    type_at(document, 0, "C");
    undo(document);   // a real save point is clean again
    EXPECT_FALSE(document.IsModified());
}

// Once its file is gone, the document holds the only copy of the text: it counts as unsaved,
// an undo back to the last save does not make it clean, and only a save that writes the file
// again does.
TEST_F(DocTest, ADocumentWhoseFileIsGoneStaysUnsavedUntilSaved)
{
    const std::string path = dir.write_text("main.c", "int a;\r\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    std::filesystem::remove(path);
    // Runs the check directly, so the test does not wait for a file event.
    host.watcher.CheckDocuments();
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    EXPECT_EQ(host.prompt.shown[0].text,
              path + " was not found. The editor keeps its text as unsaved changes.");

    type_at(document, 0, "x");
    undo(document);
    EXPECT_TRUE(document.IsModified());

    // The path no longer exists, so this save has to create the file again, with the CR LF it was
    // read with.
    ASSERT_TRUE(document.DoFileSave());
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(dir.read_text("main.c"), "int a;\r\n");
    host.watcher.CheckDocuments();   // the file is back as the IDE wrote it: nothing to say
    EXPECT_EQ(host.prompt.shown.size(), 1u);
    document.OnCloseDocument();
}

TEST_F(DocTest, AFailedReloadKeepsTextAndTimeAndSaysWhy)
{
    const std::string path = dir.write_text("main.c", "int a;\n");
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnOpenDocument(path));
    type_at(document, 0, "x");
    // Taken before the file is removed, so it is the time the failed reload must leave in place.
    const FileWriteTime time = document.GetStoredWriteTime();
    std::filesystem::remove(path);

    EXPECT_FALSE(document.ReloadFromDisk());
    EXPECT_EQ(document.Buffer().Utf8Text(), "xint a;\n");
    EXPECT_EQ(document.GetStoredWriteTime(), time);
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    EXPECT_EQ(host.prompt.shown[0].text, "The file " + path + " could not be read again: No "
                                         "such file or directory. The editor keeps its text.");

    // The new file has another line end than the old one, which shows that a successful reload
    // sets the line end mode anew along with the text.
    dir.write_text("main.c", "int b;\r\n");
    EXPECT_TRUE(document.ReloadFromDisk());
    EXPECT_EQ(document.Buffer().Utf8Text(), "int b;\r\n");
    EXPECT_EQ(document.Buffer().GetCRLFMode(), kLineEndCrLf);
    EXPECT_FALSE(document.IsModified());
    // The history is emptied, since an undo across the reload would bring back text that does not
    // belong to the new file.
    EXPECT_FALSE(document.Buffer().CanUndo());
    EXPECT_EQ(document.GetStoredWriteTime(), GetFileWriteTime(path));
    document.OnCloseDocument();
}

TEST_F(DocTest, ReadOnlyToggleRefusesEditsAndSaysSo)
{
    CSampleDoc& document = host.MakeDocument();
    ASSERT_TRUE(document.OnNewDocument());
    document.OnToggleReadOnly();
    CommandUi ui;
    document.OnUpdateToggleReadOnly(ui);
    EXPECT_EQ(ui.checked, std::optional<bool>(true));
    type_at(document, 0, "x");
    // Scintilla ignores insertions into a read-only document, so the text stays empty.
    EXPECT_EQ(document.Buffer().Utf8Text(), "");
    ASSERT_EQ(host.prompt.shown.size(), 1u);
    EXPECT_EQ(host.prompt.shown[0].text, "Document now read-only!");
    document.OnToggleReadOnly();
    type_at(document, 0, "x");
    EXPECT_EQ(document.Buffer().Utf8Text(), "x");
    // Still the one message from before: neither switching read-only off nor the accepted
    // insertion adds another.
    EXPECT_EQ(host.prompt.shown.size(), 1u);
}

}  // namespace
