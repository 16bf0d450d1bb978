// The library's entry as the IDE calls it: loaded from build/bin and looked up by its typed
// name.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "old_file_writer.h"
#include "prx_file.h"
#include "tool_entries.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

void write_bytes(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

class EntryTest : public ::testing::Test {
protected:
    EntryTest()
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::path(::testing::TempDir()) / "tobrand_entry" / info->name();
        fs::remove_all(dir);
        fs::create_directories(dir);
        project = dir / "p.prx";
        library = dlopen((fs::path(XA_BIN_DIR) / "tobrand.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        if (library)
            entry = reinterpret_cast<ConvertProjectEntry>(dlsym(library, kConvertToNewFormatName));
    }
    ~EntryTest() override
    {
        if (library)
            dlclose(library);
    }

    int convert()
    {
        std::string path = project.string();
        std::fill(std::begin(error_text), std::end(error_text), '#');
        error_text[sizeof error_text - 1] = '\0';
        return entry(path.data(), error_text);
    }

    fs::path dir;
    fs::path project;
    void* library = nullptr;
    ConvertProjectEntry entry = nullptr;
    char error_text[64];
};

TEST_F(EntryTest, TheLibraryExportsTheTypedEntry)
{
    ASSERT_NE(library, nullptr) << dlerror();
    EXPECT_NE(entry, nullptr);
}

TEST_F(EntryTest, FailuresGiveTheirResultAndMessage)
{
    ASSERT_NE(entry, nullptr);
    const Bytes file = build_old_file(OldProject{});
    const Bytes body(file.begin() + 5, file.end());
    const struct {
        const char* name;
        std::optional<Bytes> file;
        int result;
        const char* text;
    } cases[] = {
        {"plain sum", with_head(body, true), 3, "ERROR(3):File Format Error"},
        {"four bytes", Bytes{3, '2', '1', '2'}, 4, "ERROR(4):Error While Reading The File"},
        {"missing", std::nullopt, 2, "ERROR(2):Can't Open File"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(project);
        if (c.file)
            write_bytes(project, *c.file);
        EXPECT_EQ(convert(), c.result);
        EXPECT_STREQ(error_text, c.text);
        if (c.file) {
            EXPECT_EQ(read_bytes(project), *c.file);
        }
    }
}

// A project that is no file is not read at all: /dev/zero was read without end, and a folder
// gave "Allocation Memory Error".
TEST_F(EntryTest, AProjectThatIsNoFileCannotBeOpened)
{
    ASSERT_NE(entry, nullptr);
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "device");
        fs::remove_all(project);
        if (folder)
            fs::create_directory(project);
        else
            fs::create_symlink("/dev/zero", project);
        EXPECT_EQ(convert(), 2);
        EXPECT_STREQ(error_text, "ERROR(2):Can't Open File");
    }
    fs::remove_all(project);
}

TEST_F(EntryTest, SuccessLeavesTheErrorTextAlone)
{
    ASSERT_NE(entry, nullptr);
    write_bytes(project, build_old_file(OldProject{}));
    EXPECT_EQ(convert(), 0);
    EXPECT_EQ(error_text[0], '#');
}

// The converted file is the one the IDE's save writes for the project it holds: read back
// and written again by the IDE, it gives the same bytes.
TEST_F(EntryTest, WritesWhatTheIdesSaveWrites)
{
    ASSERT_NE(entry, nullptr);
    OldProject old;
    old.files[0].compiler.object_file = "mainobj";
    old.files.push_back(FileRecord{"!0 util.asm", {}, {}});
    old.files.push_back(FileRecord{"!0 defs.h", {}, {}});
    write_bytes(project, build_old_file(old));
    ASSERT_EQ(convert(), 0);
    const Bytes written = read_bytes(project);
    CPrjInfo loaded({});
    LoadProjectFile(written, loaded);
    ASSERT_EQ(loaded.Files.size(), 3u);
    EXPECT_EQ(loaded.Files[2].GetSourceFile(), "defs.h");
    EXPECT_EQ(StoreProjectFile(loaded), written);
}

TEST_F(EntryTest, AFileCutInsideItsCountBecomesTheNewProjectWithZeroMaxima)
{
    ASSERT_NE(entry, nullptr);
    write_bytes(project, with_head({0, 1, 0}));
    ASSERT_EQ(convert(), 0);
    CPrjInfo expected(ProjectDefaults{{}, {}, AddressMaxima{0, 0, 0, 0}});
    EXPECT_EQ(read_bytes(project), StoreProjectFile(expected));
}

// Guards the output that was created over the input before it was complete. The tests run
// as root, so a read-only folder would not stop the write: a file size limit below the new
// project's size does.
TEST_F(EntryTest, AFailedWriteGivesFiveAndLeavesTheInput)
{
    ASSERT_NE(entry, nullptr);
    const Bytes original = build_old_file(OldProject{});
    write_bytes(project, original);
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto old_handler = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 200;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int result = convert();
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, old_handler);
    EXPECT_EQ(result, 5);
    EXPECT_STREQ(error_text, "ERROR(5):Can't Write File");
    EXPECT_EQ(read_bytes(project), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

}  // namespace
