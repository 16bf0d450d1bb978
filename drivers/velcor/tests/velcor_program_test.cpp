// The velcor program itself: banner, help, hint, wrong parameters and its exit codes, and
// how it ends when a write fails or a signal stops it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "driver_program_checks.h"
#include "run_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kVelcor = std::filesystem::path(XA_BIN_DIR) / "velcor";

const std::string kBanner =
    "KORVANTIS CORVANE COMPILER 3.01\n"
    "Compiles C sources for the XA into relocatable object modules.\n";

const std::string kUsage =
    "Usage: \n\tvelcor [options] source_file(s) \n"
    "where:\n"
    "options - optional parameters : \n"
    "\t /Dstring - define the string argument to be transferred\n\t\t    to a preprocessor;\n"
    "\t /Ipath - include additional path for *.h files;\n"
    "\t /Gnocext - defines strict ANSI C compilation without\n\t\t    Korvantis C extensions;\n"
    "\t /Gigw - ignore warning;\n"
    "\t /Gspri - source options priority;controls specified in the\n\t\t  source file have "
    "priority over command line controls;\n"
    "\t /Gnocpp - the preprocessor will not run before the C Compiler;\n"
    "\t /G[xag3,xas3,xah4] - set chip architecture;\n"
    "\t /Ccm:[s,l,h] - set code memory model(SMALL,LARGE or HUGE);\n"
    "\t /Cdm:[t,s,m,l,h] - set data memory model(TINY,SMALL,MEDIUM,LARGE,HUGE);\n"
    "\t /Cnoansi - disables standard C integral promotion rules;\n"
    "\t /Asfr16 - set word access sfr;\n"
    "\t /Aoverlap - overlap code with data memory space;\n"
    "\t /Ar16 - set register's number to 16(default 8);\n"
    "\t /Pnoopt - disables optimization process;\n"
    "\t /Onoobj - compile without creating an object file;\n"
    "\t /Lprint - print listing file;\n"
    "\nsource_file(s) - the only file or list of files[*.c];\n";

TEST(VelcorProgram, HelpPrintsTheUsageExactly)
{
    expect_help_prints_usage(kVelcor, kBanner, kUsage);
}

TEST(VelcorProgram, NoArgumentsGiveTheHint)
{
    expect_hint_without_arguments(kVelcor, kBanner, "Use velcor /? or /h for help.\n");
}

TEST(VelcorProgram, WrongParameterEndsWithOne)
{
    expect_wrong_parameters(kVelcor, kBanner,
                            {{{"prog.c", "prog.cpp"}, "Wrong parameter -prog.cpp\n"}});
}

// The program finds its tools beside itself and compiles as the pipeline tests show.
TEST(VelcorProgram, CompilesASourceWithTheToolsBesideIt)
{
    ScratchDir folder;
    folder.write_text("prog.c", "int ready = 1;\n");
    folder.write_text("bad.c", "int ;;; (\n");
    ProgramRun good = run_program(kVelcor, {"prog.c"}, folder.path());
    EXPECT_EQ(good.exit_code, 0);
    EXPECT_EQ(good.out, kBanner + "prog.c...\nprog.obj - 0 error(s),0 warning(s)\n");
    EXPECT_TRUE(std::filesystem::exists(folder / "prog.obj"));

    ProgramRun bad = run_program(kVelcor, {"bad.c"}, folder.path());
    EXPECT_EQ(bad.exit_code, 2);
    EXPECT_NE(bad.out.find("ERROR(C:"), std::string::npos) << bad.out;
}

