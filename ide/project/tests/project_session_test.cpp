#include "project_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "file_size_limit.h"
#include "prx_file.h"
#include "scratch_dir.h"
#include "session_fakes.h"
#include "testing/scratch_dir.h"
#include "test_file_io.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

const char* const kChangedOnDisk =
    " has been changed by another application!\n"
    "Saving overwrites the changes made there. Do you want to save it?";

Bytes read_bytes_of(CPrjInfo& project)
{
    const std::vector<std::uint8_t> file = StoreProjectFile(project);
    return Bytes(file.begin(), file.end());
}

void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

// A fresh folder per test, a user, an IDE and a session.
class SessionTest : public ::testing::Test {
protected:
    SessionTest() : host(prompt), session({"/x/Include", "/x/Lib", {}}, prompt, host) {}

    // A new project "demo" in the test's folder.
    void new_demo()
    {
        host.new_project = NewProjectChoice{"demo", root.string()};
        session.OnNewProject();
        ASSERT_TRUE(session.IsOpen());
    }
    fs::path demo_file() const { return root / "demo" / "demo.prx"; }

    void add(std::vector<std::string> paths)
    {
        host.files_to_add = std::move(paths);
        session.OnAddToProject();
    }

    std::vector<std::string> entries() const
    {
        std::vector<std::string> paths;
        for (const auto& entry : session.GetTree().Entries())
            paths.push_back(entry.path);
        return paths;
    }

    ScratchDir scratch;
    const fs::path root = scratch.path();
    ScriptedPrompt prompt;
    FakeHost host;
    ProjectSession session;
};

TEST(NewProjectLocation, JoinsFolderAndNameWithOneSeparator)
{
    EXPECT_EQ(new_project_location("/work", "Demo"), "/work/Demo");
    EXPECT_EQ(new_project_location("/work/", "Demo"), "/work/Demo");
    EXPECT_EQ(new_project_location("/", "Demo"), "/Demo");
}

TEST_F(SessionTest, NewProjectCreatesItsFoldersAndSavesAtOnce)
{
    new_demo();
    EXPECT_TRUE(fs::is_directory(root / "demo" / "CObject"));
    EXPECT_EQ(DetectProjectFormat(demo_file().string()), kCurrentProjectFormat);
    EXPECT_FALSE(session.IsModified());
    EXPECT_EQ(host.title, "demo - Korvantis XA Tools");
    EXPECT_EQ(host.recent, std::vector<std::string>{demo_file().string()});
    EXPECT_TRUE(host.tab_shown);
    EXPECT_EQ(host.open_project, &session.Project());
    EXPECT_EQ(session.Project().GetHexFile(), (root / "demo" / "demo.hex").string());
    EXPECT_EQ(session.RootText(), "demo files");
}

TEST_F(SessionTest, NewProjectInAnExistingFolderIsRefused)
{
    fs::create_directories(root / "demo");
    host.new_project = NewProjectChoice{"demo", root.string()};
    session.OnNewProject();
    EXPECT_FALSE(session.IsOpen());
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_EQ(prompt.texts()[0], "Directory " + (root / "demo").string() + " cannot be created!");
}

TEST_F(SessionTest, AddedFilesAreStoredRelativeWithTheirCase)
{
    new_demo();
    const fs::path dir = root / "demo";
    touch(dir / "src" / "Main.C");
    touch(root / "shared" / "util.asm");
    add({(dir / "src" / "Main.C").string(), (root / "shared" / "util.asm").string(),
         (dir / "defs.h").string(), (dir / "readme.txt").string(), (dir / "xa.lib").string(),
         (dir / "notes.doc").string()});
    const CPrjInfo& project = session.Project();
    ASSERT_EQ(project.Files.size(), 2u);
    EXPECT_EQ(project.Files[0].GetSourceFile(), "src/Main.C");
    EXPECT_EQ(project.Files[1].GetSourceFile(), "../shared/util.asm");
    EXPECT_EQ(project.Files[1].GetIndex(), 1);
    EXPECT_EQ(project.Headers, std::vector<std::string>{"defs.h"});
    EXPECT_EQ(project.Docs, std::vector<std::string>{"readme.txt"});
    EXPECT_EQ(project.Libraries, std::vector<std::string>{"xa.lib"});
    EXPECT_EQ(entries(), (std::vector<std::string>{"src/Main.C", "../shared/util.asm", "defs.h",
                                                   "readme.txt", "xa.lib"}));
    EXPECT_EQ(session.GetTree().GroupItems(FileGroup::Source),
              (std::vector<std::string>{"../shared/util.asm", "src/Main.C"}));
    EXPECT_TRUE(session.IsModified());
}

