// The declaration context: one at file level, a nested one for each parameter list, type
// name and parenthesised declarator. A context holds the specifier sets of the declaration
// being read (a structure body stacks its own set on the declaration's) and the declarator
// being built.
#pragma once

#include "model/records.h"

struct CompileRun;

// The current context and its innermost specifier set; a missing one stops the compile.
DeclContext& current_context(CompileRun& run);
DeclSpecifiers& current_specifiers(CompileRun& run);
// The base type the current specifier set is building.
BaseTypeRec* specifier_base(CompileRun& run);
// Makes `base` the current set's base type; the context's own base follows it when the set
// is the outermost one.
void set_specifier_base(CompileRun& run, BaseTypeRec* base);

void decl_context_create(CompileRun& run);
void decl_context_pop(CompileRun& run);
// Frees everything the current context holds and zeroes it.
void decl_context_clear(CompileRun& run);

// After a complete declaration: fresh specifiers, no storage class, no name, no distance
// and no function model.
void decl_reset(CompileRun& run);
// The same, keeping the distance and the function model.
void decl_reset_specifiers(CompileRun& run);
// Gives the current set a fresh, zeroed base type (the next member declaration's).
BaseTypeRec* decl_new_base_type(CompileRun& run);

// Internal error 607 of the declarations at check `place`; the compile stops.
[[noreturn]] void declaration_internal_stop(CompileRun& run, long place);
