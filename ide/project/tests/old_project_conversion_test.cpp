#include "old_project_conversion.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <iterator>

#include "project_lock.h"
#include "project_session.h"
#include "prx_file.h"
#include "scratch_dir.h"
#include "session_fakes.h"
#include "test_file_io.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<char>;

// An old project as the fake converters understand it: the previous format's signature in
// front of a current project holding one source.
Bytes old_project_bytes()
{
    CPrjInfo project({"/x/Include", "/x/Lib", {}});
    project.SetDir("/p");
    project.SetOutputDir("/p/CObject");
    project.AppendFile(CFileInfo("main.c", project.GetDirs()));
    const std::vector<std::uint8_t> current = StoreProjectFile(project);
    const std::string signature = "\x03" "212";
    Bytes bytes(signature.size() + current.size());
    std::copy(signature.begin(), signature.end(), bytes.begin());
    std::copy(current.begin(), current.end(), bytes.begin() + 4);
    return bytes;
}

// A project folder with the old project in it and a host folder holding the chosen converter
// program and library.
class ConversionTest : public ::testing::Test {
protected:
    ConversionTest() : host(prompt), session({"/x/Include", "/x/Lib", {}}, prompt, host)
    {
        fs::create_directories(root / "bin");
        fs::create_directories(root / "proj");
        host.host_dir = root / "bin";
        project = root / "proj" / "old.prx";
        write_bytes(project, original);
    }

    void use(const std::string& mossgate, const std::string& tobrand_result)
    {
        const fs::path fakes = FAKE_CONVERTER_DIR;
        if (!mossgate.empty())
            fs::create_symlink(fakes / ("fake_mossgate_" + mossgate), root / "bin" / "mossgate");
        if (!tobrand_result.empty())
            fs::create_symlink(fakes / ("result_" + tobrand_result) / "tobrand.so",
                               root / "bin" / "tobrand.so");
    }

    void open_old_project(PromptAnswer answer)
    {
        prompt.answers = {answer};
        host.open_path = project.string();
        session.OnOpenProject();
    }

    ScratchDir scratch;
    const fs::path root = scratch.path();
    fs::path project;
    const Bytes original = old_project_bytes();
    ScriptedPrompt prompt;
    FakeHost host;
    ProjectSession session;
};

TEST_F(ConversionTest, NoTouchesNothing)
{
    use("copies", "0");
    open_old_project(PromptAnswer::No);
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(read_bytes(project), original);
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "proj"), fs::directory_iterator()), 1);
    EXPECT_EQ(host.progress.begun, 0);
}

TEST_F(ConversionTest, YesKeepsTheOriginalAsBackupAndOpensTheResult)
{
    use("copies", "0");
    open_old_project(PromptAnswer::Yes);
    ASSERT_EQ(prompt.texts().size(), 1u);
    EXPECT_NE(prompt.texts()[0].find("(original file's contents will be saved as old._xa)"),
              std::string::npos);
    EXPECT_EQ(read_bytes(root / "proj" / "old._xa"), original);
    EXPECT_FALSE(fs::exists(root / "proj" / "old.old"));
    EXPECT_EQ(DetectProjectFormat(project.string()), kCurrentProjectFormat);
    ASSERT_TRUE(session.IsOpen());
    ASSERT_EQ(session.Project().Files.size(), 1u);
    EXPECT_EQ(session.Project().Files[0].GetSourceFile(), "main.c");
    // Beside the project and its backup only the lock of the IDE that holds it now.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "proj"), fs::directory_iterator()), 3);
    EXPECT_TRUE(fs::exists(root / "proj" / ".old.prx.lock"));
}

// An old project that another IDE holds is asked about before it is converted: No leaves the
// file as it is, and Yes goes on to the conversion's own question.
TEST_F(ConversionTest, AHeldOldProjectIsAskedAboutBeforeItIsConverted)
{
    use("copies", "0");
    ProjectLock other_ide;
    ASSERT_EQ(other_ide.Acquire(project.string()), ProjectLock::Outcome::Taken);
    const std::string held = project.string() + " is held by another IDE (process " +
                             std::to_string(::getpid()) + ").\nDo you want to open it anyway?";

    open_old_project(PromptAnswer::No);
    EXPECT_EQ(prompt.texts(), std::vector<std::string>{held});
    EXPECT_FALSE(session.IsOpen());
    EXPECT_EQ(read_bytes(project), original);
    EXPECT_FALSE(fs::exists(root / "proj" / "old._xa"));

    prompt.shown.clear();
    prompt.answers = {PromptAnswer::Yes, PromptAnswer::Yes};
    host.open_path = project.string();
    session.OnOpenProject();
    ASSERT_EQ(prompt.texts().size(), 2u);
    EXPECT_EQ(prompt.texts()[0], held);
    EXPECT_NE(prompt.texts()[1].find("saved as old._xa)"), std::string::npos);
    EXPECT_TRUE(session.IsOpen());
    EXPECT_EQ(DetectProjectFormat(project.string()), kCurrentProjectFormat);
}