// Removing a path removes every equal entry, from the project's list and from the tree.
TEST_F(SessionTest, RemovingAPathRemovesEveryEqualEntry)
{
    new_demo();
    const std::string header = (root / "demo" / "defs.h").string();
    add({header, header, (root / "demo" / "other.h").string()});
    host.files_to_remove = std::vector<std::string>{"defs.h"};
    session.OnRemoveFromProject();
    EXPECT_EQ(host.offered_for_removal, (std::vector<std::string>{"defs.h", "defs.h", "other.h"}));
    EXPECT_EQ(session.Project().Headers, std::vector<std::string>{"other.h"});
    EXPECT_EQ(entries(), std::vector<std::string>{"other.h"});
}

// A source's tree entry leads to its own record, even where the entry's position and the
// record's place among the sources differ, and after other files have gone.
TEST_F(SessionTest, FileSettingsReachTheRecordOfTheTreeEntry)
{
    new_demo();
    const fs::path dir = root / "demo";
    add({(dir / "defs.h").string(), (dir / "a.c").string(), (dir / "b.c").string(),
         (dir / "boot.asm").string()});
    session.RemoveFile("a.c");
    session.SetModified(false);
    ASSERT_EQ(entries(), (std::vector<std::string>{"defs.h", "b.c", "boot.asm"}));

    session.OnFileSettings(1);
    CPrjInfo& project = session.Project();
    EXPECT_EQ(project.Files[0].GetSourceFile(), "b.c");
    EXPECT_EQ(project.Files[0].GetIndex(), 0);
    EXPECT_EQ(project.Files[0].LocalSettings.CompilerSettings.GetMaxErrors(), 7u);
    EXPECT_EQ(project.Files[1].LocalSettings.CompilerSettings.GetMaxErrors(), 25u);
    EXPECT_TRUE(session.IsModified());

    session.OnFileSettings(0);   // a header has no settings
    session.OnFileSettings(2);
    EXPECT_EQ(host.sheet_pages, (std::vector<FileSheetPage>{FileSheetPage::Compiler,
                                                            FileSheetPage::Assembler}));
    EXPECT_EQ(host.sheet_module_names, (std::vector<std::string>{"b", "boot"}));

    session.CompileItem(2);
    session.CompileItem(0);
    EXPECT_EQ(host.compiled, std::vector<std::string>{"boot.asm#1"});
}

TEST_F(SessionTest, CancelAtTheSaveQuestionKeepsTheProjectAndStopsNewAndOpen)
{
    new_demo();
    add({(root / "demo" / "a.c").string()});
    prompt.answers = {PromptAnswer::Cancel, PromptAnswer::Cancel, PromptAnswer::Cancel};
    EXPECT_FALSE(session.CloseProject());

    host.new_project = NewProjectChoice{"second", root.string()};
    session.OnNewProject();
    EXPECT_FALSE(fs::exists(root / "second"));

    EXPECT_FALSE(session.OpenProject(demo_file().string()));
    EXPECT_TRUE(session.IsOpen());
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(session.GetProjectName(), "demo");
    EXPECT_EQ(entries(), std::vector<std::string>{"a.c"});
    EXPECT_EQ(prompt.texts(), std::vector<std::string>(3, "Save changes to " + demo_file().string() + " ?"));
}

TEST_F(SessionTest, ClosingEmptiesTheProjectAndSaveThenWritesNothing)
{
    new_demo();
    add({(root / "demo" / "a.c").string()});
    prompt.answers = {PromptAnswer::No};
    ASSERT_TRUE(session.CloseProject());
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(host.title, "Korvantis XA Tools");
    EXPECT_EQ(host.open_project, nullptr);
    EXPECT_TRUE(session.Project().Files.empty());

    const Bytes before = read_bytes(demo_file());
    EXPECT_FALSE(session.SaveProject());
    EXPECT_EQ(read_bytes(demo_file()), before);
}

TEST_F(SessionTest, OpenReadsTheFileAndListsSourcesFirst)
{
    new_demo();
    const fs::path dir = root / "demo";
    add({(dir / "defs.h").string(), (dir / "a.c").string()});
    ASSERT_TRUE(session.SaveProject());
    prompt.answers = {PromptAnswer::No};
    ASSERT_TRUE(session.CloseProject());

    ASSERT_TRUE(session.OpenProject(demo_file().string()));
    EXPECT_EQ(entries(), (std::vector<std::string>{"a.c", "defs.h"}));
    EXPECT_EQ(session.Project().Files[0].GetObjFile(), (dir / "CObject" / "a.obj").string());
    EXPECT_FALSE(session.IsModified());
    session.OpenItemFile(1);
    EXPECT_EQ(host.opened_documents, std::vector<std::string>{(dir / "defs.h").string()});
}

