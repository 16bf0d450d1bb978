// The types the translator reasons about: C's types, classes, and references. A type is an
// immutable node shared between declarations; qualifiers sit on the node they qualify, so
// "const char*" is a pointer to a const char and "char* const" a const pointer.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace ecpp {

enum class TypeKind {
    Void, Bool, Char, Short, Int, Long, LongLong, Float, Double, LongDouble,
    Enum, Class, Pointer, Reference, Array, Function,
    Unknown,   // the type of what the translator copies without knowing it: a macro's use
};

enum class Sign { Plain, Signed, Unsigned };

struct Type;
using TypePtr = std::shared_ptr<const Type>;

struct Type {
    TypeKind kind = TypeKind::Int;
    bool is_const = false;
    bool is_volatile = false;
    Sign sign = Sign::Plain;
    std::string space;             // XA memory words ("code", "far xdata"), kept for the C file
    std::string name;              // a class's or an enum's tag; "bit" or "sfr" for an XA word
    TypePtr target;                // what a pointer or reference points to, an array's
                                   // element, a function's result
    long array_size = -1;          // -1: not given
    std::vector<TypePtr> params;   // a function type's parameters
    bool varargs = false;
};

TypePtr make_type(TypeKind kind);
TypePtr make_class_type(const std::string& name);
TypePtr make_derived(TypeKind kind, TypePtr target);
TypePtr with_const(const TypePtr& type, bool is_const);

bool same_type(const Type& a, const Type& b);
// Arrays and functions become pointers, top-level qualifiers go: how a parameter is really
// passed, and what decides whether two parameter lists are the same.
TypePtr adjusted_parameter(const TypePtr& type);
// A reference's target; any other type as it stands.
TypePtr without_reference(const TypePtr& type);

bool is_arithmetic(const Type& type);   // integers, floating types, bool and enums
bool is_pointer_like(const Type& type); // pointers and arrays
bool is_class(const Type& type);

// C++ spelling, for messages: "const Foo&", "char*", "int (*)(int)".
std::string spell_type(const Type& type);

}  // namespace ecpp
