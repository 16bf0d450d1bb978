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
// `resolved` is `written` with its typedef names looked through. A const written on a name
// that stands for a basic type (`const u8 k` with `typedef unsigned char u8`) is not on the
// basic type the name ends in: `resolved` then takes that type's shared const record, so the
// object is read as the constant it is declared.
void keep_const_of_type_names(CompileRun& run, const TypeAttr& written, TypeAttr& resolved);
// Whether `type` is const by a qualifier written on a typedef name it is declared with
// (`const u8 *p` makes `*p` const), which the type the names stand for does not show.
bool const_through_type_names(const TypeAttr& type);
