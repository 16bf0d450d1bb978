// The output of a unit the parser accepted: its module written whole, once every declaration
// and function of the unit is known.
#pragma once

struct CompileRun;

// The module's text: the unit's string constants collected, then every area written.
void write_module(CompileRun& run);
// The module's text, written to the assembly output.
void write_assembly_file(CompileRun& run);