// A UTF-8 byte-order mark in front of the first line, as editors write it, is skipped with the
// preprocessor and without it. A null character would make the preprocessor drop the text
// after it: the source is refused with the line, and no object is written; so it is when the
// compiler reads the source itself.
TEST(VelcorProgram, ByteOrderMarkIsSkippedAndNullCharacterRefused)
{
    using namespace std::string_literals;
    ScratchDir folder;
    folder.write_text("h.h", "int from_header(void);\n");
    folder.write_text("bom.c", "\xEF\xBB\xBF#include \"h.h\"\nint f(void) { return 1; }\n");
    folder.write_text("plain.c", "\xEF\xBB\xBFint f(void) { return 1; }\n");
    folder.write_text("nul.c", "int f(void) { return 1; }\n\0int g(void) { return no_such; }\n"s);
    folder.write_text("direct.c", "int x\0y;\n"s);
    folder.write_text("block.c", "int x;\n/* a\0b */ int y;\n"s);
    folder.write_text("line.c", "int x; // a\0b\nint y;\n"s);
    const struct {
        std::vector<std::string> args;
        int exit_code;
        std::string messages;  // what velcor prints between the source's name and the end
        const char* object;
    } kCases[] = {
        {{"bom.c"}, 0, "", "bom.obj"},
        {{"/Gnocpp", "plain.c"}, 0, "", "plain.obj"},
        {{"nul.c"}, 2, "ERROR(P:0):nul.c(2):Illegal null character\n", "nul.obj"},
        // Read by the compiler itself, the null character is refused where it stands rather
        // than dropped, which would join "x" and "y" into one name.
        {{"/Gnocpp", "direct.c"}, 2, "ERROR(C:108):direct.c(1): illegal character\n",
         "direct.obj"},
        // In a comment too, as the preprocessor refuses it there.
        {{"/Gnocpp", "block.c"}, 2, "ERROR(C:108):block.c(2): illegal character\n", "block.obj"},
        {{"/Gnocpp", "line.c"}, 2, "ERROR(C:108):line.c(1): illegal character\n", "line.obj"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.args.back());
        ProgramRun run = run_program(kVelcor, c.args, folder.path());
        EXPECT_EQ(run.exit_code, c.exit_code) << run.out;
        std::string listed = kBanner + c.args.back() + "...\n" + c.messages;
        EXPECT_TRUE(run.out.starts_with(listed)) << run.out;
        EXPECT_EQ(std::filesystem::exists(folder / c.object), c.exit_code == 0);
    }
}

// Messages that cannot be written are no clean run: with standard output on a full device
// velcor fails, and says so on the error output.
TEST(VelcorProgram, LostMessagesFailTheRun)
{
    ScratchDir folder;
    folder.write_text("prog.c", "int ready = 1;\n");
    expect_lost_messages_fail(kVelcor, {"prog.c"}, folder.path());
    expect_lost_messages_fail(kVelcor, {"/h"}, folder.path());
}

// An object or a listing whose name reaches one of the run's sources (a link to it, or the
// source itself under another name) would put the object in place of the source: the run is
// refused before any tool runs, naming both, and writes nothing.
TEST(VelcorProgram, AnOutputThatIsASourceIsRefusedAndNothingIsWritten)
{
    expect_outputs_onto_sources_refused(kVelcor, kBanner, {"t.c", "u.c"},
                                        "int f(void) { return 1; }\n", {
        {{"t.c"}, "t.obj", "t.c", "Can't write t.obj: it is the same file as the source t.c\n"},
        {{"/Lprint", "t.c"}, "t.lst", "t.c",
         "Can't write t.lst: it is the same file as the source t.c\n"},
        {{"/Onoobj", "/Lprint", "t.c"}, "t.lst", "t.c",
         "Can't write t.lst: it is the same file as the source t.c\n"},
        {{"t.c", "u.c"}, "t.obj", "u.c", "Can't write t.obj: it is the same file as the source u.c\n"},
        {{"./t.c"}, "t.obj", "t.c", "Can't write ./t.obj: it is the same file as the source ./t.c\n"},
    });
    // Without a listing the listing's name is no output: a link of that name stays unused.
    ScratchDir folder;
    folder.write_text("t.c", "int f(void) { return 1; }\n");
    std::filesystem::create_symlink("t.c", folder / "t.lst");
    ProgramRun run = run_program(kVelcor, {"t.c"}, folder.path());
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(folder.read_text("t.c"), "int f(void) { return 1; }\n");
}

