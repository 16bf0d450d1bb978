// The expected outputs of the C acceptance programs are what the programs print when built
// with the host's C compiler: rebuilding them on the host must give the stored files, so an
// expected output can never be edited by hand into agreement with the XA.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "c_program.h"
#include "run_program.h"
#include "scratch_dir.h"

namespace {

const std::filesystem::path kProgramFolder = XA_C_PROGRAMS_DIR;

// One case per program, so that the host builds spread over the test run's jobs.
class HostExpectations : public ::testing::TestWithParam<CProgram> {};

TEST_P(HostExpectations, ProgramPrintsItsExpectedOutputOnTheHost)
{
    const CProgram& program = GetParam();
    ScratchDir dir;
    const std::filesystem::path binary = dir / program.name;
    std::vector<std::string> arguments{"-std=c99", "-w", "-o", binary.string()};
    for (const std::string& source : program_sources(program))
        arguments.push_back((kProgramFolder / source).string());
    ProgramRun built = run_program(XA_HOST_CC, arguments);
    ASSERT_EQ(built.exit_code, 0) << program.name << ":\n" << built.out << built.err;
    ProgramRun ran = run_program(binary, {});
    EXPECT_EQ(ran.exit_code, 0) << program.name;
    EXPECT_EQ(first_difference(program.expected, ran.out), "") << program.name;
}

INSTANTIATE_TEST_SUITE_P(EveryProgram, HostExpectations,
                         ::testing::ValuesIn(c_programs(kProgramFolder)),
                         [](const auto& test) { return case_name(test.param); });

}  // namespace
