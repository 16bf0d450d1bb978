// Test support: generated code run with the run-time library. Each block is a piece of
// generated code with the hand-written lines that set up its operands and print its outcome
// through the simulator's output SFR; the blocks run one after the other in main, which keeps
// 16 bytes of frame at r7 for frame operands. The program is built for the small memory model,
// linked behind the start-up object and with the library, and run to its breakpoint.
#pragma once

#include <string>
#include <vector>

#include "runtime_program.h"

struct LinkedBlocks {
    std::vector<std::string> blocks;
    std::string code_data;                // DW lines of CODE objects, placed after main
    std::vector<std::string> routines;    // run-time routines the blocks call
};

// The program's objects: _l and _r (8 bytes each) in directly addressable DATA, _xl and _xr in
// XDATA; the processor symbols the generated code names.
std::string linked_program_text(const LinkedBlocks& program);
ProgramResult run_linked_blocks(const LinkedBlocks& program);

// Hand-written setup lines: the words of `bits` (lowest first, `size` bytes) written to the
// DATA object `name`, the XDATA object `name`, the frame place at r7+`offset`, or registers.
std::string set_data(const std::string& name, uint64_t bits, int size);
std::string set_xdata(const std::string& name, uint64_t bits, int size);
std::string set_frame(int offset, uint64_t bits, int size);
// `words` register texts for a value of 2 or more bytes, or one byte register.
std::string set_registers(const std::vector<std::string>& regs, uint64_t bits, int size);
// A CODE object `name` holding `bits`.
std::string code_object(const std::string& name, uint64_t bits, int size);