// A cut anywhere in the file, its head included, reads as a damaged file, and the project that
// was open stays open as it was.
TEST_F(SessionTest, CutFileGivesTheArchiveMessageAndTheOpenProjectStays)
{
    new_demo();
    add({(root / "demo" / "a.c").string(), (root / "demo" / "defs.h").string()});
    ASSERT_TRUE(session.SaveProject());
    const Bytes whole = read_bytes(demo_file());
    const fs::path cut_file = root / "cut.prx";
    for (std::size_t cut : {std::size_t{0}, std::size_t{50}, std::size_t{102}, std::size_t{103},
                            std::size_t{110}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(cut);
        write_bytes(cut_file, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        prompt.shown.clear();
        EXPECT_FALSE(session.OpenProject(cut_file.string()));
        EXPECT_EQ(prompt.texts(), std::vector<std::string>{
            "The project file format has been changed!You should create your project again!"});
        EXPECT_TRUE(session.IsOpen());
        EXPECT_EQ(session.GetProjectFile(), demo_file().string());
        EXPECT_EQ(session.Project().GetPath(), demo_file().string());
        EXPECT_EQ(entries(), (std::vector<std::string>{"a.c", "defs.h"}));
    }
}

// The save goes through a temporary beside the file. A project file that cannot be written
// whole (a full disk) can't be saved, as in a folder we may not write: the old file must stay
// as it was.
TEST_F(SessionTest, FailedSaveLeavesTheOldFileAndTheModifiedFlag)
{
    const std::string name = "full";
    host.new_project = NewProjectChoice{name, root.string()};
    session.OnNewProject();
    ASSERT_TRUE(session.IsOpen());
    const fs::path file = root / name / (name + ".prx");
    const Bytes old_file{'o', 'l', 'd'};
    write_bytes(file, old_file);
    add({(root / name / "a.c").string()});

    prompt.shown.clear();
    prompt.answers = {PromptAnswer::Yes};   // the file changed on disk: overwrite it
    {
        FileSizeLimit full_disk(old_file.size() + 1);
        EXPECT_FALSE(session.SaveProject());
    }
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(read_bytes(file), old_file);
    EXPECT_EQ(prompt.texts(), (std::vector<std::string>{
        file.string() + kChangedOnDisk,
        "The project file " + file.string() + " could not be written."}));
}

TEST_F(SessionTest, SaveUnderAFileInPlaceOfAFolderFails)
{
    new_demo();
    fs::remove_all(root / "demo");
    write_bytes(root / "demo", Bytes{'f'});
    session.SetModified(true);
    EXPECT_FALSE(session.SaveProject());
    EXPECT_TRUE(session.IsModified());
    EXPECT_EQ(read_bytes(root / "demo"), Bytes{'f'});
}

TEST_F(SessionTest, UnknownFormatIsNotRead)
{
    write_bytes(root / "junk.prx", Bytes{'j', 'u', 'n', 'k', ' ', 'f', 'i', 'l', 'e'});
    host.open_path = (root / "junk.prx").string();
    session.OnOpenProject();
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{"This is an unknown project file's format!"});
}

// A project created after another, converted or set up by hand, starts from the defaults of
// every option set: nothing of the project open before (its models, its chip, its
// preprocessor switch, its make step, its folders) carries over. A whole project file written
// from the defaults shows every field at once.
TEST(SessionDefaults, NewProjectStartsFromTheDefaultsNotFromTheProjectBefore)
{
    ScratchDir scratch;
    ScriptedPrompt prompt;
    FakeHost host(prompt);
    const ProjectDefaults defaults{"/x/Include", "/x/Lib", {}};
    ProjectSession session(defaults, prompt, host);
    host.new_project = NewProjectChoice{"converted", scratch.path().string()};
    session.OnNewProject();
    CCommonPrjSettings& before = session.Project().Settings;
    before.AsmSettings.SetMacroPreprocessor(0);
    before.AsmSettings.SetCodeModel(2);
    before.CompilerSettings.SetCodeModel(2);
    before.CompilerSettings.SetChip(1);
    before.CompilerSettings.SetMaxErrors(10);
    before.LinkerSettings.SetCodeSegs(CSegAddrList("?CODE(1000h)"));
    before.LinkerSettings.SetAttrList(CAttrList("?STACK STACK WORD"));
    before.MakeSettings.SetAfterCompile(2);
    before.LibrarySettings.SetStripDebug(0);
    before.SetIncludePath("/converted/include");
    before.SetLibraryPath("/converted/lib");
    session.SetModified(true);

    prompt.answers = {PromptAnswer::No};
    host.new_project = NewProjectChoice{"fresh", scratch.path().string()};
    session.OnNewProject();
    ASSERT_EQ(session.GetProjectName(), "fresh");
    CPrjInfo from_defaults(defaults);
    EXPECT_EQ(read_bytes(scratch / "fresh" / "fresh.prx"), read_bytes_of(from_defaults));
}

// The application hands in its defaults as they are when a project starts: the include and
// library folders set in the options since then reach the next new project.
TEST(SessionDefaults, TheSourceOfDefaultsIsAskedAtEachNewProject)
{
    ScratchDir scratch;
    ScriptedPrompt prompt;
    FakeHost host(prompt);
    ProjectSession session({"/x/Include", "/x/Lib", {}}, prompt, host);
    ProjectDefaults current{"/first/Include", "/first/Lib", {}};
    session.SetDefaultsSource([&current] { return current; });
    current = {"/options/Include", "/options/Lib", {}};
    host.new_project = NewProjectChoice{"p", scratch.path().string()};
    session.OnNewProject();
    EXPECT_EQ(session.Project().Settings.GetIncludePath(), "/options/Include");
    EXPECT_EQ(session.Project().Settings.GetLibraryPath(), "/options/Lib");
}

// Two IDEs on one project, each a session with its own user. The first holds the project;
// the second is told so when it opens it.
class TwoIdesTest : public SessionTest {
protected:
    TwoIdesTest() : other_host(other_prompt), other(ProjectDefaults{"/x/Include", "/x/Lib", {}},
                                                    other_prompt, other_host)
    {
    }

    // The second IDE opens the first one's project, answering Yes to the held question.
    void other_opens_anyway()
    {
        other_prompt.answers = {PromptAnswer::Yes};
        ASSERT_TRUE(other.OpenProject(demo_file().string()));
    }

    std::string held_question() const
    {
        return demo_file().string() + " is held by another IDE (process " +
               std::to_string(::getpid()) + ").\nDo you want to open it anyway?";
    }

    ScriptedPrompt other_prompt;
    FakeHost other_host;
    ProjectSession other;
};

TEST_F(TwoIdesTest, OpeningAProjectAnotherIdeHoldsSaysSo)
{
    new_demo();
    add({(root / "demo" / "a.c").string()});
    ASSERT_TRUE(session.SaveProject());

    other_prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(other.OpenProject(demo_file().string()));
    EXPECT_FALSE(other.IsOpen());
    EXPECT_EQ(other_prompt.texts(), std::vector<std::string>{held_question()});

    other_prompt.shown.clear();
    other_prompt.answers = {PromptAnswer::Yes};
    ASSERT_TRUE(other.OpenProject(demo_file().string()));
    EXPECT_EQ(other_prompt.texts(), std::vector<std::string>{held_question()});
    ASSERT_TRUE(other.CloseProject());   // it held nothing, and leaves the first one's lock
    EXPECT_TRUE(fs::exists(root / "demo" / ".demo.prx.lock"));

    // This IDE opens its own project again without a question.
    EXPECT_TRUE(session.OpenProject((root / "demo" / "." / "demo.prx").string()));
    EXPECT_TRUE(prompt.texts().empty());

    // Once the first IDE has closed the project, it is free.
    ASSERT_TRUE(session.CloseProject());
    EXPECT_FALSE(fs::exists(root / "demo" / ".demo.prx.lock"));
    other_prompt.shown.clear();
    ASSERT_TRUE(other.OpenProject(demo_file().string()));
    EXPECT_TRUE(other_prompt.texts().empty());
    EXPECT_FALSE(session.OpenProject(demo_file().string()));   // now the second holds it
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{held_question()});
}

