// Test support for the C test programs: a program of tests/c/programs is compiled with velcor
// for one memory model, linked by fambry behind that model's start-up object and with its
// run-time library into an Intel hex file, and run on the test simulator, which collects what
// the program writes to its test-output SFR.
#pragma once

#include <cstdint>
#include <filesystem>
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

// What became of one build and run. `stage` names the step that failed ("compile", "link")
// with its output in `log`; empty when the program ran.
struct CProgramRun {
    std::string stage;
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
