// Qualifiers as the types of expressions carry them. A const or volatile written on a typedef
// name qualifies the object declared with the name: when the name's type is looked through, the
// qualifiers go where that type keeps its own (the base of a basic, structure or union type,
// the elements of an array, the node of a pointer). A member of a qualified structure or union
// has the structure's qualifiers too.
#pragma once

#include "model/records.h"

struct CompileRun;

namespace qualifier {
inline constexpr int kConst = 1;
inline constexpr int kVolatile = 2;
}  // namespace qualifier

// The qualifiers of an object of `type`, typedef names looked through (those written on the
// names are not read here: a type built by resolved_with_qualifiers carries them): of its base,
// or of its first node when that is a pointer; an array's are its elements'.
int object_qualifiers(const TypeAttr& type);
// `type` with `qualifiers` added to the object it describes, in copies of its records where
// they do not carry them (expr/made_types.h).
TypeAttr qualified_type(CompileRun& run, const TypeAttr& type, int qualifiers);
// The qualifiers of what a pointer (or the elements an array) of `type` leads to, typedef
// names looked through; none for any other type.
int pointee_qualifiers(CompileRun& run, const TypeAttr& type);
// The pointer type `pointer` leading to its pointee with `qualifiers` added (as the result of
// ?: of two pointers leads to what both arms' pointees are qualified with).
TypeAttr pointee_qualified(CompileRun& run, const TypeAttr& pointer, int qualifiers);
// The pointer type `pointer` leading to its pointee without the pointee's own qualifiers
// (those further down stay): what a conversion compares once the qualifiers are checked.
TypeAttr pointee_unqualified(CompileRun& run, const TypeAttr& pointer);
// `type` with its leading typedef names looked through, as type_attr_resolve does, keeping the
// qualifiers written on the names.
TypeAttr resolved_with_qualifiers(CompileRun& run, const TypeAttr& type);
// Whether a structure or union of `type` has a const member, in a member structure or union
// (or an array of them) too: such an object cannot be assigned as a whole.
bool has_const_member(CompileRun& run, const TypeAttr& type, int depth = 0);
