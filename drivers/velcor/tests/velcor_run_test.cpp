// Velcor's pipeline with the real tools, run in a folder of its own as a user would run it
// there: per-source lines, totals, the stop after a failing step, where the intermediates go
// and that they are gone afterwards, missing libraries and the exit code. The compiler is
// given units of declarations, which it turns into complete modules.
#include "velcor_run.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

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
    static Outcome run(std::vector<std::string> words, const fs::path& tools = kBin)
    {
        VelcorParse parsed = parse_velcor_arguments(argument_vector(words));
        EXPECT_TRUE(parsed.options);
        VelcorRecords records(*parsed.options, msg_out, update);
        return captured([&] { return run_velcor(*parsed.options, records, tools); });
    }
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
    for (const char* file : {"brantle.so", "brantle_mcpp", "nemrath.so", "quissel.so"})
        fs::copy_file(kBin / file, tools / file);
    Outcome outcome = run({"/Pnoopt", "/Onoobj", "a.c"}, tools);
    EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out << outcome.err;
    EXPECT_FALSE(exists("a.obj"));
}

// A failed step before the assembler leaves no object or listing of the source that an older
// run made: they would look up to date.
TEST_F(VelcorRunTest, FailedStepLeavesNoOlderObjectOrListing)
{
    const struct {
        const char* step;
        const char* source;
        const char* message;
    } kFailures[] = {
        {"preprocessor", "#include \"missing.h\"\nint x;\n", "(P:"},
        {"compiler", "int ok;\nint broken\nint after;\n", "ERROR(C:"},
    };
    for (const auto& c : kFailures) {
        SCOPED_TRACE(c.step);
        write("a.c", c.source);
        write("a.obj", "older object");
        write("a.lst", "older listing");
        Outcome outcome = run({"/Lprint", "a.c"});
        EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
        EXPECT_NE(outcome.out.find(c.message), std::string::npos) << outcome.out;
        EXPECT_FALSE(exists("a.obj"));
        EXPECT_FALSE(exists("a.lst"));
        EXPECT_TRUE(temporary_folder_empty());
    }
}

// Without an object the source's line names the source checked, not an object.
TEST_F(VelcorRunTest, FailedStepLeavesAPipeNamedAsTheObjectInPlace)
{
    write("a.c", "int broken\n");
    ASSERT_EQ(::mkfifo((folder / "a.obj").c_str(), 0600), 0);
    Outcome outcome = run({"a.c"});
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(fs::status(folder / "a.obj").type(), fs::file_type::fifo);
}

TEST_F(VelcorRunTest, CheckOnlyLineNamesTheSource)
{
    write("a.c", "int x = 1;\n");
    Outcome outcome = run({"/Onoobj", "a.c"});
    EXPECT_EQ(outcome.exit_code, DRIVER_OK);
    EXPECT_EQ(outcome.out, "a.c...\na.c - 0 error(s),0 warning(s)\n");
    EXPECT_FALSE(exists("a.obj"));
}

// The object names the assembler's source as it would stand beside the C source, never the
// private work folder: two compiles of one source give the same bytes, and the map and the
// linker's messages name the source's own folder.
TEST_F(VelcorRunTest, ObjectNamesTheSourceNotTheWorkFolder)
{
    write("src/u.c", "int shared;\nint get(void) { return shared; }\n");
    const struct {
        const char* switches;
        const char* shown;
    } kSteps[] = {{"", "src/u.opt"}, {"/Pnoopt", "src/u.asm"}};
    for (const auto& c : kSteps) {
        SCOPED_TRACE(c.shown);
        std::vector<std::string> objects;
        for (int compile = 0; compile < 2; ++compile) {
            std::vector<std::string> words = {"src/u.c"};
            if (*c.switches)
                words.insert(words.begin(), c.switches);
            Outcome outcome = run(words);
            ASSERT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out;
            objects.push_back(read("src/u.obj"));
        }
        EXPECT_EQ(objects[0], objects[1]);
        EXPECT_NE(objects[0].find(c.shown), std::string::npos);
        EXPECT_EQ(objects[0].find("velcor-"), std::string::npos);
    }
}

// A C file name is seldom an assembler word; the module it names is, in every model, and
// the huge models name their segments after it.
TEST_F(VelcorRunTest, AnyFileNameGivesAModuleOfOneWord)
{
    const struct {
        const char* source;
        const char* object;
        const char* module;
    } kNames[] = {
        {"my-module.c", "my-module.obj", "my_module"}, {"1st.c", "1st.obj", "_1st"},
        {"main.v2.c", "main.v2.obj", "main_v2"},       {"my prog.c", "my prog.obj", "my_prog"},
        {"a(1).c", "a(1).obj", "a_1_"},
    };
    for (const auto& c : kNames) {
        write(c.source, "int f(int a)\n{\n    return a + 1;\n}\n");
        for (const char* model : {"/Cdm:s", "/Cdm:h"}) {
            SCOPED_TRACE(std::string(c.source) + " " + model);
            Outcome outcome = run({"/Ccm:h", model, c.source});
            EXPECT_EQ(outcome.exit_code, DRIVER_OK) << outcome.out;
            EXPECT_EQ(outcome.out, std::string(c.source) + "...\n" + c.object +
                                       " - 0 error(s),0 warning(s)\n");
            std::string object = read(c.object);
            EXPECT_NE(object.find(c.module), std::string::npos);
            EXPECT_NE(object.find(std::string("?CODE_") + c.module), std::string::npos);
        }
    }
}