// An object or a listing whose name reaches a file that a source includes (through a link,
// symbolic or hard, found beside the source or through "/I") would put the object in place of
// it: the run ends before anything is written, naming both. A later source's includes count
// too, when an earlier source's output is reached by other names.
TEST(VelcorProgram, AnOutputThatIsAnIncludedFileIsRefusedAndNothingIsWritten)
{
    expect_outputs_onto_included_files_refused(kVelcor, kBanner, {
        {"h.h", "int h;\n"},
        {"inc/g.h", "int g;\n"},
        {"u.c", "#include \"h.h\"\nint f(void) { return h; }\n"},
        {"w.c", "#include <g.h>\nint f(void) { return g; }\n"},
        {"a.c", "int a;\n"},
    }, {
        {{"u.c"}, "u.obj", "h.h", false, "u.c...\n",
         "Can't write u.obj: it is the same file as the included file h.h\n"},
        {{"/Lprint", "u.c"}, "u.lst", "h.h", false, "u.c...\n",
         "Can't write u.lst: it is the same file as the included file h.h\n"},
        {{"/Onoobj", "/Lprint", "u.c"}, "u.lst", "h.h", true, "u.c...\n",
         "Can't write u.lst: it is the same file as the included file h.h\n"},
        {{"/Iinc", "w.c"}, "w.obj", "inc/g.h", false, "w.c...\n",
         "Can't write w.obj: it is the same file as the included file inc/g.h\n"},
        {{"a.c", "u.c"}, "a.obj", "h.h", false, "",
         "Can't write a.obj: it is the same file as the included file h.h\n"},
        {{"a.c", "/Iinc", "w.c"}, "a.obj", "inc/g.h", true, "",
         "Can't write a.obj: it is the same file as the included file inc/g.h\n"},
    });
}

// An include folder is one "/I" argument, a ";" in its name included, while an argument that
// names no folder is still a list of folders.
TEST(VelcorProgram, AnIncludeFolderWithASemicolonIsSearched)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    folder.write_text("semi;colon/h.h", "int h;\n");
    folder.write_text("a/ha.h", "int ha;\n");
    folder.write_text("b/hb.h", "int hb;\n");
    folder.write_text("u.c", "#include \"h.h\"\nint f(void) { return h; }\n");
    folder.write_text("v.c", "#include \"ha.h\"\n#include \"hb.h\"\nint f(void) { return ha + hb; }\n");
    ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"/Isemi;colon", "u.c"}, {"/Ia;b", "v.c"}}) {
        SCOPED_TRACE(args.front());
        ProgramRun run = run_program(kVelcor, args, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "u.obj"));
    EXPECT_TRUE(std::filesystem::exists(folder / "v.obj"));
}

