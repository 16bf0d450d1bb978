// Test support: a C unit compiled through the compiler's entry as a plain assembler source,
// linked behind a start-up module that sets up a stack, calls main and stops at a breakpoint,
// and run on the simulator. The program prints through the simulator's output SFR, which the
// unit declares as "out".
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compile_fixture.h"

struct CProgram {
    int result = -1;                  // of the compile
    std::vector<int> messages;        // their numbers, in order
    std::string assembly;             // the unit's assembly text
    std::string output;               // what the program printed
    bool stopped_at_breakpoint = false;
    std::string stop;                 // how the run stopped
};

// Compiles `body` after the declaration of the output SFR "out" (a char), with the record's
// `optimize_flags`; with `run_it` and a clean compile, assembles, links and runs it.
CProgram compile_and_run(std::string_view body, bool run_it = true, uint32_t optimize_flags = 0);
// Compiles and runs `body` as above: the compile must be clean and the run must end at the
// start-up's breakpoint having printed `expected`.
void expect_program_output(std::string_view body, std::string_view expected);

// Compiles `body` as above in the data and code models numbered as in the compile record
// (data 1 to 5: tiny to huge; code 2 small, 4 large, 5 huge), without running it.
CProgram compile_in_model(std::string_view body, int data_model, int code_model, uint32_t optimize_flags = 0);

// The code of function `name` in `assembly`: its instructions and labels up to its return,
// without the lines that make and drop its frame, the source lines shown as comments and the
// label of its end.
std::string function_code(const std::string& assembly, const std::string& name);

// A small function compiled from C and the code expected of it: `void f(parameters) {
// statements }`, compiled after the unit's objects in the models numbered as in the compile
// record, with the record's optimize flags.
struct FunctionCodeCase {
    const char* what;
    const char* parameters;
    const char* statements;
    const char* code;
    int data_model = 2;
    int code_model = 2;
    uint32_t optimize_flags = 0;
};

// Compiles each case's function after `objects`, cleanly, and compares its code.
void expect_function_code(const char* objects, std::span<const FunctionCodeCase> cases);
