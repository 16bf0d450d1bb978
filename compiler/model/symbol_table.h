// The symbol lists by name space and block level: variables and parameters, functions,
// labels, tags and typedef names. File-level records hang in the run's lists; the records of
// a function's blocks hang in its LocalScope. Which declaration a name denotes is decided in
// one place for each of C's two name spaces of scoped names: find_ordinary for the ordinary
// identifiers, find_tag for the tags. In both the innermost declaration wins, whatever its
// kind, and hides every outer one until its block ends.
#pragma once

#include <string_view>
#include <vector>

#include "model/block_names.h"
#include "model/name_index.h"
#include "model/records.h"

struct CompileRun;

// The level of a function body's outermost block; blocks inside it count on from there.
inline constexpr int kFirstBlockLevel = 2;

// The scope a level stands for: the parameters share the scope of the body's outermost block.
inline constexpr int scope_of_level(int level)
{
    return level == 1 ? kFirstBlockLevel : level;
}

// Links `record` (a SymbolRec, FunctionRec, LabelRec or TypeNameEntry, by name space) into
// its list. False when the record was freed instead (a repeated function); the caller must
// then drop its pointer. A record that is not linked for another reason (a negative level,
// name space 4, a label outside a body) stays the caller's and gives true.
bool insert_symbol(CompileRun& run, void* record, int name_space, int level);

// What an ordinary identifier denotes where the parser stands: the innermost declaration of
// the name in scope, of any kind. An object's record is the declaration's own, or for a
// block's extern declaration that merged into an outer one, that one's; a block's extern
// declaration stands for the file's object (denoted_object). For a function the kind says only
// that the name is a function's here: find_function gives the record.
struct OrdinaryName {
    int kind = ordinary_kind::kNone;
    int level = -1;                       // of the declaring scope: 0 file, 1 parameter, 2 on blocks
    SymbolRec* object = nullptr;
    TypeNameEntry* type_name = nullptr;   // the typedef name; for a constant, its enumeration
    const EnumConst* constant = nullptr;
    // A function found only as a memory-space variant of the name: calls reach it, but the
    // name itself is not declared.
    bool variant = false;
};
OrdinaryName find_ordinary(CompileRun& run, std::string_view name);
// The declaration of `name` that the current scope itself makes; none when the name is
// declared only in an outer scope, or nowhere (a variant of it is no declaration of it).
OrdinaryName declared_in_current_scope(CompileRun& run, std::string_view name);
// The object a declaration of an object stands for: a block's extern declaration stands for
// the file's object of its name when the unit declares one at file level.
SymbolRec* denoted_object(CompileRun& run, SymbolRec& declared);
// The innermost tag of that name in scope at `level`; null when none is.
TypeNameEntry* find_tag(CompileRun& run, std::string_view name, int level);

// The first visible record of `name` in one list of declarations; for name space 3 a FuncRef
// the caller frees. Name space 2 gives the innermost object (a block's extern declaration
// gives the object it stands for), passing over declarations of other kinds that hide it; 7
// the innermost typedef name and 6 the innermost tag the same way.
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
// Whether a function record is in scope: a file-level one, or one of a block still open.
bool function_in_scope(const FunctionRec& f);

// Declarations that enter a scope without a record of their own in a block's lists: a
// function declared in a block (its record may be an outer one), an extern object declared
// again, the constants of a finished enumeration (in the scope of its tag), the parameters of
// the function being defined.
void declare_block_function(CompileRun& run, std::string_view name, int level);
// A block's extern declaration that merged into `object`, the record of an outer scope (the
// file's object, or an outer block's extern declaration): in the block the name denotes it.
void declare_block_object(CompileRun& run, std::string_view name, SymbolRec& object, int level);
void declare_enum_constants(CompileRun& run, TypeNameEntry& enumeration);
void declare_parameters(CompileRun& run, FunctionRec& f);
// The block of `level` ends: its names leave scope, the functions declared in it too.
void end_block_names(CompileRun& run, int level);

// Whether a block's extern declaration names an object the file-level record of its name
// stands for in the module: one the unit defines (also after the block), or an extern one
// the unit uses, which declares the external itself.
bool names_file_object(CompileRun& run, const SymbolRec& block_extern);

// The LocalScope of the function at the head of the list, made when missing; null outside
// any function.
LocalScope* current_locals(CompileRun& run);
bool same_name(const char* stored, std::string_view name);
