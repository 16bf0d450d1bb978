// Grenlow's pipeline with the real preprocessor and a stand-in assembler, run in a folder of
// its own as a user would run it there: per-source lines, the clean-up of intermediates, the
// stop after a failing step, missing libraries and the exit code.
#include "grenlow_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "console_messages.h"
#include "driver_skeleton.h"
#include "pipeline_folder_test.h"

namespace fs = std::filesystem;

namespace {

const fs::path kTools = GRENLOW_TOOLS;

using Outcome = PipelineOutcome;

class GrenlowRunTest : public PipelineFolderTest {
protected:
    // Runs Grenlow's pipeline on `words` with the libraries of the tool folder `tools`.
    static Outcome run(std::vector<std::string> words, const char* tools = "both")
    {
        GrenlowParse parsed = parse_grenlow_arguments(argument_vector(words));
        EXPECT_TRUE(parsed.options);
        GrenlowAssemblerRecord filled(*parsed.options, msg_out, update);
        return captured([&] { return run_grenlow(*parsed.options, filled, kTools / tools); });
    }
};

TEST_F(GrenlowRunTest, PreprocessesAndAssemblesEachSourceInOrder)
{
    write("inc/defs.inc", "; the sizes, aren't they\n#define SIZE 4\n");
    write("prog.asm", "#include \"defs.inc\"\n#define TWICE(x) ((x)*2)\n"
                      "#ifdef __GRENLOW__\n  MOV R0,#TWICE(SIZE) ; it's done\n#endif\n  END\n");
    write("second.asm", "  NOP\n");
    Outcome outcome = run({"/Iinc", "/Lprint", "prog.asm", "second.asm"});

    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "prog.asm...\nprog.obj - 0 error(s),0 warning(s);\n"
                           "second.asm...\nsecond.obj - 0 error(s),0 warning(s);\n");
    EXPECT_EQ(outcome.err, "");
    // The assembler read the preprocessor's output from the run's own folder, under the name
    // it would have beside the source; the text begins with the source's name.
    std::string object = read("prog.obj");
    std::string read_from = object.substr(7, object.find('\n') - 7);
    EXPECT_EQ(fs::path(read_from).filename(), "prog.i");
    EXPECT_EQ(fs::path(read_from).parent_path().parent_path(), folder / "tmp");
    EXPECT_TRUE(object.starts_with("source=" + read_from +
                                   "\nshown=prog.i\nobject=prog.obj\nlisting=prog.lst\n"
                                   "preprocessed=" + read_from +
                                   "\n---\n#line 1 \"prog.asm\"\n"))
        << object;
    EXPECT_NE(object.find("  MOV R0,#((4)*2) ; it's done\n"), std::string::npos) << object;
    EXPECT_TRUE(exists("prog.lst"));
    EXPECT_TRUE(exists("second.obj"));
    EXPECT_FALSE(exists("prog.i"));
    EXPECT_FALSE(exists("second.i"));
    EXPECT_TRUE(exists("prog.asm"));
    EXPECT_TRUE(temporary_folder_empty());
}

// A file of the user's own named like the preprocessed text beside the source is never
// touched, whether the source assembles or fails.
TEST_F(GrenlowRunTest, UsersFileNamedLikeThePreprocessedTextIsLeftAlone)
{
    write("m.i", "mine\n");
    write("m.asm", "  NOP\n");
    write("bad.i", "mine too\n");
    write("bad.asm", "ERROR\n");
    EXPECT_EQ(run({"m.asm"}).exit_code, DRIVER_OK);
    EXPECT_EQ(run({"bad.asm"}).exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(read("m.i"), "mine\n");
    EXPECT_EQ(read("bad.i"), "mine too\n");
    EXPECT_TRUE(exists("m.obj"));
    EXPECT_TRUE(temporary_folder_empty());
}

TEST_F(GrenlowRunTest, NoappAssemblesTheSourceItself)
{
    write("Prog.ASM", "#define X 1\n  NOP\n");
    // No preprocessor library in this folder: it is not needed.
    Outcome outcome = run({"/Anoapp", "Prog.ASM"}, "assembler_only");
    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "Prog.ASM...\nProg.obj - 0 error(s),0 warning(s);\n");
    EXPECT_TRUE(read("Prog.obj").starts_with("source=Prog.ASM\nshown=(none)\nobject=Prog.obj\n"
                                             "listing=(none)\n"));
    EXPECT_FALSE(exists("Prog.i"));
    EXPECT_FALSE(exists("Prog.lst"));
}

