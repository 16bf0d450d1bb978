// Stepping along a value's derivations: from a pointer or array to the object it reaches,
// keeping apart the two spaces a pointer involves (where the pointer is kept, named on its
// derivation node, and where it points, further on in its type).
#pragma once

struct CompileRun;
struct ExprNode;
struct TypeAttr;

// The type's first derivation becomes a copy that names `kept_in` as the space the object is
// kept in (among the typing's records, expr/made_types.h).
void keep_first_derivation_in(CompileRun& run, TypeAttr& type, int kept_in);

// The pointers a type holds (the type itself a pointer, or an array of pointers) lie at
// `reach` where the type's pointer node names no distance: the chain is copied up to that node
// (among the typing's records), which takes it.
void place_pointers_at(CompileRun& run, TypeAttr& type, int reach);

// A type that is a typedef name of an array type becomes that array type (with the qualifiers
// written on the names), so that the value of that type stands for the array's address as any
// array does.
void take_named_array(CompileRun& run, TypeAttr& type);

// The type's first derivation (a pointer's or an array's) removed: the element or pointed-to
// object, in the space the pointer or array reaches. A pointer element keeps its own target
// space and is kept where its '*' says, else where the array or the pointer stepped through
// puts it. The one step of the typing (element_type) and of the builders (expr_step_into);
// the size is left to the caller.
void step_past_first_derivation(CompileRun& run, TypeAttr& type);

// The node's type stepped past its first derivation (step_past_first_derivation), with the
// size of what it reaches.
void expr_step_into(CompileRun& run, ExprNode& value);