// After '#line 1 "named.c"' the compiler's messages name named.c as the directive writes it,
// not a file in the preprocessor's private folder.
TEST_F(VelcorRunTest, MessagesAfterALineDirectiveNameItsFile)
{
    write("src/l.c", "/* x */\n#line 1 \"named.c\"\n\nint f(void) { return undeclared_y; }\n"
                     "#line 30 \"dir/other.c\"\nint g(void) { return undeclared_z; }\n");
    Outcome outcome = run({"/Ccm:s", "/Cdm:s", "src/l.c"});
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(outcome.out, "src/l.c...\n"
                           "ERROR(C:312):named.c(2): undeclared name undeclared_y\n"
                           "ERROR(C:312):dir/other.c(30): undeclared name undeclared_z\n"
                           "2 - error(s),0 - warning(s).\n");
}

// Without a folder for its intermediates velcor compiles nothing, and says where the folder
// was to be and why it could not be made.
TEST_F(VelcorRunTest, NoFolderForTheIntermediatesNamesThePlaceAndTheReason)
{
    write("prog.c", "int x;\n");
    write("plain_file", "");
    const struct {
        std::string tmpdir;
        std::string reason;
    } cases[] = {
        {(folder / "missing").string(), (folder / "missing").string() + ": No such file or directory"},
        {(folder / "plain_file").string(), (folder / "plain_file").string() + ": Not a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tmpdir);
        ::setenv("TMPDIR", c.tmpdir.c_str(), 1);
        Outcome outcome = run({"prog.c"});
        EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "Can't create a folder for the intermediate files: " + c.reason + "\n");
        EXPECT_FALSE(exists("prog.obj"));
    }
}

// A source that is no file is refused by the step that reads it, before anything reads it:
// /dev/zero was once read without end, and a FIFO waited for a writer for ever.
TEST_F(VelcorRunTest, SourcesThatAreNoFilesAreRefused)
{
    ASSERT_EQ(::mkfifo("pipe.c", 0600), 0);
    fs::create_symlink("/dev/zero", "zero.c");
    fs::create_directory("folder.c");
    for (const char* source : {"pipe.c", "zero.c", "folder.c"}) {
        for (bool preprocess : {true, false}) {
            SCOPED_TRACE(std::string(source) + (preprocess ? "" : " /Gnocpp"));
            std::vector<std::string> words = {source};
            if (!preprocess)
                words.insert(words.begin(), "/Gnocpp");
            Outcome outcome = run(words);
            EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
            EXPECT_NE(outcome.out.find(preprocess ? "Can't open source file: " : "cannot open"),
                      std::string::npos)
                << outcome.out;
            EXPECT_FALSE(exists(fs::path(source).replace_extension(".obj")));
            EXPECT_TRUE(temporary_folder_empty());
        }
    }
}

// A full temporary folder: with every amount of room left, the step whose write no longer
// fits fails with the system's reason, the run ends with 2, and no object or temporary is
// left. The folder is a small file system of its own, which only a process allowed to mount
// one can make.
TEST_F(VelcorRunTest, FullTemporaryFolderFailsTheSource)
{
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", (folder / "tmp").c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system can be mounted here";
    struct Unmount {
        fs::path at;
        ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
    } unmount{folder / "tmp"};
    std::string source;
    for (int i = 0; i < 60; ++i)
        source += "long f" + std::to_string(i) + "(long a, long b) { return a * b + " +
                  std::to_string(i) + "; }\n";
    write("unit.c", source);
    for (std::size_t room : {0u, 4'096u, 16'384u, 32'768u, 49'152u}) {
        SCOPED_TRACE(room);
        {
            std::ofstream filler(folder / "tmp" / "filler", std::ios::binary);
            filler << std::string(64 * 1024 - room, 'x');
        }
        Outcome outcome = run({"unit.c"});
        EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
        EXPECT_NE(outcome.out.find(": No space left on device\n"), std::string::npos)
            << outcome.out;
        EXPECT_FALSE(exists("unit.obj"));
        EXPECT_EQ(fs::directory_iterator(folder / "tmp")->path().filename(), "filler");
        fs::remove(folder / "tmp" / "filler");
        EXPECT_TRUE(temporary_folder_empty());
    }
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

// A compiler library that is there but cannot be loaded is named with the loader's reason,
// and the failed step counts an error.
TEST_F(VelcorRunTest, CompilerThatCannotBeLoadedIsNamedWithTheReason)
{
    write("a.c", "int x;\n");
    fs::create_directory("tools");
    for (const char* file : {"brantle.so", "brantle_mcpp"})
        fs::copy_file(kTools / "preprocessor_only" / file, fs::path("tools") / file);
    write("tools/nemrath.so", "no library");
    Outcome outcome = run({"a.c"}, folder / "tools");
    EXPECT_EQ(outcome.exit_code, DRIVER_STEP_FAILED);
    EXPECT_EQ(outcome.out, "a.c...\n1 - error(s),0 - warning(s).\n");
    EXPECT_EQ(outcome.err, "Can't load Nemrath.so: " + (folder / "tools" / "nemrath.so").string() +
                               ": file too short\n");
    EXPECT_TRUE(temporary_folder_empty());
}

}  // namespace
