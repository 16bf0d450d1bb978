// The grenlow program itself: banner, help, hint, wrong parameters and its exit codes.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "driver_program_checks.h"
#include "run_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kGrenlow = std::filesystem::path(XA_BIN_DIR) / "grenlow";

const std::string kBanner =
    "KORVANTIS XA ASSEMBLER 3.01\n"
    "Assembles XA assembly sources into relocatable object modules.\n";

const std::string kUsage =
    "Usage: \n\tgrenlow [options] source_file(s) \n"
    "where:\n"
    "options - optional parameters : \n"
    "\t /Dstring - define the string argument to be transferred\n\t\t    to a preprocessor;\n"
    "\t /Ipath - include additional path for *.inc files;\n"
    "\t /Gcaseno - compile without case sensitivity;\n"
    "\t /Gnoabr - no auto branch ;\n"
    "\t /Gnope - set nop elimination;\n"
    "\t /Gcm:[s,l,h] - set code memory model(SMALL,LARGE or HUGE);\n"
    "\t /Gdm:[t,s,m,l,h] - set data memory model(TINY,SMALL,MEDIUM,LARGE,HUGE);\n"
    "\t /G[xag3,xas3,xah4] - set chip architecture;\n"
    "\t /Asfr16 - set word access sfr;\n"
    "\t /Aspri - set source priority;\n"
    "\t /Aoverlap - overlap code with data memory space;\n"
    "\t /Anoapp - do without preprocessing;\n"
    "\t /Ar16 - set register's number to 16(default 8);\n"
    "\t /Onoobj - compile without creating an object file;\n"
    "\t /Lprint - print listing file;\n"
    "\nsource_file(s) - the only file or list of files[*.asm];\n";

TEST(GrenlowProgram, HelpPrintsTheUsageExactly)
{
    expect_help_prints_usage(kGrenlow, kBanner, kUsage);
}

TEST(GrenlowProgram, NoArgumentsGiveTheHint)
{
    expect_hint_without_arguments(kGrenlow, kBanner, "Use grenlow /? or /h for help.\n");
}

TEST(GrenlowProgram, WrongParameterEndsWithOne)
{
    expect_wrong_parameters(kGrenlow, kBanner,
                            {
                                {{"/x"}, "Wrong parameter -/x\n"},
                                {{"a.asm", "/Gfoo"}, "Wrong parameter -/Gfoo\n"},
                                {{"prog.a51"}, "Wrong parameter -prog.a51\n"},
                            });
}

TEST(GrenlowProgram, FailedStepEndsWithTwo)
{
    // The preprocessor beside the program cannot open the source: the step fails before the
    // assembler is needed.
    ProgramRun run = run_program(kGrenlow, {"/Lprint", "no_such_source.asm"});
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, kBanner + "no_such_source.asm...\n"
                                 "FATAL(P:0):no_such_source.asm(0):Can't open source file: "
                                 "No such file or directory\n"
                                 "1 - error(s),0 - warning(s).\n");
}

// A name that begins like a switch ("/Xyz/a.asm", or here "-Xyz/a.asm" beside the test) is
// read as one, and "Wrong parameter" says how to give it; after "--" it is a file name.
TEST(GrenlowProgram, ANameThatLooksLikeASwitchIsAFileAfterTheEndOfSwitches)
{
    ScratchDir folder;
    folder.write_text("-Xyz/a.asm", "        TEXTSEG\n        NOP\n        ENDS\n        END\n");
    ProgramRun refused = run_program(kGrenlow, {"-Xyz/a.asm"}, folder.path());
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_EQ(refused.err,
              "Wrong parameter --Xyz/a.asm\n"
              "A name that begins with \"/\" or \"-\" and a capital letter is read as a switch; "
              "after \"--\" every argument is a file name: -- -Xyz/a.asm\n");

    ProgramRun assembled = run_program(kGrenlow, {"/Lprint", "--", "-Xyz/a.asm"}, folder.path());
    EXPECT_EQ(assembled.exit_code, 0) << assembled.out << assembled.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "-Xyz" / "a.obj"));
    EXPECT_TRUE(std::filesystem::exists(folder / "-Xyz" / "a.lst"));
}

