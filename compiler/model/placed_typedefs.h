// A typedef name of a pointer type describes the pointer, not where it lies: `xdata int_ptr p`
// puts the pointer in XDATA and leaves it pointing where the typedef says. The space and
// distance of such an object sit in the pointer node of its derivation, which the typedef
// shares with every object of the type; so each typedef keeps one copy of its leading nodes
// per space and distance, made when it is declared, and an object takes the copy for its own.
#pragma once

#include "model/records.h"

struct CompileRun;

// The pointer node where an object of this derivation keeps its own space and distance: the
// first node after the leading arrays, when it is a pointer; else null (they are the record's).
const DerivNode* object_space_node(const DerivNode* derivation);

// Makes the entry's copies; nothing for a type without such a pointer node.
void place_typedef_derivations(CompileRun& run, TypeNameEntry& entry);
// The entry's derivation as an object in `memory_space` at `object_distance` has it (the
// entry's own when neither is given).
DerivNode* placed_derivation(const TypeNameEntry& entry, int memory_space, int object_distance);
void free_placed_derivations(CompileRun& run, TypeNameEntry& entry);