// Names no step can carry are refused with the reason, never taken for something else: a
// source whose name holds a line end (the "#line" lines of the preprocessed text and the "@"
// lines of the assembly text name it on one line), and include folders that cannot be
// searched (a name with a line end, or longer than a path may be).
TEST(VelcorProgram, NamesThatCannotBeCarriedAreRefusedWithTheReason)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    folder.write_text("a\nb/s.c", "int x;\n");
    folder.write_text("c\rd/t.c", "int x;\n");
    folder.write_text("e\nf/h.h", "int h;\n");
    folder.write_text("u.c", "#include \"h.h\"\nint f(void) { return h; }\n");
    const std::string long_folder(4200, 'x');
    const std::string line_end = "holds a line end, which the #line lines of the preprocessed "
                                 "text cannot carry\n";
    const struct {
        std::vector<std::string> args;
        int errors;
        std::string messages;  // between the source's line and the totals
    } kCases[] = {
        {{"a\nb/s.c"}, 1, "ERROR(P:0):a\nb/s.c(0):The name of the source " + line_end},
        {{"c\rd/t.c"}, 1, "ERROR(P:0):c\rd/t.c(0):The name of the source " + line_end},
        {{"/Gnocpp", "a\nb/s.c"}, 1,
         "ERROR(C:504):a\nb/s.c(1): fatal -  the name of the source holds a line end, which "
         "the assembly text cannot carry\n"},
        {{"/Ie\nf", "u.c"}, 2,
         "ERROR(P:0):u.c(0):The include folder e\\nf is not searched: its name " + line_end +
             "ERROR(P:0):u.c(1):Can't open include file \"h.h\"\n"},
        {{"/I" + long_folder, "u.c"}, 2,
         "ERROR(P:0):u.c(0):The include folder " + std::string(60, 'x') +
             "... is not searched: its name has 4200 characters, 4095 at most\n"
             "ERROR(P:0):u.c(1):Can't open include file \"h.h\"\n"},
    };
    ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.messages);
        ProgramRun run = run_program(kVelcor, c.args, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_EQ(run.out, kBanner + c.args.back() + "...\n" + c.messages +
                               std::to_string(c.errors) + " - error(s),0 - warning(s).\n");
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
    }
}

// A source whose object name would be longer than a file name may be (254 characters with
// ".c", 256 with ".obj") is refused before anything runs, by a message that names the source
// rather than a file of the run's own; one character less compiles.
TEST(VelcorProgram, ASourceNameTooLongForItsObjectIsRefusedNamingTheSource)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
    const std::string too_long = std::string(252, 'a') + ".c";
    const std::string longest = std::string(251, 'b') + ".c";
    folder.write_text(too_long, "int f(void) { return 1; }\n");
    folder.write_text(longest, "int g(void) { return 2; }\n");
    ProgramRun refused = run_program(kVelcor, {longest, too_long}, folder.path(), setting);
    EXPECT_EQ(refused.exit_code, 2);
    EXPECT_EQ(refused.out, kBanner);
    EXPECT_EQ(refused.err, "Can't compile " + too_long + ": the file name " +
                               std::string(252, 'a') + ".obj made from it has 256 characters, "
                               "255 at most\n");
    EXPECT_EQ(folder.entries(), (std::vector<std::string>{too_long, longest, "tmp"}));

    ProgramRun compiled = run_program(kVelcor, {longest}, folder.path(), setting);
    EXPECT_EQ(compiled.exit_code, 0) << compiled.out << compiled.err;
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(251, 'b') + ".obj")));
}