// What one source's tools take goes back when the source is done: a run over 200 sources holds
// no more memory at its peak than one over 25 (the assembler library, loaded for each source,
// kept 70 KB of every load, 13 MB over 200 sources). The sanitizers' own bookkeeping of freed
// memory grows with every source, so this is for the release build.
TEST(GrenlowProgram, MemoryDoesNotGrowWithTheNumberOfSources)
{
#if defined(XA_SANITIZED_PRODUCT)
    GTEST_SKIP() << "the sanitizers keep freed memory for a while";
#endif
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    std::vector<std::string> sources;
    for (int i = 0; i < 200; ++i) {
        sources.push_back("s" + std::to_string(i) + ".asm");
        folder.write_text(sources.back(), "        NAME    M" + std::to_string(i) +
                                              "\n        TEXTSEG\n        NOP\n        ENDS\n"
                                              "        END\n");
    }
    ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
    ProgramRun few = run_program(
        kGrenlow, std::vector<std::string>(sources.begin(), sources.begin() + 25), folder.path(),
        setting);
    ProgramRun many = run_program(kGrenlow, sources, folder.path(), setting);
    ASSERT_EQ(few.exit_code, 0) << few.out << few.err;
    ASSERT_EQ(many.exit_code, 0) << many.out << many.err;
    constexpr long kLeewayKib = 4 * 1024;
    EXPECT_LT(many.peak_memory_kib, few.peak_memory_kib + kLeewayKib)
        << "25 sources: " << few.peak_memory_kib << " KiB, 200 sources: "
        << many.peak_memory_kib << " KiB";
}

// In assembly text as in C, a line that macro replacement begins with "#" is no directive:
// the assembler reports its "#" on that line, where a replaced "#line" would have renumbered
// the lines after it and a replaced "#pragma" or "#5" would have vanished. A "#pragma" written
// in the source is still left out.
TEST(GrenlowProgram, ALineThatAMacroBeginsWithAHashIsNoDirective)
{
    ScratchDir folder;
    folder.write_text("m.asm", "#define D #line 300 \"evil.asm\"\n"
                               "#define P #pragma foo\n"
                               "#define IMM #5\n"
                               "                NAME    M\n"
                               "M_CODE          SEGMENT CODE\n"
                               "D\n"
                               "P\n"
                               "IMM\n"
                               "#pragma kept\n"
                               "                NOSUCH\n"
                               "                RET\n"
                               "                ENDS\n"
                               "                END\n");
    ProgramRun run = run_program(kGrenlow, {"m.asm"}, folder.path());
    EXPECT_EQ(run.out, kBanner + "m.asm...\n"
                                 "ERROR(A:100):m.asm(6):Syntax error -  near '#'\n"
                                 "ERROR(A:100):m.asm(7):Syntax error -  near '#'\n"
                                 "ERROR(A:100):m.asm(8):Syntax error -  near '#'\n"
                                 "ERROR(A:100):m.asm(10):Syntax error\n"
                                 "4 - error(s),0 - warning(s).\n");
}

// A message about the source as a whole names the file without a line.
TEST(GrenlowProgram, AMessageAboutAWholeFileHasNoLine)
{
    ScratchDir folder;
    ProgramRun run = run_program(kGrenlow, {"/Anoapp", "gone.asm"}, folder.path());
    EXPECT_EQ(run.exit_code, 2);
    EXPECT_EQ(run.out, kBanner + "gone.asm...\n"
                                 "FATAL(A:2):gone.asm:Could not open source input file\n"
                                 "FATAL(A:2):gone.asm:No such file or directory\n"
                                 "1 - error(s),0 - warning(s).\n");
}

TEST(GrenlowProgram, LostMessagesFailTheRun)
{
    ScratchDir folder;
    folder.write_text("a.asm", "        NOP\n        END\n");
    expect_lost_messages_fail(kGrenlow, {"a.asm"}, folder.path());
    expect_lost_messages_fail(kGrenlow, {"/h"}, folder.path());
}

