// The command-line program: output stream to standard output, the stop report to standard
// error, and the exit code by how the run ended.
#include <gtest/gtest.h>

#include "run_program.h"

namespace {

// Runs the command line through run_program and checks the exit code, standard output and standard
// error. Exit code 0 stands for a run that ended at a breakpoint or a stop address, 1 for a spent
// step limit, and 2 for bad arguments or a file that cannot be opened. The tests share just the
// two hex file paths and start a new run for each case.
const std::string kHello = XA_TEST_DATA "/hello.hex";
const std::string kLoop = XA_TEST_DATA "/loop.hex";

TEST(XasimRun, RunsAProgramToItsBreakpoint)
{
    const ProgramRun run = run_program(XASIM_RUN, {"--registers", "--dump", "code:100:4", kHello});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "Hi\n");
    EXPECT_EQ(run.err,
              "BKPT at 000110\n"
              "PC=000111 PSW=8000 SM bank=0 IM=0 C=0 AC=0 V=0 N=0 Z=0\n"
              "R0=1234 R1=0000 R2=0000 R3=0000 R4=0000 R5=0000 R6=0000 R7=0100 SSP=0100 USP=0100\n"
              "000100: 96 78 FF 48\n");
}

TEST(XasimRun, StepLimitAndStopAddress)
{
    ProgramRun run = run_program(XASIM_RUN, {"--steps", "50", kLoop});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "step limit of 50 reached at 000102\n");
    // The stop address is read as hexadecimal, the step count above as decimal: 102 comes back as
    // 000102.
    run = run_program(XASIM_RUN, {"--stop", "102", kLoop});
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_EQ(run.err, "stop address 000102\n");
}

TEST(XasimRun, RejectsBadArgumentsAndFiles)
{
    const std::vector<std::vector<std::string>> kBad = {
        {},
        {"--steps", "many", kHello},
        {"--dump", "stack:0:4", kHello},
        {"--frobnicate", kHello},
        {kHello, kLoop},
    };
    for (const auto& args : kBad) {
        const ProgramRun run = run_program(XASIM_RUN, args);
        EXPECT_EQ(run.exit_code, 2);
        // A search from position 0 can match only at the start, so nothing may precede the usage
        // text.
        EXPECT_EQ(run.err.rfind("usage: xasim_run", 0), 0u) << run.err;
    }
    const ProgramRun missing = run_program(XASIM_RUN, {"/nonexistent/x.hex"});
    EXPECT_EQ(missing.exit_code, 2);
    EXPECT_EQ(missing.err, "/nonexistent/x.hex: cannot open /nonexistent/x.hex\n");
}

}  // namespace
