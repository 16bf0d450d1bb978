// The type records of declarations: structs and unions with their bit fields, enumerations,
// typedef names and functions. Each gives back the number its type is known by.
#pragma once

#include "model/records.h"

struct CompileRun;

// A struct or union tag's record; the tag's number, or the overflow number when the record
// cannot be written (warning 21).
int dbg_struct_record(CompileRun& run, TagInfo& tag, bool is_union);
int dbg_enum_record(CompileRun& run, EnumInfo& info);
// The record of a struct, union or enumeration tag entry; nothing for another kind.
void dbg_tag_record(CompileRun& run, TypeNameEntry& entry);
// The typedef name's record, after the number of the type it names.
int dbg_typedef_record(CompileRun& run, TypeNameEntry& entry);
// A public function's type: a record under a new number, or 0 when the function has a
// parameter list without parameters or without the parameters' numbers.
int dbg_function_record(CompileRun& run, FunctionRec& f);
