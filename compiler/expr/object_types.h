// The types of objects and of the values that lead to them: a function designator, a string
// constant, the pointer an array or a function becomes where its value is taken, the pointer an
// address gives, what a pointer or an array leads to, a member of a structure and the result of
// a call. Spaces and distances follow the rules the code generator reaches the objects by; a
// type made here points into records of expr/made_types.h. Callers keep reports quiet
// (QuietReports): the rules of spaces asked here report where code is made.
#pragma once

#include "model/records.h"

struct CompileRun;
struct ExprNode;

// Whether `type`, typedef names looked through, begins with a function node.
bool is_function_type(const TypeAttr& type);
// Whether `type`, typedef names looked through, begins with an array node.
bool is_array_type_attr(const TypeAttr& type);
// Whether `type`, typedef names looked through, is a pointer (a function type is none).
bool is_pointer_type_attr(const TypeAttr& type);
// The type of a name that designates `function`.
TypeAttr function_designator_type(CompileRun& run, FunctionRec& function);
// The type of a string constant's node: an array of its characters, terminator included.
TypeAttr string_constant_type(CompileRun& run, const ExprNode& string);
// The type of the value of an operand of `type`: an array becomes a pointer to its first
// element, a function a pointer to the function; any other type stays (typedef names looked
// through).
TypeAttr value_type(CompileRun& run, const TypeAttr& type);
// The type of the address of an object of `type`.
TypeAttr address_type(CompileRun& run, const TypeAttr& object);
// The element an array or a pointer of `type` leads to (a function for a pointer to one);
// false for a type that leads nowhere.
bool element_type(CompileRun& run, const TypeAttr& type, TypeAttr& element);
// The member record `name` of the structure or union `object` (typedef names looked through
// already); null when it has none.
const MemberRec* find_member(const TypeAttr& object, const char* name);
// The member `name` of a structure or union of `object`, kept in `object_space` and qualified
// as the structure is; false when there is none. `member` receives its record.
bool member_type(CompileRun& run, const TypeAttr& object, const char* name, int object_space, TypeAttr& type,
                 const MemberRec*& member);
// The type of member `m` of a structure kept in `object_space` at `object_distance` and
// qualified with `qualifiers`: a pointer member (or an array of them) keeps its own target
// space, and where the member itself is kept then goes on its first derivation, also for a
// pointer behind a typedef name. The member lies as near or far as the structure: on its base
// or, for pointers, on their node, where the member names no distance of its own. Its size is
// left to the caller.
TypeAttr kept_member_type(CompileRun& run, const MemberRec& m, int object_space, int object_distance,
                          int qualifiers);
// Whether the type is a pointer, or an array of pointers.
bool holds_pointers(const DerivNode* node);
// The type of a call of `callee` (a function, or a pointer to one); `named` is the function a
// name designates when the call is made to it directly. False for a callee that is no function.
bool call_result_type(CompileRun& run, const TypeAttr& callee, const FunctionRec* named, TypeAttr& result);
// The type of a cast to `target` of a value that points into `reached` (0 for a value that is
// no pointer). A cast changes no space and no distance: those written on the target go (the
// cast builder warns of them, 550 and 551). An address converted to another pointer type still
// points into the space it pointed into: the type says so where its own space is another
// memory.
TypeAttr cast_result_type(CompileRun& run, const TypeAttr& target, int reached);
// The type of the difference of two pointers: they meet as far pointers where either is far
// (the near one is converted, whichever side it stands on), and count in a long then, in an
// int where both are near.
TypeAttr pointer_difference_type(CompileRun& run, const TypeAttr& left, const TypeAttr& right);
// The size of `type` without the reports of type_size (a bit has -1).
long quiet_type_size(CompileRun& run, TypeAttr& type);
// Whether `type` is a structure or union (typedef names looked through) that is not complete
// yet: it has no size, so no value of it can be made or read.
bool is_incomplete_struct_or_union(CompileRun& run, const TypeAttr& type);