// An IDE that opened a project another IDE held takes it over at its first save after the
// other let it go; until then its saves leave the other's lock alone.
TEST_F(TwoIdesTest, AProjectOpenedWhileHeldIsTakenOverAtTheNextSave)
{
    new_demo();
    other_opens_anyway();
    other.Project().Settings.CompilerSettings.SetMaxErrors(42);
    ASSERT_TRUE(other.SaveProject());
    EXPECT_TRUE(session.OpenProject(demo_file().string()));   // still the first one's
    EXPECT_TRUE(prompt.texts().empty());

    ASSERT_TRUE(session.CloseProject());
    EXPECT_FALSE(fs::exists(root / "demo" / ".demo.prx.lock"));
    ASSERT_TRUE(other.SaveProject());
    EXPECT_TRUE(fs::exists(root / "demo" / ".demo.prx.lock"));
    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(session.OpenProject(demo_file().string()));
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{held_question()});
}

// Opening another project lets go of the one open before: a third IDE may take it.
TEST_F(TwoIdesTest, OpeningAnotherProjectLetsGoOfTheFirst)
{
    new_demo();
    host.new_project = NewProjectChoice{"second", root.string()};
    session.OnNewProject();
    ASSERT_EQ(session.GetProjectName(), "second");
    EXPECT_FALSE(fs::exists(root / "demo" / ".demo.prx.lock"));
    ASSERT_TRUE(other.OpenProject(demo_file().string()));
    EXPECT_TRUE(other_prompt.texts().empty());

    // A project that cannot be read leaves the open one and its lock as they were.
    EXPECT_FALSE(session.OpenProject((root / "missing.prx").string()));
    EXPECT_TRUE(fs::exists(root / "second" / ".second.prx.lock"));
    EXPECT_FALSE(fs::exists(root / ".missing.prx.lock"));
}

