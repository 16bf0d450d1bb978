// The debug side file the compiler writes next to its assembly text: the C module's publics,
// externals, types and debug symbols as finished object records, each behind a tag that tells
// the assembler where to merge it. Block records are written as the parse closes each block
// and function; the module's records at the end of the unit.
#pragma once

#include <cstdint>

struct CompileRun;

namespace msg {
inline constexpr int kDebugInformationOverflow = 21;
}  // namespace msg

// Whether the function and block records are written: debug information asked for, no error
// counted, the output read by the assembler in C mode, and a side file open.
bool debug_blocks_wanted(const CompileRun& run);

// At the end of a function definition, after the records of its blocks: the parameters'
// record. `frame_base` is the function's largest local storage offset, raised to even.
void dbg_write_function(CompileRun& run, long frame_base);
// At the end of a block of the current function: its types and locals.
void dbg_write_block(CompileRun& run, int level);
// At the end of the unit, after the module's assembly text (which makes the defined
// functions and file-level objects public): the module-level records.
void dbg_write_module(CompileRun& run);

// When the output goes through the assembler as a plain source, no side file reaches the
// object, so the module's publics are declared by PUBLIC lines instead.
void write_public_lines(CompileRun& run);
