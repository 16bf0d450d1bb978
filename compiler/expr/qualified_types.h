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
// Whether a pointer (or array) of `source` converted to the pointer type `target` drops a
// qualifier of what it points to, which an assignment may not (a const int * given as int *).
bool discards_pointee_qualifiers(CompileRun& run, const TypeAttr& target, const TypeAttr& source);
// `type` with its leading typedef names looked through, as type_attr_resolve does, keeping the
// qualifiers written on the names.
TypeAttr resolved_with_qualifiers(CompileRun& run, const TypeAttr& type);
