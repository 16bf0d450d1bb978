// The record freers, one per record kind with the parts it owns.
#pragma once

#include "model/records.h"

struct CompileRun;

void free_symbol(CompileRun& run, SymbolRec*& sym);
void free_symbol_list(CompileRun& run, SymbolRec*& head);
void free_address(CompileRun& run, AbsAddress*& address);
void free_type_name(CompileRun& run, TypeNameEntry*& entry);
void free_type_name_list(CompileRun& run, TypeNameEntry*& head);
void free_function(CompileRun& run, FunctionRec*& function);
void free_derivation(CompileRun& run, DerivNode*& chain);
void free_labels(CompileRun& run, LabelRec*& labels);
void free_func_ref(CompileRun& run, FuncRef*& ref);
void free_enum_constants(CompileRun& run, EnumConst*& constants);
// A base type a declaration context owns, with its BasicTypeRec.
void free_context_base(CompileRun& run, BaseTypeRec*& base);
// Every declaration context from the current one outwards.
void free_decl_contexts(CompileRun& run);
