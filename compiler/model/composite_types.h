// C's composite type of two compatible types. Where one of them leaves open what the other
// tells (a function type without a parameter list beside one with a prototype, an array of
// unknown size beside one of known size), the composite takes it, at every depth of the two:
// through pointers and arrays, the return types and parameters of functions, and typedef
// names. A declaration of an identifier with linkage gives the identifier the composite of the
// type it had and the one declared, so that each rule on its type (a call's conversions,
// sizeof) reads one record.
#pragma once

#include "model/records.h"

struct CompileRun;

// A record's own type, which the composite changes in place: its base type and derivation,
// which the record owns, and for an object or a parameter the space and distance it keeps
// beside them (null for a function's return type).
struct HeldType {
    BaseTypeRec*& base;
    DerivNode*& derivation;
    int* memSpace = nullptr;
    int* distance = nullptr;
};

// Whether the type `given` (base and derivation) tells something the type `held` leaves open:
// their composite is not held's type.
bool type_adds_to(const BaseTypeRec* held_base, const DerivNode* held_derivation,
                  const BaseTypeRec* given_base, const DerivNode* given_derivation);
// The same for two records of one function: a prototype where `held` gives none (neither a
// list of its own nor, for a definition with an identifier list, a prototype seen beside it),
// or more of its parameters' or return type's types.
bool function_adds_to(const FunctionRec& held, const FunctionRec& given);

// Makes `held` the composite of itself and the type `given`, which is read only and compatible
// with it. What held reaches through a typedef name is the typedef's, which other declarations
// share: where it would change, held's own chain takes a copy of it first.
void compose_type(CompileRun& run, HeldType held, const BaseTypeRec* given_base,
                  const DerivNode* given_derivation);
// The same for the type a function's record holds: its parameter list and its return type. A
// record whose type came through a typedef name takes its own copy of that type first. An
// identifier list stays: a definition's parameters are its objects.
void compose_function(CompileRun& run, FunctionRec& held, const FunctionRec& given);
