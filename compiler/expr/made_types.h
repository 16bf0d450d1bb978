// The records the typing of expressions makes for types that no declaration wrote: the pointer
// of an address or of an array or function taken as a value, a function designator's type,
// and the copies of derivation nodes and base types that carry a space or a qualifier of their
// own; and the targets of casts, which the types of the nodes above a cast point into. They
// are the run's while the function (or, outside any, the unit) whose expressions made them is
// compiled: a tree's types stay whole as long as the tree lives, whatever of it is freed.
#pragma once

#include "model/records.h"

struct CompileRun;

// A new derivation node, a copy of `like` (zeroed when null) that leads on to `next`.
DerivNode* made_derivation(CompileRun& run, const DerivNode* like, DerivNode* next);
// A private copy of a base type, for a qualifier of its own.
BaseTypeRec* made_base_type(CompileRun& run, const BaseTypeRec& like);
// The target of a cast node (made by tree_cast_target), which the types of the tree's nodes
// point into: it is kept with the records made here, not freed with its node.
void keep_cast_target(CompileRun& run, TypeAttr* target);
// Frees every record made and every cast target kept since the last release.
void release_made_types(CompileRun& run);
