// The memory spaces and distances of types and records: where an object lives, where a
// pointer's target lives, and how far away either is. Typedef names are looked through.
#pragma once

#include "model/records.h"

struct CompileRun;

TypeAttr symbol_type_attr(const SymbolRec& sym);
TypeAttr type_name_type_attr(const TypeNameEntry& entry);
TypeAttr member_type_attr(const MemberRec& member);

// `attr` with a typedef name that has no derivation in front of it replaced by what the
// typedef stands for. `attr`'s space and distance are the object's: for a pointer type they
// go to the pointer node and the typedef's stay those of what the pointer points to;
// otherwise the typedef's space and distance fill those `attr` leaves open.
TypeAttr type_attr_resolve(const TypeAttr& attr);
// The class type_size gives `attr`, found without reporting anything.
int type_class_of(const CompileRun& run, const TypeAttr& attr);

int declared_object_space(CompileRun& run, const TypeAttr& attr, bool use_default);
int symbol_object_space(CompileRun& run, const SymbolRec& sym);
int type_space(CompileRun& run, const TypeAttr& attr);
int pointee_space(CompileRun& run, const TypeAttr& attr);
// ddata, data or bdata: a space of the internal data memory.
bool is_data_space(int memory_space);
// For a pointer type that `type_attr_resolve` has resolved: the space it names for what it
// points to, 0 when it names none (pointee_space then gives the default), and the converse,
// which writes that space where pointee_space reads it. The setter writes into the type's own
// chain, which must belong to the caller; a pointer to a function is left as it is.
int named_pointee_space(const TypeAttr& pointer);
void set_pointee_space(TypeAttr& pointer, int mem_space);
int first_array_space(const DerivNode* derivation, int fallback);
int array_symbol_space(CompileRun& run, const SymbolRec& sym);

int type_distance(CompileRun& run, const TypeAttr& attr);
int pointee_distance(CompileRun& run, const TypeAttr& attr);
void set_type_distance(CompileRun& run, TypeAttr& attr, int value);
void set_pointee_distance(CompileRun& run, TypeAttr& attr, int value);
// `record` is a MemberRec (name space 1), SymbolRec (2) or TypeNameEntry (7).
int record_distance(CompileRun& run, void* record, int name_space);
void set_record_distance(CompileRun& run, void* record, int name_space, int value);

// A pointer or function node in SFR space is 256: SFR space holds only basic objects.
void check_sfr_derivation(CompileRun& run, const DerivNode* derivation);
