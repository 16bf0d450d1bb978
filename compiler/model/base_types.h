// Base types as records hold them: basic ones point into the run's shared table, complex
// ones (struct, union, enum, typedef name) are private copies that share the tag or typedef
// they describe. So every private base type has exactly one owner.
#pragma once

#include "model/records.h"

struct CompileRun;

// Replaces `*slot` by a base type the record can own: the shared record for a basic type
// (for a bit field with the base code of a two-byte integer), a private copy of a complex
// one, the shared int for a missing or unset one. A basic type out of range is internal
// error 606 and becomes int too, so the slot never keeps the caller's record.
void copy_base_type(CompileRun& run, BaseTypeRec** slot, bool bit_field);
// Frees a private base type; shared ones stay.
void free_base_type(CompileRun& run, BaseTypeRec*& base);

// Whether `base` is the basic type bit.
bool is_bit_base(const BaseTypeRec* base);
// The typedef name a typedef-name base type stands for; null for any other base type.
const TypeNameEntry* typedef_entry(const BaseTypeRec* base);
// Where a type's chain has ended in a typedef name (`derivation` null), goes on with the
// typedef's chain and base, through typedef names of typedef names, until a chain goes on or
// the base is no typedef name.
void follow_typedef_names(const BaseTypeRec*& base, const DerivNode*& derivation);