// A source named by a path with an apostrophe, blanks, a semicolon or a backslash compiles,
// and its object names it exactly as given.
TEST(VelcorProgram, ASourceOfAnyPathCompilesAndItsObjectNamesIt)
{
    for (const char* folder_name :
         {"John's projects", "a b", "it's 'quoted'", "semi;colon", "back\\slash", "tab\tx"}) {
        SCOPED_TRACE(folder_name);
        ScratchDir folder;
        std::filesystem::create_directory(folder / "tmp");
        std::string source = folder.write_text(std::string(folder_name) + "/plain.c",
                                               "int f(void) { return 1; }\n");
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
        ProgramRun run = run_program(kVelcor, {source}, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
        std::string object = folder.read_text(std::string(folder_name) + "/plain.obj");
        EXPECT_NE(object.find(source), std::string::npos) << object;
    }
}

// The preprocessor reads a source with "#line" directives through a copy in a private folder.
// `#line 1 __FILE__` (or a name given by another macro, or none) keeps the name the directive
// gives, the source's own for __FILE__: the messages name it, and the object too, so compiles
// with different private folders give the same object.
TEST(VelcorProgram, ALineDirectiveOfAnyFormNamesNoPrivateFile)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp1");
    std::filesystem::create_directory(folder / "tmp2");
    const std::string spliced = "int c \\\n = 1;\n";
    folder.write_text("bad.c", "#line 1 __FILE__\nint b = undeclared_b;\n" + spliced +
                                   "int d = undeclared_d;\n");
    folder.write_text("named.c", "#define NAME \"q.c\"\n#line 1 NAME\nint b = undeclared_b;\n" +
                                     spliced);
    ProgramRun bad = run_program(kVelcor, {"bad.c"}, folder.path());
    EXPECT_EQ(bad.out, kBanner + "bad.c...\n"
                                 "ERROR(C:312):bad.c(1): undeclared name undeclared_b\n"
                                 "ERROR(C:312):bad.c(4): undeclared name undeclared_d\n"
                                 "2 - error(s),0 - warning(s).\n");
    ProgramRun named = run_program(kVelcor, {"named.c"}, folder.path());
    EXPECT_NE(named.out.find("ERROR(C:312):q.c(1): undeclared name undeclared_b\n"),
              std::string::npos) << named.out;

    folder.write_text("good.c", "#line 1 __FILE__\nint b = 1;\n" + spliced);
    std::string objects[2];
    for (int i = 0; i < 2; ++i) {
        ProgramSetting setting{{{"TMPDIR", (folder / ("tmp" + std::to_string(i + 1))).string()}}};
        ProgramRun run = run_program(kVelcor, {"good.c"}, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 0) << run.out;
        objects[i] = folder.read_text("good.obj");
        EXPECT_EQ(objects[i].find("brantle-"), std::string::npos);
    }
    EXPECT_EQ(objects[0], objects[1]);
}

// A line that macro replacement begins with "#" is no directive (C90 6.8.3.4), whatever it
// looks like: its "#" is a token the compiler reports on that line, and the lines after it
// keep their own names and numbers. A "#pragma" written in the source is still skipped.
TEST(VelcorProgram, ALineThatAMacroBeginsWithAHashIsNoDirective)
{
    ScratchDir folder;
    folder.write_text("m.c", "#define D #line 300 \"evil.c\"\n"
                             "#define HASH #\n"
                             "#define PRAG #pragma foo\n"
                             "#pragma kept\n"
                             "int a = 1;\n"
                             "D\n"
                             "int b = undeclared_b;\n"
                             "HASH line 400 \"evil2.c\"\n"
                             "int c = undeclared_c;\n"
                             "PRAG\n"
                             "int d;\n");
    ProgramRun run = run_program(kVelcor, {"m.c"}, folder.path());
    EXPECT_EQ(run.exit_code, 2);
    for (const char* expected :
         {"ERROR(C:101):m.c(6): syntax error near \"#\"\n",
          "ERROR(C:312):m.c(7): undeclared name undeclared_b\n",
          "ERROR(C:101):m.c(8): syntax error near \"#\"\n",
          "ERROR(C:312):m.c(9): undeclared name undeclared_c\n",
          "ERROR(C:101):m.c(10): syntax error near \"#\"\n"})
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << run.out;
    EXPECT_EQ(run.out.find("evil"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("m.c(4)"), std::string::npos) << run.out;
}

// An empty $TMPDIR names no folder: it counts as unset, and the intermediates go to /tmp.
TEST(VelcorProgram, AnEmptyTmpdirCountsAsUnset)
{
    ScratchDir folder;
    folder.write_text("t.c", "int f(void) { return 1; }\n");
    ProgramSetting setting{{{"TMPDIR", ""}}};
    ProgramRun run = run_program(kVelcor, {"t.c"}, folder.path(), setting);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "t.obj"));
}

// A unit whose preprocessed text is short and whose assembly text is long, so that a limit on
// the size of the files written stops one step or the other.
std::string unit_of_functions()
{
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "int f" + std::to_string(i) + "(int a) { return a * " + std::to_string(i) + "; }\n";
    return text;
}

