// The C acceptance programs: each program of tests/c/programs, compiled, linked with the
// run-time library and run on the simulator in every model it names, must end at the start-up
// code's end loop having printed exactly what the same text prints when built on the host. A
// program that names velcor switches is compiled with them.
#include <gtest/gtest.h>

#include "c_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kPrograms = XA_C_PROGRAMS_DIR;

class CorpusProgram : public ::testing::TestWithParam<CProgram> {};

// One test a program, for all its models: a test program costs more to start than one model's
// build and run.
TEST_P(CorpusProgram, PrintsWhatTheHostPrints)
{
    const CProgram& program = GetParam();
    for (const MemoryModel& model : models_to_run(program)) {
        ScratchDir dir;
        const std::string where = program.name + " in model " + model.letters();
        CProgramRun run = build_and_run(kPrograms, program, model, dir.path(), 20'000'000, program.switches);
        if (!run.stage.empty()) {
            ADD_FAILURE() << where << ": the " << run.stage << " step failed:\n" << run.log;
            continue;
        }
        EXPECT_EQ(first_difference(program.expected, run.output), "")
            << where << " (stopped: " << run.stop.describe() << ")\nprinted:\n" << run.output;
        EXPECT_EQ(run.stop.reason, xasim::StopReason::JumpToSelf)
            << where << ": the program did not end at the start-up code's end loop but at "
            << run.stop.describe();
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, CorpusProgram, ::testing::ValuesIn(c_programs(kPrograms)),
                         [](const auto& test) { return case_name(test.param); });

// Every program names its models and has its expected output.
TEST(CorpusPrograms, AreComplete)
{
    std::vector<CProgram> programs = c_programs(kPrograms);
    ASSERT_FALSE(programs.empty());
    for (const CProgram& program : programs) {
        EXPECT_FALSE(program.models.empty()) << program.name << " names no models";
        EXPECT_FALSE(program.expected.empty()) << program.name << " has no expected output";
    }
}

}  // namespace
