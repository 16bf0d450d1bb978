// Fambry end to end against a stand-in linker: the summary line, the exit codes, and the
// program's own start-up texts.
#include "fambry_run.h"

#include <gtest/gtest.h>

#include "driver_program_checks.h"
#include "run_program.h"

namespace {

const std::filesystem::path kFambry = std::filesystem::path(XA_BIN_DIR) / "fambry";
const ToolBinding kFakeLinker{"fake_tool", "warbeck.so", kLinkExportedName};

FambryOptions options_for(bool hex)
{
    FambryOptions o;
    o.objects = {"a.obj"};
    o.output_base = "prog";
    o.hex_output = hex;
    return o;
}

// The stand-in linker answers with the record's output format and reports reserved25 errors:
// 1 (hex) is success, 2 (absolute) a failed step.
TEST(FambryRun, SummaryLineAndExitCodeFollowTheLink)
{
    testing::internal::CaptureStdout();
    EXPECT_EQ(run_fambry(options_for(true), FAKE_TOOL_DIR, kFakeLinker), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "prog - 0 error[s],0 warning[s].\n");

    testing::internal::CaptureStdout();
    EXPECT_EQ(run_fambry(options_for(false), FAKE_TOOL_DIR, kFakeLinker), 2);
    testing::internal::GetCapturedStdout();
}

TEST(FambryRun, MissingLinkerEndsWithThree)
{
    const ToolBinding missing{"no_such_linker", "warbeck.so", kLinkExportedName};
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(run_fambry(options_for(false), FAKE_TOOL_DIR, missing), 3);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Can't find warbeck.so\n");
}

TEST(FambryProgram, StartUpTexts)
{
    ProgramRun none = run_program(kFambry, {});
    EXPECT_EQ(none.exit_code, 0);
    EXPECT_EQ(none.err, "Use fambry /? or /h for help.\n");
    EXPECT_EQ(none.out.substr(0, none.out.find('\n')), "Korvantis Linker/Locator Version 3.01.");

    ProgramRun help = run_program(kFambry, {"/h"});
    EXPECT_EQ(help.exit_code, 0);
    EXPECT_NE(help.out.find("Usage: \n\tfambry [options] file_list [TO output_file_name]\nwhere:\n"
                            "options - optional parameters : \n\t /Gcaseno - set linkage without "
                            "case sensitivity;\n"),
              std::string::npos);
    EXPECT_TRUE(help.out.ends_with(
        "TO output_file_name - absolute output file name without extension.\n"));

    ProgramRun wrong = run_program(kFambry, {"/x"});
    EXPECT_EQ(wrong.exit_code, 1);
    EXPECT_EQ(wrong.err, "Wrong parameter -/x\n");

    // Texts that cannot be written make no clean run.
    expect_lost_messages_fail(kFambry, {"/h"}, {});
}

}  // namespace
