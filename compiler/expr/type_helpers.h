// Questions the operator checks ask of a C type: its class with typedef names looked
// through, whether it is const, an enumeration, void, or an object in CODE space.
#pragma once

#include "model/records.h"

struct CompileRun;
struct ExprNode;

int type_attr_class(const TypeAttr& type);
bool is_enumeration(const TypeAttr& type);
// An integer, floating or enumeration type without derivation (no void, no bit).
bool is_arithmetic_type(const TypeAttr& type);
// Whether a string's elements are of `element`'s type: chars of either sign for a narrow
// string, a wide one's wchar_t an int of two bytes of either sign.
bool is_string_element_type(const TypeAttr& element, bool wide);
// A structure or union without derivation, complete or not.
bool is_struct_or_union(const TypeAttr& type);
// A basic void without derivation.
bool is_void_type(const TypeAttr& type);
// A const base on a non-pointer, or a pointer declared const after its '*' (a type built by
// resolved_with_qualifiers carries the const written on typedef names).
bool is_const_object(const TypeAttr& type);
// A pointer object, or a basic object, placed in CODE space.
bool object_in_code_space(const TypeAttr& type);
// The type a pointer type points to, typedef names looked through before and after the
// step; a type that is no pointer comes back resolved as it is. With `distance` the pointer's
// own distance (near when it names none) is given too.
TypeAttr pointed_to_type(const TypeAttr& type, int* distance = nullptr);
// Whether `type` is a pointer to a function.
bool points_to_function(const TypeAttr& type);
// Whether `type` is a pointer to an array, of a known size or not.
bool points_to_array(const TypeAttr& type);
// The basic base code (char, int, ...) of a type without derivation; 0 for any other type.
int basic_base_code(const TypeAttr& type);
// Whether a cast may stand for its operand's object, stored into or stepped, which the
// dialect lets it and strict ANSI C does not.
bool casts_stand_for_objects(const CompileRun& run);
// Whether `node` converted to `cast_type` can still be stored into, as in (char)i = c: not a
// constant, and a basic type no wider than the node's own.
bool cast_lvalue_allowed(CompileRun& run, const ExprNode& node, const TypeAttr& cast_type);
// The name of the function being compiled or declared; null when there is none.
const char* head_function_name(const CompileRun& run);