// A write that fails part of the way, as on a full disk, fails its step: the message names the
// file and the system's reason, the run ends with 2, and neither an object nor anything in the
// temporary folder is left. The limit applies to every file velcor writes.
TEST(VelcorProgram, FailedWriteFailsTheStepAndLeavesNoObject)
{
    const struct {
        std::size_t limit;
        const char* message;  // the failing step's
    } kLimits[] = {
        {1'000, "FATAL(P:0):"},    // the preprocessed text does not fit
        {6'000, "ERROR(C:504):"},  // the compiler's assembly text does not
    };
    for (const auto& c : kLimits) {
        SCOPED_TRACE(c.limit);
        ScratchDir folder;
        folder.write_text("unit.c", unit_of_functions());
        std::filesystem::create_directory(folder / "tmp");
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}, c.limit};
        ProgramRun run = run_program(kVelcor, {"unit.c"}, folder.path(), setting);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(": File too large\n"), std::string::npos) << run.out;
        EXPECT_FALSE(std::filesystem::exists(folder / "unit.obj"));
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
    }
}

// Under "ulimit -f" (the hard limit too, and SIGXFSZ at its default, which would end the
// process) a write past the limit is a write failure like any other: the failing step names
// the file and says "File too large", velcor ends with 2 rather than by the signal, and
// neither an output nor a temporary is left. The limits stop the preprocessor (whose text is
// first held in a file in memory), the compiler and the assembler's listing.
TEST(VelcorProgram, UnderUlimitFAWritePastTheLimitIsANamedFailure)
{
    const struct {
        std::size_t limit;
        std::string message;  // the failing step's, up to the file's name
        std::string file;
    } kLimits[] = {
        {1'024, "FATAL(P:0):", "unit.i(0):Can't write output file: File too large\n"},
        {6'000, "ERROR(C:504):", "unit.asm: File too large\n"},
        {16'384, "ERROR(A:201):", "Error writing to file - unit.lst: File too large\n"},
    };
    for (const auto& c : kLimits) {
        SCOPED_TRACE(c.limit);
        ScratchDir folder;
        folder.write_text("unit.c", unit_of_functions());
        std::filesystem::create_directory(folder / "tmp");
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
        setting.ulimit_file_size = c.limit;
        ProgramRun run = run_program(kVelcor, {"/Lprint", "unit.c"}, folder.path(), setting);
        EXPECT_EQ(run.end_signal, 0);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.file), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("INTERNAL"), std::string::npos) << run.out;
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"tmp", "unit.c"}));
    }
}

