// Turning a finished declarator into a record: a variable, a typedef name, a structure
// member or a parameter, with the storage rules of the XA memory spaces and the running
// offsets of the data areas, the local frame and the structure being defined.
#pragma once

#include "model/records.h"

struct CompileRun;

// The entry for each declarator of a declaration; the record declared, or null.
void* declare_identifier(CompileRun& run, bool has_init);
SymbolRec* declare_variable(CompileRun& run, const char* name, bool has_init);
SymbolRec* global_variable(CompileRun& run, const char* name, bool has_init);
SymbolRec* local_variable(CompileRun& run, const char* name, bool has_init);
void declare_typedef(CompileRun& run, const char* name);

// The typed record of the parameter the declarator context holds. A parameter of a structure
// or union type still incomplete is refused only where `in_definition` says the list belongs
// to a definition; a declaration's list may name such a type, and a definition's prototype
// list is checked when the definition is known (`function_declaration`).
SymbolRec* parameter_record(CompileRun& run, bool in_definition);
void old_style_parameter(CompileRun& run, const char* name);

// A file-level object declared while its structure, union or array was incomplete, at the end
// of the unit: sized again (an array still without its dimension has one element), and given
// its storage once the type has a size.
void size_completed_object(CompileRun& run, SymbolRec& sym);
// An object whose record a redeclaration has given the composite type: sized again, and given
// its storage where the type has just become complete and the object is defined here.
void size_redeclared_object(CompileRun& run, SymbolRec& sym);
// Completes a structure or union after its closing brace: an odd size gets a padding byte.
void struct_pad_end(CompileRun& run);
// Places the last declared variable at `address`, which it then owns (or frees).
void absolute_address(CompileRun& run, AbsAddress* address);

// A symbol with what the current context gives: name, own base type, the derivation (which
// it takes over), storage class, memory space and distance, at `level`.
SymbolRec* symbol_from_context(CompileRun& run, const char* name, int level);
// Every pointer node without a memory space gets the default data space.
void default_pointer_spaces(CompileRun& run, DerivNode* derivation);
// The type a typedef name gives `sym` (which has no derivation of its own) becomes the
// symbol's own: a copy of the typedef's chain and base type, and its memory space when the
// symbol names none. A chain that holds function types stays shared, since its function
// records have one owner: false then, and when the name stands for no derived type.
bool take_typedef_type(CompileRun& run, SymbolRec& sym);
// The class behind a chain of typedef names without derivation.
int typedef_class(const BaseTypeRec* base, int type_class);
// For a pointer symbol the space of what it points to (after leading arrays), for an array
// the space of its elements, else 0.
int pointer_target_space(CompileRun& run, const SymbolRec& sym);
void set_symbol_space(CompileRun& run, SymbolRec& sym, int memory_space);
void set_type_name_space(CompileRun& run, TypeNameEntry& entry, int memory_space);
// Whether the declared type, typedef names looked through, is a function.
bool is_function_type(const BaseTypeRec* base, const DerivNode* derivation);
