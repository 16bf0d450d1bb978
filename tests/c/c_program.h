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
// line: "/* models: all */" or a list such as "/* models: ts ss */"), its expected output and
// the velcor switches it is compiled with (a second line such as "/* switches: /Cnoansi */";
// none without one).
// A file "<name>_other.c" beside the program is a second unit of it, compiled and linked after
// it (a program whose calls reach functions defined in another unit): `second_unit` names that
// file, empty when there is none.
struct CProgram {
    std::string name;
    std::vector<MemoryModel> models;
    std::string expected;
    std::string second_unit;
    std::vector<std::string> switches;
};

// Every program of `folder`, sorted by name; a second unit is no program of its own.
std::vector<CProgram> c_programs(const std::filesystem::path& folder);

// The source files of `program` in the order they are compiled and linked.
std::vector<std::string> program_sources(const CProgram& program);

// The models this build runs `program` in: every model it names in the release build. Under the
// sanitizers, whose findings lie in the tools' own code that any pair exercises, those of its
// models among ss, ls and hl (both code models, the near data model and two far ones), or its
// first model when it names none of them.
std::vector<MemoryModel> models_to_run(const CProgram& program);

// Names a case in failure reports by its program instead of its bytes.
void PrintTo(const CProgram& program, std::ostream* os);

// A program's name among test names.
std::string case_name(const CProgram& program);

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
