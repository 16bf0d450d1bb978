// The symbol lists by name space and block level: variables and parameters, functions,
// labels, tags and typedef names. File-level records hang in the run's lists; the records of
// a function's blocks hang in its LocalScope.
#pragma once

#include <string_view>
#include <vector>

#include "model/name_index.h"
#include "model/records.h"

struct CompileRun;

// The level of a function body's outermost block; blocks inside it count on from there.
inline constexpr int kFirstBlockLevel = 2;

// Links `record` (a SymbolRec, FunctionRec, LabelRec or TypeNameEntry, by name space) into
// its list. False when the record was freed instead (a repeated function); the caller must
// then drop its pointer. A record that is not linked for another reason (a negative level,
// name space 4, a label outside a body) stays the caller's and gives true.
bool insert_symbol(CompileRun& run, void* record, int name_space, int level);

// The first visible record of `name`; for name space 3 a FuncRef the caller frees.
void* lookup_symbol(CompileRun& run, std::string_view name, int name_space, int level, int mode);
FuncRef* find_function(CompileRun& run, std::string_view name, int level, int mode);
// Every function record of that name, newest first.
std::vector<FunctionRec*> functions_named(CompileRun& run, std::string_view name);
// The record of the function that `record` declares which is in scope at `level` and was
// declared there (at file level, or in the same open block), so that a declaration of it there
// adds no record of its own; null when there is none. The record of an outer scope stays
// beside a block's own, and a closed block's is out of scope.
FunctionRec* standing_record(CompileRun& run, const FunctionRec& record, int level);
bool unlink_global_symbol(CompileRun& run, SymbolRec* sym);
// Takes `f` out of the function list; false when it is not there. The record stays the
// caller's.
bool unlink_function(CompileRun& run, FunctionRec* f);
bool is_enum_constant(CompileRun& run, std::string_view name);
// A function declared in the block of `level`: while the block is open its name hides the
// objects of that name declared outside it.
void note_block_function(CompileRun& run, std::string_view name, int level);
// The block of `level` has closed: the functions of that name declared in it (or in a block
// inside it) leave scope.
void close_block_functions(CompileRun& run, std::string_view name, int level);
// Whether a function record is in scope: a file-level one, or one of a block still open.
bool function_in_scope(const FunctionRec& f);
// Whether a block's extern declaration names an object the file-level record of its name
// stands for in the module: one the unit defines (also after the block), or an extern one
// the unit uses, which declares the external itself.
bool names_file_object(CompileRun& run, const SymbolRec& block_extern);

// The LocalScope of the function at the head of the list, made when missing; null outside
// any function.
LocalScope* current_locals(CompileRun& run);
bool same_name(const char* stored, std::string_view name);