// An object or a listing whose name reaches one of the run's sources would put the object in
// place of the source: the run is refused before any tool runs, naming both, and writes
// nothing.
TEST(GrenlowProgram, AnOutputThatIsASourceIsRefusedAndNothingIsWritten)
{
    expect_outputs_onto_sources_refused(kGrenlow, kBanner, {"t.asm", "u.asm"},
                                        "        TEXTSEG\n        NOP\n        ENDS\n        END\n", {
        {{"t.asm"}, "t.obj", "t.asm",
         "Can't write t.obj: it is the same file as the source t.asm\n"},
        {{"/Anoapp", "t.asm"}, "t.obj", "t.asm",
         "Can't write t.obj: it is the same file as the source t.asm\n"},
        {{"/Lprint", "t.asm"}, "t.lst", "t.asm",
         "Can't write t.lst: it is the same file as the source t.asm\n"},
        {{"t.asm", "u.asm"}, "u.obj", "t.asm",
         "Can't write u.obj: it is the same file as the source t.asm\n"},
    });
}

// An object or a listing whose name reaches a file that a source includes (an .inc beside it
// or found through "/I") would put the object in place of it: the run ends before anything is
// written, naming both, whether the file is the source's own include or a later source's.
TEST(GrenlowProgram, AnOutputThatIsAnIncludedFileIsRefusedAndNothingIsWritten)
{
    const std::string kBody = "        TEXTSEG\n        NOP\n        ENDS\n        END\n";
    expect_outputs_onto_included_files_refused(kGrenlow, kBanner, {
        {"d.inc", "COUNT EQU 1\n"},
        {"inc/e.inc", "OTHER EQU 2\n"},
        {"u.asm", "#include \"d.inc\"\n" + kBody},
        {"w.asm", "#include <e.inc>\n" + kBody},
        {"a.asm", kBody},
    }, {
        {{"u.asm"}, "u.obj", "d.inc", false, "u.asm...\n",
         "Can't write u.obj: it is the same file as the included file d.inc\n"},
        {{"/Lprint", "u.asm"}, "u.lst", "d.inc", true, "u.asm...\n",
         "Can't write u.lst: it is the same file as the included file d.inc\n"},
        {{"/Iinc", "w.asm"}, "w.obj", "inc/e.inc", false, "w.asm...\n",
         "Can't write w.obj: it is the same file as the included file inc/e.inc\n"},
        {{"a.asm", "/Iinc", "w.asm"}, "a.obj", "inc/e.inc", false, "",
         "Can't write a.obj: it is the same file as the included file inc/e.inc\n"},
    });
}

// Under "ulimit -f" (the hard limit too, and SIGXFSZ at its default, which would end the
// process) a write past the limit is a write failure like any other: the failing step names
// the file and says "File too large", grenlow ends with 2 rather than by the signal, and
// neither an output nor a temporary is left. The limits stop the preprocessor (whose text is
// first held in a file in memory) and the assembler's listing.
TEST(GrenlowProgram, UnderUlimitFAWritePastTheLimitIsANamedFailure)
{
    std::string source = "        TEXTSEG\n";
    for (int i = 0; i < 3000; ++i)
        source += "        NOP\n";
    source += "        ENDS\n        END\n";
    const struct {
        std::size_t limit;
        std::string message;  // the failing step's, up to the file's name
        std::string file;
    } kLimits[] = {
        {1'024, "FATAL(P:0):", "big.i(0):Can't write output file: File too large\n"},
        {60'000, "ERROR(A:201):", "Error writing to file - big.lst: File too large\n"},
    };
    for (const auto& c : kLimits) {
        SCOPED_TRACE(c.limit);
        ScratchDir folder;
        folder.write_text("big.asm", source);
        std::filesystem::create_directory(folder / "tmp");
        ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
        setting.ulimit_file_size = c.limit;
        ProgramRun run = run_program(kGrenlow, {"/Lprint", "big.asm"}, folder.path(), setting);
        EXPECT_EQ(run.end_signal, 0);
        EXPECT_EQ(run.exit_code, 2);
        EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.file), std::string::npos) << run.out;
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
        EXPECT_EQ(folder.entries(), (std::vector<std::string>{"big.asm", "tmp"}));
    }
}

