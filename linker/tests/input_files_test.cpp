// Input files: the library path and where a library is looked for.
#include "read/input_files.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>

#include "link_fixture.h"
#include "run.h"

namespace {

namespace fs = std::filesystem;

// Empty parts are dropped at the front, in the middle and at the end, so ";lib1;;lib2" gives two
// directories; a null path and an empty one both give an empty list.
TEST(LibraryPath, SplitsAtSemicolonsWithOrWithoutATrailingOne)
{
    const struct {
        const char* path;
        std::vector<std::string> directories;
    } cases[] = {
        {"lib1;lib2", {"lib1", "lib2"}},
        {"lib1;lib2;", {"lib1", "lib2"}},
        {";lib1;;lib2", {"lib1", "lib2"}},  // empty parts would name the root
        {"", {}},
        {nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path ? c.path : "(none)");
        EXPECT_EQ(library_directories(c.path), c.directories);
    }
}

// A library file whose first byte tells which one was opened.
void write_library(const fs::path& path, uint8_t mark)
{
    // Does nothing for a folder that already exists, so several libraries can be written into the
    // same one.
    fs::create_directories(path.parent_path());
    write_file(path, {mark});
}

// Rewinds first, so the answer does not depend on where the opening code or an earlier call left
// the stream. At end of file fgetc gives EOF, which the cast turns into 255, so marks should stay
// below that.
uint8_t first_byte(const LinkLibrary& library)
{
    std::rewind(library.file.get());
    return static_cast<uint8_t>(std::fgetc(library.file.get()));
}

// `link` must stay the first member: `run` is built from its record and `dir` from its folder, and
// members are initialised in the order of declaration. Each test gets a new fixture, so its
// message counts start at zero.
class OpenLibrary : public ::testing::Test {
protected:
    TestLink link;
    LinkRun run{link.record};
    fs::path dir = link.folder.path();
};

TEST_F(OpenLibrary, LooksInThePathDirectoriesInOrder)
{
    // "x.lib" lies in both directories, and mark 1 shows that the earlier one wins. "y.lib" lies
    // only in the second, so a miss in the first must let the search go on without a warning.
    write_library(dir / "one" / "x.lib", 1);
    write_library(dir / "two" / "x.lib", 2);
    write_library(dir / "two" / "y.lib", 3);
    std::vector<std::string> path = {(dir / "one").string(), (dir / "two").string()};
    std::optional<LinkLibrary> x = open_library(run, "x.lib", path);
    std::optional<LinkLibrary> y = open_library(run, "y.lib", path);
    ASSERT_TRUE(x && y);
    EXPECT_EQ(first_byte(*x), 1);
    EXPECT_EQ(first_byte(*y), 3);
    EXPECT_EQ(x->name, "x.lib");  // kept as given
    EXPECT_EQ(run.report.warnings(), 0u);
}

TEST_F(OpenLibrary, ANameWithADirectoryPartIsNeverSearchedInThePath)
{
    // The file does exist below the path directory, so joining "one" and "sub/x.lib" would find
    // it; only the rule about directory parts makes the call come back empty.
    write_library(dir / "one" / "sub" / "x.lib", 1);
    std::vector<std::string> path = {(dir / "one").string()};
    for (const char* name : {"sub/x.lib", "sub\\x.lib"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(open_library(run, name, path));
    }
    // Both calls report to the same run, so the warnings gather in call order, one for each name.
    EXPECT_EQ(run.report.kept_messages(),
              (std::vector<std::string>{"  WARNING 12: Cannot find library file 'sub/x.lib'\n",
                                        "  WARNING 12: Cannot find library file 'sub\\x.lib'\n"}));
}

TEST_F(OpenLibrary, AFileAsGivenComesFirst)
{
    write_library(dir / "x.lib", 1);
    write_library(dir / "one" / "x.lib", 2);
    std::string given = (dir / "x.lib").string();
    std::optional<LinkLibrary> x = open_library(run, given.c_str(), {(dir / "one").string()});
    ASSERT_TRUE(x);
    EXPECT_EQ(first_byte(*x), 1);
}

TEST_F(OpenLibrary, AReadOnlyLibraryIsOpened)
{
    // Installed run-time libraries are read-only; a library is only ever read.
    write_library(dir / "ro.lib", 7);
    // Replaces the whole mode, so no write bit is left and an ordinary user's open for update
    // would fail.
    fs::permissions(dir / "ro.lib", fs::perms::owner_read | fs::perms::group_read);
    std::string given = (dir / "ro.lib").string();
    std::optional<LinkLibrary> library = open_library(run, given.c_str(), {});
    ASSERT_TRUE(library);
    EXPECT_EQ(first_byte(*library), 7);
    EXPECT_EQ(run.report.errors() + run.report.warnings(), 0u);
}

TEST_F(OpenLibrary, NoNameGivesNothingAndNoWarning)
{
    // Null and "" both mean that no library was asked for, unlike a name that is not found, which
    // gives warning 12.
    EXPECT_FALSE(open_library(run, nullptr, {}));
    EXPECT_FALSE(open_library(run, "", {}));
    EXPECT_EQ(run.report.warnings(), 0u);
}

// A folder found under the library's name is what the name names: no missing library, but a
// folder, which no link reads.
TEST_F(OpenLibrary, AFolderOfTheLibrarysNameIsErrorTwoCallingItAFolder)
{
    // Makes "x.lib" itself a folder. On Linux fopen in read mode succeeds on a folder and only the
    // reading fails, so a successful open alone does not tell the two apart.
    fs::create_directories(dir / "one" / "x.lib");
    EXPECT_THROW(open_library(run, "x.lib", {(dir / "one").string()}), LinkFatalStop);
    EXPECT_EQ(run.report.warnings(), 0u);
    EXPECT_EQ(run.report.kept_messages(),
              std::vector<std::string>{"  ERROR 2: Cannot open file '" +
                                       (dir / "one" / "x.lib").string() + "': is a folder"});
}

TEST(ModuleList, AMissingObjectStopsTheRunBeforeAnythingIsRead)
{
    TestLink link;
    link.add_object("a.obj", ModuleBuilder("A"));
    link.add_object_name((link.folder.path() / "b.obj").string());
    // build_module_list is called directly here, so the test puts the list into the record itself,
    // after both objects are added.
    link.record.objectList = link.objects.head();
    LinkRun listed(link.record);
    EXPECT_THROW(build_module_list(listed), LinkFatalStop);
    EXPECT_EQ(listed.report.kept_messages(),
              std::vector<std::string>{"  ERROR 2: Cannot open file '" +
                                       (link.folder.path() / "b.obj").string() +
                                       "': No such file or directory"});
}

TEST(ModuleList, AnObjectThatIsNoRegularFileIsRefusedAtOnce)
{
    // A FIFO without a writer would hold the link for ever, /dev/zero would be read until
    // memory ran out.
    ScratchDir dir;
    std::string fifo = (dir.path() / "fifo.obj").string();
    // Mode 0600 lets the owner open the FIFO, so the refusal comes from the kind of file and not
    // from its permissions.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& name : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(name);
        // A new link for each name keeps the first refusal out of the second one's messages.
        TestLink one;
        one.add_object_name(name);
        one.record.objectList = one.objects.head();
        LinkRun listed(one.record);
        EXPECT_THROW(build_module_list(listed), LinkFatalStop);
        EXPECT_EQ(listed.report.kept_messages(),
                  std::vector<std::string>{"  ERROR 2: Cannot open file '" + name +
                                           "': is not a regular file"});
    }
}

}  // namespace