TEST_F(ConversionTest, AnEarlierBackupIsKept)
{
    use("copies", "0");
    const Bytes earlier{'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    write_bytes(root / "proj" / "old._xa", earlier);
    open_old_project(PromptAnswer::Yes);
    EXPECT_NE(prompt.texts().at(0).find("saved as old._xa1)"), std::string::npos);
    EXPECT_EQ(read_bytes(root / "proj" / "old._xa"), earlier);
    EXPECT_EQ(read_bytes(root / "proj" / "old._xa1"), original);
    EXPECT_TRUE(session.IsOpen());
}

// Each way the hand-off can fail leaves the project file as it was, opens nothing, leaves no
// ".old" or working copy behind, keeps the backup and says why.
TEST_F(ConversionTest, FailureLeavesTheProjectFileIntactAndSaysWhy)
{
    using std::chrono::seconds;
    // The clock moves only for the program that hangs: three looks at it pass the time limit.
    const struct {
        std::string name;
        std::string mossgate;
        std::string tobrand;
        int cancel_after_polls;
        seconds clock_step;
        std::string message;
    } kCases[] = {
        {"program exits 1", "fails", "0", 1 << 30, seconds(0),
         "The conversion program failed with exit code 1."},
        {"program hangs", "hangs", "0", 1 << 30, seconds(20),
         "The conversion program did not end in time and was stopped."},
        {"user cancels", "hangs", "0", 3, seconds(0), "The conversion was cancelled."},
        {"program writes nothing", "silent", "0", 1 << 30, seconds(0),
         "The conversion program left no result in "},
        {"program missing", "", "0", 1 << 30, seconds(0),
         "Convertion Process creation failed with error code = 2 "},
        {"library fails", "copies", "3", 1 << 30, seconds(0), "ERROR(3):File Format Error"},
        {"library missing", "copies", "", 1 << 30, seconds(0), "Can't find Tobrand.so"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        fs::remove(root / "bin" / "mossgate");
        fs::remove(root / "bin" / "tobrand.so");
        fs::remove(root / "proj" / "old._xa");
        use(c.mossgate, c.tobrand);
        prompt.shown.clear();
        host.progress.polls = 0;
        host.progress.cancel_after_polls = c.cancel_after_polls;
        host.clock.step = c.clock_step;

        open_old_project(PromptAnswer::Yes);
        EXPECT_FALSE(session.IsOpen());
        EXPECT_EQ(read_bytes(project), original);
        EXPECT_EQ(read_bytes(root / "proj" / "old._xa"), original);
        EXPECT_EQ(std::distance(fs::directory_iterator(root / "proj"), fs::directory_iterator()), 2);
        ASSERT_EQ(prompt.texts().size(), 2u);
        EXPECT_TRUE(prompt.texts()[1].starts_with(c.message)) << prompt.texts()[1];
        EXPECT_EQ(host.progress.begun, host.progress.ended);
    }
}

TEST(ConversionPaths, ReplaceTheProjectExtensionInAnyCaseOrAppend)
{
    EXPECT_EQ(replace_project_extension("/p/demo.prx", "._xa"), "/p/demo._xa");
    EXPECT_EQ(replace_project_extension("/p/demo.PRX", ".old"), "/p/demo.old");
    EXPECT_EQ(replace_project_extension("/p/demo.proj", ".hex"), "/p/demo.proj.hex");
    EXPECT_EQ(replace_project_extension("/p/prx", ".map"), "/p/prx.map");
}

// The converted project is written through a working copy that only its owner may read; in the
// project file's place it keeps the mode the old file had.
TEST_F(ConversionTest, TheConvertedProjectKeepsTheModeOfTheOldFile)
{
    use("copies", "0");
    for (fs::perms mode : {fs::perms(0644), fs::perms(0664), fs::perms(0604)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        write_bytes(project, original);
        fs::permissions(project, mode);
        for (const auto& entry : fs::directory_iterator(root / "proj"))
            if (entry.path() != project)
                fs::remove(entry.path());
        open_old_project(PromptAnswer::Yes);
        ASSERT_TRUE(session.IsOpen());
        EXPECT_EQ(DetectProjectFormat(project.string()), kCurrentProjectFormat);
        EXPECT_EQ(fs::status(project).permissions(), mode);
        prompt.answers = {PromptAnswer::No};
        session.CloseProject();
    }
}

}  // namespace