// An include folder is one "/I" argument, a ";" in its name included. A source whose name
// holds a line end cannot be named on the "#line" lines of the preprocessed text: it is
// refused with the reason, and assembled as it is without the preprocessor.
TEST(GrenlowProgram, IncludeFoldersAndSourcesOfAnyNameAreTakenOrRefusedWithTheReason)
{
    const std::string kBody = "        TEXTSEG\n        NOP\n        ENDS\n        END\n";
    ScratchDir folder;
    std::filesystem::create_directory(folder / "tmp");
    folder.write_text("semi;colon/d.inc", "COUNT EQU 1\n");
    folder.write_text("u.asm", "#include \"d.inc\"\n" + kBody);
    folder.write_text("a\nb/s.asm", kBody);
    ProgramSetting setting{{{"TMPDIR", (folder / "tmp").string()}}};
    const struct {
        std::vector<std::string> args;
        int exit_code;
        std::string out;  // after the banner
    } kCases[] = {
        {{"/Isemi;colon", "u.asm"}, 0, "u.asm...\nu.obj - 0 error(s),0 warning(s);\n"},
        {{"a\nb/s.asm"}, 2,
         "a\nb/s.asm...\nERROR(P:0):a\nb/s.asm(0):The name of the source holds a line end, "
         "which the #line lines of the preprocessed text cannot carry\n"
         "1 - error(s),0 - warning(s).\n"},
        {{"/Anoapp", "a\nb/s.asm"}, 0, "a\nb/s.asm...\na\nb/s.obj - 0 error(s),0 warning(s);\n"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.out);
        ProgramRun run = run_program(kGrenlow, c.args, folder.path(), setting);
        EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
        EXPECT_EQ(run.out, kBanner + c.out);
        EXPECT_TRUE(std::filesystem::is_empty(folder / "tmp"));
    }
}

// An empty $TMPDIR names no folder: it counts as unset, and the preprocessed text goes to /tmp.
TEST(GrenlowProgram, AnEmptyTmpdirCountsAsUnset)
{
    ScratchDir folder;
    folder.write_text("t.asm", "        TEXTSEG\n        NOP\n        ENDS\n        END\n");
    ProgramSetting setting{{{"TMPDIR", ""}}};
    ProgramRun run = run_program(kGrenlow, {"t.asm"}, folder.path(), setting);
    EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "t.obj"));
}

// A source that is no file is refused by whichever step reads it first, and nothing is
// assembled: a device once assembled as an empty source, a FIFO waited for ever.
TEST(GrenlowProgram, SourcesThatAreNoFilesAreRefused)
{
    ScratchDir folder;
    std::filesystem::create_symlink("/dev/zero", folder / "zero.asm");
    ASSERT_EQ(::mkfifo((folder / "pipe.asm").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder.asm");
    for (const char* source : {"zero.asm", "pipe.asm", "folder.asm"}) {
        for (bool preprocess : {true, false}) {
            SCOPED_TRACE(std::string(source) + (preprocess ? "" : " /Anoapp"));
            std::vector<std::string> args = {source};
            if (!preprocess)
                args.insert(args.begin(), "/Anoapp");
            ProgramRun run = run_program(kGrenlow, args, folder.path());
            EXPECT_EQ(run.exit_code, 2);
            EXPECT_NE(run.out.find(preprocess ? "Can't open source file: "
                                              : "Could not open source input file"),
                      std::string::npos)
                << run.out;
            EXPECT_EQ(folder.entries(),
                      (std::vector<std::string>{"folder.asm", "pipe.asm", "zero.asm"}));
        }
    }
}

}  // namespace
