// The velcor program itself: banner, help, hint, wrong parameters and its exit codes.
#include <gtest/gtest.h>

#include <filesystem>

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

}  // namespace
