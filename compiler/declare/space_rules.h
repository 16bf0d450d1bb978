// Where string constants and const objects are stored when their declarations leave it
// open: the unit's options may put string-initialized pointers, string arguments and const
// objects in CODE.
#pragma once

#include "model/records.h"

struct CompileRun;
struct ExprNode;
struct InitNode;

// `given` when it names a space; else CODE when the unit keeps such strings there, else the
// default data space.
int string_pointer_space(const CompileRun& run, int given);
int string_argument_space(const CompileRun& run, int given);
// CODE when the unit keeps const objects there, else the default data space.
int const_space(const CompileRun& run);

// A pointer to char initialized by a string constant points into the space strings of
// pointers are kept in, unless its declaration names one; the string goes there too.
void init_string_pointer_space(CompileRun& run, SymbolRec& sym, InitNode* init);
// A const object without a space of its own takes the space of const objects: pointers and
// arrays at any level, other objects at file level; so do the pointers of its type declared
// const after their '*'. Of an automatic object only what a pointer points to moves.
void const_object_space(CompileRun& run, SymbolRec& sym);
// The listed string constant of `string` (and the node itself) is stored in `memory_space`.
void string_constant_set_space(CompileRun& run, int memory_space, ExprNode& string);
