// Comparison of types for redeclarations, parameters and expressions, and the compatibility
// of memory spaces. Differences that the comparison tolerates are reported as warnings 8
// ("suspicious pointer conversion") and 16 ("different memory spaces").
#pragma once

#include "model/records.h"

struct CompileRun;

enum class CompareMode {
    // An expression's value against the type it goes to: lenient, the target (a) may have
    // qualifiers the value (b) has not.
    kExpression = 0,
    // Two declarations of one parameter: a pointer and an array parameter are the same, and
    // the parameter's own qualifiers are no part of its type; as kRedeclaration below that.
    kParameter = 1,
    kFunction = 2,       // function redeclarations: the return types
    // A redeclared object: a pointer is no array, and the qualifiers are the same on both
    // sides at every level below the first pointer.
    kRedeclaration = 3,
    // What two pointers lead to once the qualifiers of the objects they lead to are settled:
    // as kExpression, but the qualifiers further down (of a pointer pointed to, or of what it
    // leads to) must be the same on both sides.
    kPointee = 4,
};

// Nonzero when the types differ.
int types_differ(CompileRun& run, BaseTypeRec* base_a, BaseTypeRec* base_b, DerivNode* deriv_a,
                 DerivNode* deriv_b, CompareMode mode);
// A global or extern object declared again with `base` and `derivation` in `mem_space`: true
// when the new declaration agrees with `earlier` (its type under the redeclaration rule, where
// a pointer is no array, and its memory space, none standing for the default data space);
// otherwise reports 253 "Type mismatch in
// redeclaration of ..." with the name and gives false.
bool redeclaration_agrees(CompileRun& run, const SymbolRec& earlier, BaseTypeRec* base,
                          DerivNode* derivation, int mem_space);
// Whether two types are, or point to, the same structure, union or enumeration: the bases
// their derivations end in, typedef names looked through wherever they stand, are one tag.
bool same_tagged_type(const TypeAttr& a, const TypeAttr& b);
int bases_differ(CompileRun& run, const BaseTypeRec* a, const BaseTypeRec* b, CompareMode mode);
int params_differ(CompileRun& run, const ParamList* a, const ParamList* b,
                  const SymbolRec** differing = nullptr);
// A function type declared with "()" tells nothing of its parameters: it agrees with `f`'s when
// they are a list without "..." whose arguments keep their types under the default argument
// promotions, the types they come in when no prototype is seen, or a definition's identifier
// list, which gives no prototype either.
bool suits_unlisted_parameters(const FunctionRec& f);
// 1 when a pointer to space `a` may stand for one to space `b`; else warning 16 and 0.
int spaces_compatible(CompileRun& run, int a, int b, bool strict);
// Whether spaces `a` and `b` are one memory, as the non-strict test above takes them (none
// standing for the default data space); reports nothing.
bool spaces_share_memory(const CompileRun& run, int a, int b);
int operand_spaces_compatible(CompileRun& run, int a, int b);
// Another function of another name with the same interrupt vector is 445.
void check_interrupt_vector(CompileRun& run, const FunctionRec& function);
