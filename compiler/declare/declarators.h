// Declarators: the name, and the derivation from the declared object towards its base type.
// Array and function parts are collected in source order on one chain, pointers on another;
// declarator_finish puts the pointers, last written first, behind the array and function
// parts, so `int *a[3]` derives array(3) -> pointer -> int.
#pragma once

#include "model/records.h"

struct CompileRun;

// A declarator is done with: its unclaimed nodes are freed, its name becomes the last
// declared name, and distance and function model are cleared.
void declarator_reset(CompileRun& run);
// An abandoned declarator: as declarator_reset, keeping distance and function model.
void declarator_discard(CompileRun& run);
// At the end of a parenthesised declarator read in a nested context: the name and the
// nodes move out to the enclosing declarator.
void declarator_lift(CompileRun& run);
// A zeroed node at the end of the array and function chain.
DerivNode* deriv_append(CompileRun& run);
void declarator_default_distance(CompileRun& run);
// The finished derivation, which the caller now owns; the context keeps no node.
DerivNode* take_derivation(CompileRun& run);
// The type a type name (of a cast or of sizeof) just read in the current context names: its
// specifiers' space and base type, the context's distance, and the finished derivation, which
// the caller now owns. The base type stays the context's; size and class are not filled in.
TypeAttr take_type_name(CompileRun& run);
// The finished derivation the context holds (still owned by it).
DerivNode* finished_derivation(CompileRun& run);

// Whether the type that `derivation` leads to from `base` has no size an element could take:
// an array of unknown size, a function, or a structure or union not defined yet. A typedef
// name stands for its own derivation and base.
bool sizeless_element(const BaseTypeRec* base, const DerivNode* derivation);
// An array's elements are objects whose size is known: an array of arrays of unknown size, of
// functions or of a structure not defined yet draws 244 (with the declarator's name, if it has
// one). Checks the declarator just read in the current context, before a parameter's array
// becomes a pointer.
void check_array_elements(CompileRun& run);

// Copies at most one buffer's worth of `name` into `buffer`.
void copy_declarator_name(char (&buffer)[kDeclNameSize], const char* name);
