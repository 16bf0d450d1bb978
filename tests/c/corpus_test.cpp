// The C acceptance programs: each program of tests/c/programs, compiled, linked with the
// run-time library and run on the simulator in every model it names, must end at the start-up
// code's end loop having printed exactly what the same text prints when built on the host.
#include <gtest/gtest.h>

#include "c_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kPrograms = XA_C_PROGRAMS_DIR;

struct ProgramInModel {
    CProgram program;
    MemoryModel model;
};

std::vector<ProgramInModel> every_program_in_every_model()
{
    std::vector<ProgramInModel> cases;
    for (const CProgram& program : c_programs(kPrograms))
        for (const MemoryModel& model : program.models)
            cases.push_back({program, model});
    return cases;
}

// Names a case in failure reports by program and model instead of its bytes.
void PrintTo(const ProgramInModel& c, std::ostream* os)
{
    *os << c.program.name << " in model " << c.model.letters();
}

class CorpusProgram : public ::testing::TestWithParam<ProgramInModel> {};

TEST_P(CorpusProgram, PrintsWhatTheHostPrints)
{
    const ProgramInModel& c = GetParam();
    ScratchDir dir;
    const std::string where = c.program.name + " in model " + c.model.letters();
    CProgramRun run = build_and_run(kPrograms, c.program, c.model, dir.path());
    ASSERT_TRUE(run.stage.empty()) << where << ": the " << run.stage << " step failed:\n" << run.log;
    EXPECT_EQ(first_difference(c.program.expected, run.output), "")
        << where << " (stopped: " << run.stop.describe() << ")\nprinted:\n" << run.output;
    EXPECT_EQ(run.stop.reason, xasim::StopReason::JumpToSelf)
        << where << ": the program did not end at the start-up code's end loop but at "
        << run.stop.describe();
}

std::string case_name(const ::testing::TestParamInfo<ProgramInModel>& info)
{
    return info.param.program.name + "_" + info.param.model.letters();
}

INSTANTIATE_TEST_SUITE_P(Programs, CorpusProgram,
                         ::testing::ValuesIn(every_program_in_every_model()), case_name);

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