TEST_F(GrenlowRunTest, NoobjWritesNoObjectButNamesIt)
{
    write("a.asm", "  NOP\n");
    Outcome outcome = run({"/Onoobj", "a.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "a.asm...\na.obj - 0 error(s),0 warning(s);\n");
    EXPECT_FALSE(exists("a.obj"));
    EXPECT_FALSE(exists("a.i"));
}

TEST_F(GrenlowRunTest, WarningsKeepTheRunGoing)
{
    write("a.asm", "WARNING\n");
    write("b.asm", "NOP\n");
    Outcome outcome = run({"a.asm", "b.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "a.asm...\nWARNING(A:1):a.asm(1):stand-in warning\n"
                           "a.obj - 0 error(s),1 warning(s);\n"
                           "b.asm...\nb.obj - 0 error(s),0 warning(s);\n");
}

// Each step's counters are added to the source's totals: a preprocessor warning is not lost
// when the assembler then writes its own counts.
TEST_F(GrenlowRunTest, TotalsAddEveryStepsCounters)
{
    write("a.asm", "#foo\nWARNING\n");
    Outcome outcome = run({"a.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_TRUE(outcome.out.ends_with("a.obj - 0 error(s),2 warning(s);\n")) << outcome.out;
    EXPECT_NE(outcome.out.find("WARNING(P:"), std::string::npos) << outcome.out;
}

TEST_F(GrenlowRunTest, AssemblyErrorsStopTheRunAndRemoveTheObject)
{
    write("inc.inc", "ERROR\n");
    write("a.asm", "NOP\n#include \"inc.inc\"\nERROR\n");
    write("b.asm", "NOP\n");
    Outcome outcome = run({"a.asm", "b.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    std::string included = fs::canonical("inc.inc").string();
    EXPECT_EQ(outcome.out, "a.asm...\n"
                           "ERROR(A:1):" + fs::relative(included).string() + "(1):stand-in error\n"
                           "ERROR(A:1):a.asm(3):stand-in error\n"
                           "2 - error(s),0 - warning(s).\n");
    EXPECT_FALSE(exists("a.obj"));
    EXPECT_FALSE(exists("a.i"));
    EXPECT_FALSE(exists("b.obj"));  // the run stopped before it
    EXPECT_TRUE(exists("a.asm"));
}

TEST_F(GrenlowRunTest, PreprocessorErrorsStopBeforeTheAssembler)
{
    write("a.asm", "NOP\n#error no way\n");
    write("b.asm", "NOP\n");
    write("a.obj", "older object");  // an older run's outputs would look up to date
    write("a.lst", "older listing");
    Outcome outcome = run({"/DMODE=1", "a.asm", "b.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(outcome.out, "a.asm...\nERROR(P:0):a.asm(2):#error no way\n"
                           "1 - error(s),0 - warning(s).\n");
    EXPECT_FALSE(exists("a.i"));
    EXPECT_FALSE(exists("a.obj"));
    EXPECT_FALSE(exists("a.lst"));
    EXPECT_TRUE(exists("a.asm"));
}

TEST_F(GrenlowRunTest, MissingLibraryCountsAsAFailedStep)
{
    const struct {
        std::vector<std::string> words;
        const char* tools;
        const char* err;
    } cases[] = {
        {{"a.asm"}, "none", "Can't find Brantle.so\n"},
        {{"a.asm"}, "preprocessor_only", "Can't find Quissel.so\n"},
        {{"/Anoapp", "a.asm"}, "none", "Can't find Quissel.so\n"},
    };
    write("a.asm", "NOP\n");
    write("b.asm", "NOP\n");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        std::vector<std::string> words = c.words;
        words.push_back("b.asm");
        Outcome outcome = run(words, c.tools);
        EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
        EXPECT_EQ(outcome.err, c.err);
        EXPECT_EQ(outcome.out, "a.asm...\n0 - error(s),0 - warning(s).\n");
        EXPECT_FALSE(exists("a.i"));
        EXPECT_FALSE(exists("a.obj"));
    }
}

TEST_F(GrenlowRunTest, DefinitionsReachThePreprocessorAfterThePredefinedMacros)
{
    write("a.asm", "__GRENLOW__ __KORVANTIS__ __XA__ __XAS3__ __CODEHUGE__ __DATATINY__ ONE TWO\n"
                   "#if __GRENLOW__ != 301\nERROR\n#endif\n");
    Outcome outcome = run({"/Gxas3", "/Gcm:h", "/Gdm:t", "/DONE=1", "-DTWO=2", "a.asm"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out;
    EXPECT_NE(read("a.obj").find("\n301 301 1 1 1 1 1 2\n"), std::string::npos) << read("a.obj");
}

}  // namespace