// Starts velcor on `args` in `folder` with TMPDIR inside it, its standard output into the
// pipe `output` (closed, with its standard input, when `output` is -1) and its error output
// into `error` (/dev/null when not given); the child's process id. It makes no core file
// (SIGQUIT would leave one).
pid_t start_velcor(const ScratchDir& folder, std::vector<std::string> args, int output,
                   int error = -1)
{
    pid_t child = ::fork();
    if (child == 0) {
        if (output >= 0) {
            ::dup2(output, 1);
        } else {
            ::close(0);
            ::close(1);
        }
        ::dup2(error >= 0 ? error : ::open("/dev/null", O_WRONLY), 2);
        rlimit no_core{0, 0};
        ::setrlimit(RLIMIT_CORE, &no_core);
        if (::chdir(folder.path().c_str()) != 0)
            ::_exit(127);
        ::setenv("TMPDIR", (folder / "tmp").c_str(), 1);
        std::string program = kVelcor.string();
        std::vector<char*> argv = {program.data()};
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    return child;
}

// Whether the compiler's code file exists in the work folder under `tmp`.
bool compiler_running(const std::filesystem::path& tmp)
{
    std::error_code ec;
    for (const auto& work : std::filesystem::directory_iterator(tmp, ec))
        for (const auto& file : std::filesystem::directory_iterator(work.path(), ec))
            if (file.path().filename().string().starts_with("nemrath_"))
                return true;
    return false;
}

// Ctrl+C, a kill, a closed terminal (SIGHUP), Ctrl+\\ (SIGQUIT), a timer, a CPU time limit
// or any other signal whose default ends the process, during a compile: every
// temporary of the run goes (the work folder, the intermediates and the compiler's code file
// in it), and velcor ends by the signal. The unit makes the compiler print more warnings than
// the pipe velcor writes them to can hold, and nobody reads the pipe, so velcor cannot finish:
// it is stopped inside its compiler step.
TEST(VelcorProgram, SignalLeavesNoTemporaries)
{
    std::string unit;
    for (int i = 0; i < 100; ++i)
        unit += "void function_with_an_unused_local_" + std::to_string(i) +
                "(void) { int an_unused_local_of_a_long_name; }\n";
    constexpr int kPipeSize = 4096;
    for (int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2,
                              SIGXCPU, SIGVTALRM, SIGPROF, SIGRTMIN}) {
        SCOPED_TRACE(signal_number);
        ScratchDir folder;
        std::filesystem::create_directory(folder / "tmp");
        folder.write_text("unit.c", unit);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        ASSERT_EQ(::fcntl(ends[1], F_SETPIPE_SZ, kPipeSize), kPipeSize);
        pid_t child = start_velcor(folder, {"unit.c"}, ends[1]);
        ::close(ends[1]);
        ASSERT_GT(child, 0);
        int status = 0;
        bool running = true;
        while (running && !compiler_running(folder / "tmp")) {
            running = ::waitpid(child, &status, WNOHANG) == 0;
            ::usleep(1000);
        }
        ASSERT_TRUE(running) << "velcor ended before its compiler ran";
        ::kill(child, signal_number);
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(ends[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), signal_number);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"tmp", "unit.c"}));
    }
}

// A reader of velcor's output that goes away (`velcor a.c b.c | head -1`) fails the writes to
// standard output: every source is still compiled, nothing is left in the temporary folder,
// and the run ends with 2 saying that its messages were lost, not by SIGPIPE.
TEST(VelcorProgram, AClosedOutputPipeCompilesEverySourceAndFailsTheRun)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    folder.write_text("a.c", "int a(void) { return 1; }\n");
    folder.write_text("b.c", "int b(void) { return 2; }\n");
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    ::close(output[0]);  // nobody reads
    int error = ::memfd_create("velcor_err", MFD_CLOEXEC);
    ASSERT_GE(error, 0);
    pid_t child = start_velcor(folder, {"a.c", "b.c"}, output[1], error);
    ::close(output[1]);
    ASSERT_GT(child, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::string err(4096, '\0');
    err.resize(static_cast<std::size_t>(std::max<ssize_t>(::pread(error, err.data(), err.size(), 0), 0)));
    ::close(error);
    EXPECT_TRUE(err.starts_with("Can't write the messages to the standard output")) << err;
    EXPECT_TRUE(std::filesystem::exists(folder / "a.obj"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b.obj"));
    EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
}

// Standard input and output closed when velcor starts: the preprocessor's program takes
// neither of their numbers for its own files (its text would land on its diagnostics, and be
// reported as an error), so the source is compiled to the object a normal run makes, and the
// lost messages fail the run.
TEST(VelcorProgram, ClosedStandardInputAndOutputStillCompileTheSource)
{
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    folder.write_text("h.h", "#define H1 1\n");
    folder.write_text("u.c", "#include \"h.h\"\nint main(void) { return H1; }\n");
    std::string objects[2];
    for (int output : {::open("/dev/null", O_WRONLY | O_CLOEXEC), -1}) {
        SCOPED_TRACE(output);
        pid_t child = start_velcor(folder, {"u.c"}, output);
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), output >= 0 ? 0 : 2);
        objects[output >= 0 ? 0 : 1] = folder.read_text("u.obj");
        std::filesystem::remove(folder / "u.obj");
        if (output >= 0)
            ::close(output);
    }
    EXPECT_FALSE(objects[1].empty());
    EXPECT_EQ(objects[1], objects[0]);
}

