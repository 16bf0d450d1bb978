// Test support for the run-time library: an assembly test program built as a C program is
// built - assembled for one memory model, linked behind that model's start-up object and with
// its library - and run on the simulator, which collects what it writes to the test output SFR.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "memory_model.h"
#include "scratch_dir.h"
#include "simulator.h"

struct ProgramResult {
    std::string build_log;   // the assembler's and the linker's output when a step failed
    bool built = false;
    xasim::StopInfo stop;
    std::string output;
};

class RuntimeProgram {
public:
    // Builds `source` (assembly; it may include the library's "xa_regs.inc" and "model.inc")
    // for `model` and runs it for at most `step_limit` instructions.
    ProgramResult run(const MemoryModel& model, std::string_view source,
                      uint64_t step_limit = 2'000'000);
    // The linker's map of the last program built.
    std::string map() const { return dir_.read_text("prog.map"); }

private:
    ScratchDir dir_;
};

// The head every test program shares: the console SFR, main's PSW (system mode, bank 0) and
// the library's model definitions.
std::string test_program_head();
