// Test support for the C test programs: a program of tests/c/programs is compiled with velcor
// for one memory model, linked by fambry behind that model's start-up object and with its
// run-time library into an Intel hex file, and run on the test simulator, which collects what
// the program writes to its test-output SFR.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "memory_model.h"
#include "simulator.h"

// A test program: its name (the file name without ".c"), the models it applies to (its first
// line: "/* models: all */" or a list such as "/* models: ts ss */") and its expected output.
struct CProgram {
    std::string name;
    std::vector<MemoryModel> models;
    std::string expected;
};

// Every program of `folder`, sorted by name.
std::vector<CProgram> c_programs(const std::filesystem::path& folder);

// One case of a test over a folder of programs: a program in one of its models.
struct ProgramInModel {
    CProgram program;
    MemoryModel model;
};

// Every program of `folder` in every model it names (under the sanitizers, in a few of them:
// see c_program.cpp).
std::vector<ProgramInModel> programs_in_their_models(const std::filesystem::path& folder);

// Names a case in failure reports by program and model instead of its bytes.
void PrintTo(const ProgramInModel& c, std::ostream* os);

// A case's name among test names: "<program>_<model letters>".
std::string case_name(const ProgramInModel& c);

// What became of one build and run. `stage` names the step that failed ("compile", "link")
// with its exit code (-1 when the tool did not end normally) and its output in `log`; empty
// when the program ran.
struct CProgramRun {
    std::string stage;
    int exit_code = 0;
    std::string log;
    xasim::StopInfo stop;
    std::string output;
};

// Builds `program` of `folder` for `model` in `work_dir` and runs it for at most `step_limit`
// instructions. `velcor_switches` go to velcor in front of the model switches.
CProgramRun build_and_run(const std::filesystem::path& folder, const CProgram& program,
                          const MemoryModel& model, const std::filesystem::path& work_dir,
                          uint64_t step_limit = 20'000'000,
                          const std::vector<std::string>& velcor_switches = {});

// The first line where `actual` differs from `expected`, as "line N: expected \"...\", got
// \"...\""; empty when they agree.
std::string first_difference(const std::string& expected, const std::string& actual);
