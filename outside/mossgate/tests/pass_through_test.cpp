// The program as the IDE starts it, from build/bin.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "testing/run_program.h"
#include "testing/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the built mossgate program on a project file in a scratch folder, then checks its exit code
// and the files left behind. The fixture writes the input as p.prx and the result is expected as
// p.old beside it.
std::string read_text(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class MossgateTest : public ::testing::Test {
protected:
    ProgramRun run_on(const std::string& bytes)
    {
        // Empty input creates no file at all, so the program is given a missing path.
        if (!bytes.empty())
            std::ofstream(dir / "p.prx", std::ios::binary) << bytes;
        return run_program(fs::path(XA_BIN_DIR) / "mossgate", {(dir / "p.prx").string()});
    }
    ScratchDir scratch;
    const fs::path dir = scratch.path();
};

TEST_F(MossgateTest, PassesAnOldProjectThroughToItsOldName)
{
    // The explicit length keeps the embedded zero byte, and splitting the literal stops "\x07"
    // from absorbing the digits of "212".
    const std::string old(std::string("\x07" "212\xFF" "rest\0of it", 15));
    const ProgramRun run = run_on(old);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(read_text(dir / "p.old"), old);
    EXPECT_EQ(read_text(dir / "p.prx"), old);
}

TEST_F(MossgateTest, RefusesEveryOtherFileWithOneLine)
{
    const ProgramRun current = run_on(std::string("KRXA 300\0", 9));
    EXPECT_EQ(current.exit_code, 1);
    EXPECT_FALSE(fs::exists(dir / "p.old"));
    EXPECT_EQ(std::count(current.err.begin(), current.err.end(), '\n'), 1);
    // Without this the next run would find the earlier file again.
    fs::remove(dir / "p.prx");
    EXPECT_EQ(run_on("").exit_code, 2);
}

TEST_F(MossgateTest, AResultThatCannotBeWrittenGivesThree)
{
    // A non-empty directory occupies the result's name, so no file can replace it.
    fs::create_directories(dir / "p.old" / "inside");
    EXPECT_EQ(run_on("\x03" "212\xFF").exit_code, 3);
    EXPECT_TRUE(fs::is_directory(dir / "p.old"));
}

}  // namespace