// The issue of a save over a file that changed since this IDE read or wrote it, by what is on
// disk and the user's answer.
TEST_F(SessionTest, ASaveOverAProjectFileChangedOnDiskAsksFirst)
{
    const struct {
        const char* name;
        bool change_on_disk, remove_from_disk;
        PromptAnswer answer;
        bool asked, written;
    } kCases[] = {
        {"unchanged", false, false, PromptAnswer::No, false, true},
        {"changed, kept", true, false, PromptAnswer::No, true, false},
        {"changed, overwritten", true, false, PromptAnswer::Yes, true, true},
        {"removed", false, true, PromptAnswer::No, false, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        ScratchDir folder;
        ScriptedPrompt user;
        FakeHost ide(user);
        ProjectSession saving({"/x/Include", "/x/Lib", {}}, user, ide);
        ide.new_project = NewProjectChoice{"demo", folder.path().string()};
        saving.OnNewProject();
        const fs::path file = folder / "demo" / "demo.prx";
        saving.Project().Settings.CompilerSettings.SetMaxErrors(11);
        saving.SetModified(true);
        Bytes on_disk = read_bytes(file);
        if (c.change_on_disk) {
            on_disk.push_back('!');
            write_bytes(file, on_disk);
        }
        if (c.remove_from_disk)
            fs::remove(file);

        user.answers = {c.answer};
        EXPECT_EQ(saving.SaveProject(), c.written);
        EXPECT_EQ(user.texts(), c.asked ? std::vector<std::string>{file.string() + kChangedOnDisk}
                                        : std::vector<std::string>{});
        EXPECT_EQ(read_bytes(file), c.written ? read_bytes_of(saving.Project()) : on_disk);
        EXPECT_EQ(saving.IsModified(), !c.written);

        // What this IDE wrote is its own: the next save asks nothing.
        user.shown.clear();
        if (c.written) {
            EXPECT_TRUE(saving.SaveProject());
            EXPECT_TRUE(user.texts().empty());
        }
    }
}

// Both IDEs save in turn: neither drops the other's settings unasked.
TEST_F(TwoIdesTest, NeitherIdeSavesOverTheOthersSettingsUnasked)
{
    new_demo();
    other_opens_anyway();

    other.Project().Settings.CompilerSettings.SetMaxErrors(42);
    ASSERT_TRUE(other.SaveProject());
    const Bytes others = read_bytes(demo_file());

    prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(session.SaveProject());
    EXPECT_EQ(read_bytes(demo_file()), others);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{demo_file().string() + kChangedOnDisk});

    // Reading the file again makes its text this IDE's own.
    ASSERT_TRUE(session.OpenProject(demo_file().string()));
    EXPECT_EQ(session.Project().Settings.CompilerSettings.GetMaxErrors(), 42u);
    session.Project().Settings.CompilerSettings.SetMaxErrors(43);
    prompt.shown.clear();
    ASSERT_TRUE(session.SaveProject());
    EXPECT_TRUE(prompt.texts().empty());

    other_prompt.shown.clear();
    other_prompt.answers = {PromptAnswer::No};
    EXPECT_FALSE(other.SaveProject());
    EXPECT_EQ(other_prompt.texts(),
              std::vector<std::string>{demo_file().string() + kChangedOnDisk});
}

}  // namespace