// The process velcor started itself (its preprocessor's child), or 0 while there is none.
pid_t child_of(pid_t parent)
{
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!std::getline(stat, line))
            continue;
        // "pid (name) state ppid ...": the name may hold blanks, so read after its ')'.
        std::istringstream rest(line.substr(line.rfind(')') + 1));
        char state = 0;
        pid_t ppid = 0;
        if (rest >> state >> ppid && ppid == parent)
            return static_cast<pid_t>(std::stol(entry.path().filename().string()));
    }
    return 0;
}

// Whether `pid` still runs (a process that ended but was not yet reaped counts as ended).
bool running(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    std::istringstream rest(line.substr(line.rfind(')') + 1));
    char state = 0;
    return rest >> state && state != 'Z' && state != 'X';
}

// Whether `pid` has the file `path` open.
bool has_open(pid_t pid, const std::filesystem::path& path)
{
    std::error_code ec;
    std::filesystem::path folder = "/proc/" + std::to_string(pid) + "/fd";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        std::error_code unreadable;
        if (std::filesystem::read_symlink(entry.path(), unreadable) == path)
            return true;
    }
    return false;
}

// Reads `fd` to its end; false when it is still open after `guard_seconds` (a bound that only
// a fault reaches: the test is not timed).
bool read_to_end(int fd, int guard_seconds)
{
    char buffer[4096];
    for (int waited = 0; waited < guard_seconds * 10;) {
        pollfd ready{fd, POLLIN, 0};
        int n = ::poll(&ready, 1, 100);
        if (n == 0) {
            ++waited;
            continue;
        }
        if (n < 0 || ::read(fd, buffer, sizeof buffer) <= 0)
            return true;
    }
    return false;
}

// A signal to velcor's own pid (as a kill, an IDE or make sends it) while the preprocessor's
// child is at work ends the child too: a caller reading velcor's output to its end sees the
// end when velcor ends. The child is stopped first, so it stands for a preprocessing that
// would last for ever.
TEST(VelcorProgram, PreprocessorChildEndsWithVelcor)
{
    // Names that are anagrams of each other keep mcpp busy for seconds.
    std::string unit;
    std::string name = "ABCDEFGHIJ";
    for (int i = 0; i < 100'000 && std::next_permutation(name.begin(), name.end()); ++i)
        unit += "#define " + name + " 1\n";
    for (int signal_number : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal_number);
        ScratchDir folder;
        std::filesystem::create_directory(folder / "tmp");
        folder.write_text("many.c", unit);
        int ends[2];
        ASSERT_EQ(::pipe(ends), 0);
        pid_t velcor = start_velcor(folder, {"many.c"}, ends[1]);
        ::close(ends[1]);
        ASSERT_GT(velcor, 0);
        pid_t child = 0;
        int status = 0;
        while (!child && ::waitpid(velcor, &status, WNOHANG) == 0)
            child = child_of(velcor);
        ASSERT_NE(child, 0) << "velcor ended before its preprocessor's child was seen";
        // Once mcpp reads the source the child has made ready to end with velcor.
        const std::filesystem::path source = std::filesystem::canonical(folder / "many.c");
        while (running(child) && !has_open(child, source))
            ::sched_yield();
        ASSERT_TRUE(running(child)) << "the preprocessor's child ended before it was seen at work";
        ::kill(child, SIGSTOP);
        ::kill(velcor, signal_number);
        ASSERT_EQ(::waitpid(velcor, &status, 0), velcor);
        EXPECT_TRUE(read_to_end(ends[0], 60));
        ::close(ends[0]);
        bool ended = false;
        for (int waited = 0; waited < 6000 && !(ended = !running(child)); ++waited)
            ::usleep(10'000);
        EXPECT_TRUE(ended);
        if (!ended)
            ::kill(child, SIGKILL);
    }
}

}  // namespace
