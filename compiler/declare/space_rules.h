// The spaces of string-initialized pointers and const objects whose declarations leave them
// open; the unit's options choose them (model/default_spaces.h).
#pragma once

#include "model/records.h"

struct CompileRun;
struct InitNode;

// A pointer to char initialized by a string constant points into the space strings of
// pointers are kept in, unless its declaration names one; the string goes there too.
void init_string_pointer_space(CompileRun& run, SymbolRec& sym, InitNode* init);
// A const object without a space of its own takes the space of const objects: pointers and
// arrays at any level, other objects at file level; so do the pointers of its type declared
// const after their '*'. Of an automatic object only what a pointer points to moves.
void const_object_space(CompileRun& run, SymbolRec& sym);
