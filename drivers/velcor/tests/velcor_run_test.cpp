// Velcor's pipeline with the real tools, run in a folder of its own as a user would run it
// there: per-source lines, totals, the stop after a failing step, where the intermediates go
// and that they are gone afterwards, missing libraries and the exit code. The compiler is
// given units of declarations, which it turns into complete modules.
#include "velcor_run.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "pipeline_folder_test.h"

namespace fs = std::filesystem;

namespace {

const fs::path kBin = XA_BIN_DIR;
const fs::path kTools = VELCOR_TOOLS;

using Outcome = PipelineOutcome;

class VelcorRunTest : public PipelineFolderTest {
protected:
    // The run's temporary folder lies inside the scratch folder, where a test can see that
    // nothing is left.
    void SetUp() override
    {
        PipelineFolderTest::SetUp();
        fs::create_directory(folder / "tmp");
        const char* tmp = std::getenv("TMPDIR");
        previous_tmp_ = tmp ? std::optional<std::string>(tmp) : std::nullopt;
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
    }
    void TearDown() override
    {
        if (previous_tmp_)
            ::setenv("TMPDIR", previous_tmp_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
        PipelineFolderTest::TearDown();
    }

    bool temporary_folder_empty() const { return fs::is_empty(folder / "tmp"); }

    static Outcome run(std::vector<std::string> words, const fs::path& tools = kBin)
    {
        VelcorParse parsed = parse_velcor_arguments(argument_vector(words));
        EXPECT_TRUE(parsed.options);
        VelcorRecords records(*parsed.options, msg_out, update);
        return captured([&] { return run_velcor(*parsed.options, records, tools); });
    }

private:
    std::optional<std::string> previous_tmp_;
};

const std::string kDeclarations =
    "#include \"sizes.h\"\n"
    "int counter;\n"
    "char buffer[SIZE];\n"
    "unsigned long ticks;\n"
    "extern int elsewhere;\n";

TEST_F(VelcorRunTest, CompilesEachSourceIntoAnObjectBesideIt)
{
    write("inc/sizes.h", "#define SIZE 8\n");
    write("src/prog.c", kDeclarations);
    write("second.C", "long total;\n");
    Outcome outcome = run({"/Iinc", "src/prog.c", "second.C"});

    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "src/prog.c...\nsrc/prog.obj - 0 error(s),0 warning(s)\n"
                           "second.C...\nsecond.obj - 0 error(s),0 warning(s)\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_TRUE(exists("src/prog.obj"));
    EXPECT_TRUE(exists("second.obj"));
    // Nothing but the objects is left: no intermediate beside the sources, no listing, and
    // the work folder is gone.
    for (const char* name : {"src/prog.i", "src/prog.asm", "src/prog.dbg", "src/prog.opt",
                             "src/prog.lst", "second.asm", "tmp1.$$$"})
        EXPECT_FALSE(exists(name)) << name;
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(VelcorRunTest, HandWrittenFilesBesideTheSourceAreLeftAlone)
{
    write("inc/sizes.h", "#define SIZE 8\n");
    write("prog.c", kDeclarations);
    write("prog.asm", "; written by hand\n");
    write("prog.i", "kept\n");
    Outcome outcome = run({"/Iinc", "/Lprint", "prog.c"});

    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out;
    EXPECT_EQ(read("prog.asm"), "; written by hand\n");
    EXPECT_EQ(read("prog.i"), "kept\n");
    // The listing is kept, and shows the compiler's module.
    EXPECT_NE(read("prog.lst").find("?C_PSWL"), std::string::npos);
}

TEST_F(VelcorRunTest, CompileErrorStopsTheRunWithItsLineAndTotals)
{
    write("bad.c", "int ok;\nint broken\nint after;\n");
    write("never.c", "int x;\n");
    Outcome outcome = run({"bad.c", "never.c"});

    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    // The compiler's message names the C source, as the preprocessor's "#line" told it.
    EXPECT_TRUE(outcome.out.starts_with("bad.c...\nERROR(C:10")) << outcome.out;
    EXPECT_NE(outcome.out.find("):bad.c("), std::string::npos) << outcome.out;
    EXPECT_TRUE(outcome.out.ends_with(" - error(s),0 - warning(s).\n")) << outcome.out;
    EXPECT_EQ(outcome.out.find("never.c"), std::string::npos);
    EXPECT_FALSE(exists("never.obj"));
    EXPECT_TRUE(temporary_folder_empty());
}

// Warnings of the preprocessor and of the compiler add up in the source's line.
TEST_F(VelcorRunTest, SourceLineAddsUpTheWarningsOfEveryTool)
{
    write("warn.c", "#define TWICE 1\n#define TWICE 2\n__data int x;\n");
    Outcome outcome = run({"/Gnocext", "warn.c"});

    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_NE(outcome.out.find("WARNING(C:529):warn.c(3):"), std::string::npos) << outcome.out;
    std::size_t warnings = 0;
    for (std::size_t at = outcome.out.find("WARNING("); at != std::string::npos;
         at = outcome.out.find("WARNING(", at + 1))
        ++warnings;
    EXPECT_GE(warnings, 2u) << outcome.out;
    EXPECT_NE(outcome.out.find("warn.obj - 0 error(s)," + std::to_string(warnings) +
                               " warning(s)\n"),
              std::string::npos)
        << outcome.out;
}

TEST_F(VelcorRunTest, DefinitionsReachThePreprocessor)
{
    write("cond.c", "#if defined(SIZE) && defined(__VELCOR__) && defined(__CODEHUGE__)\n"
                    "char area[SIZE];\n#else\nthis does not compile\n#endif\n");
    Outcome outcome = run({"/DSIZE=3", "/Ccm:h", "cond.c"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out;
}

TEST_F(VelcorRunTest, WithoutThePreprocessorTheCompilerReadsTheSource)
{
    // No preprocessor in the tool folder: the run would fail if it were called.
    fs::path tools = folder / "no_preprocessor";
    fs::create_directory(tools);
    for (const char* library : {"nemrath.so", "siltern.so", "quissel.so"})
        fs::copy_file(kBin / library, tools / library);
    write("raw.c", "#line 1 \"raw.c\"\nint x;\n");
    Outcome outcome = run({"/Gnocpp", "raw.c"}, tools);
    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out << outcome.err;
    EXPECT_TRUE(exists("raw.obj"));
}

TEST_F(VelcorRunTest, NoObjectAndNoOptimizerSwitchesAreHonoured)
{
    write("a.c", "int x = 1;\n");
    fs::path tools = folder / "no_optimizer";
    fs::create_directory(tools);
    for (const char* library : {"brantle.so", "nemrath.so", "quissel.so"})
        fs::copy_file(kBin / library, tools / library);
    Outcome outcome = run({"/Pnoopt", "/Onoobj", "a.c"}, tools);
    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out << outcome.err;
    EXPECT_FALSE(exists("a.obj"));
}

TEST_F(VelcorRunTest, MissingCompilerIsReportedOnTheErrorStream)
{
    write("a.c", "int x;\n");
    Outcome outcome = run({"a.c"}, kTools / "preprocessor_only");
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(outcome.out, "a.c...\n0 - error(s),0 - warning(s).\n");
    EXPECT_EQ(outcome.err, "Can't find Nemrath.so\n");
    EXPECT_TRUE(temporary_folder_empty());
}

}  // namespace
