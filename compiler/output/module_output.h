// The assembly file of a unit, written whole once the unit is parsed: header and segment set,
// external declarations, the constant area, the four data areas, bits, the initialization
// records, objects at fixed addresses, the processor symbols and run-time declarations, the
// functions' code, and END.
#pragma once

#include <string>

#include "model/records.h"

struct CompileRun;
struct InitBlock;

// The module's text, from the unit's records and its string constants already collected into
// run.initializers.strings.
void write_module_text(CompileRun& run);

// The four data areas in the order they are written.
inline constexpr int kDataAreas[] = {space::kDataDirect, space::kData, space::kXdata, space::kDataBit};

// Where an object is stored: its own space (the model's default, stored, when left open), a
// pointer's space at its first node, an array's by its elements.
int object_space(CompileRun& run, SymbolRec& sym);
// The name a static local is known by: prefix, name, function and its number.
std::string static_local_name(const CompileRun& run, const SymbolRec& sym, const FunctionRec& owner);
// One DB or DW line per value, then the zero bytes; the byte counter grows by all of them.
void write_init_values(CompileRun& run, const InitBlock& block, long& counter);
void write_pad_byte(CompileRun& run);

// Written by their own files.
void write_code_area(CompileRun& run);
void write_data_areas(CompileRun& run);
void write_fixed_addresses(CompileRun& run);
void write_init_records(CompileRun& run);
void gen_runtime_externs(CompileRun& run);
