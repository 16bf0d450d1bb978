// The C example that `make demo` builds (examples/hello_c): two C modules compiled by velcor,
// an assembly module assembled by grenlow, linked behind the run-time library's start-up object
// and with its library; on the simulator it prints its table of squares and the number of
// characters it printed.
#include <gtest/gtest.h>

#include "run_program.h"
#include "scratch_dir.h"
#include "simulator.h"

namespace {

const std::filesystem::path kBin = XA_BIN_DIR;
const std::filesystem::path kLib = XA_LIB_DIR;
const std::filesystem::path kExample = XA_EXAMPLES_DIR "/hello_c";

TEST(CExample, PrintsItsTableOfSquares)
{
    ScratchDir dir;
    for (const char* name : {"main.c", "report.c", "console.h", "console.asm"})
        std::filesystem::copy_file(kExample / name, dir / name);
    ProgramRun compiled = run_program(kBin / "velcor", {"/Ccm:s", "/Cdm:s", "main.c", "report.c"},
                                      dir.path());
    ASSERT_EQ(compiled.exit_code, 0) << compiled.out << compiled.err;
    ProgramRun assembled = run_program(kBin / "grenlow", {"/Gcm:s", "/Gdm:s", "console.asm"},
                                       dir.path());
    ASSERT_EQ(assembled.exit_code, 0) << assembled.out << assembled.err;
    ProgramRun linked = run_program(
        kBin / "fambry", {(kLib / "xac0ss.obj").string(), "main.obj", "report.obj", "console.obj",
                          (kLib / "xacss.lib").string(), "/Fhex", "TO", "hello_c"},
        dir.path());
    ASSERT_EQ(linked.exit_code, 0) << linked.out << linked.err;

    xasim::Simulator sim;
    sim.load_hex_file(dir / "hello_c.hex");
    sim.reset();
    xasim::StopInfo stop = sim.run(1'000'000);
    EXPECT_EQ(stop.reason, xasim::StopReason::JumpToSelf) << stop.describe();
    EXPECT_EQ(sim.output(),
              "Hello from C on the XA!\n"
              "1 squared is 1\n"
              "2 squared is 4\n"
              "3 squared is 9\n"
              "4 squared is 16\n"
              "5 squared is 25\n"
              "characters printed: 116\n");
}

}  // namespace
