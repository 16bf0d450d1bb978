// The conversions made without a cast where a pointer is involved: a value given to a pointer,
// an address given to an integer. Assignments (with the initial values of automatic objects,
// which are stored as assignments), static initial values, return values and the arguments of
// prototyped parameters all convert through the one check below, so that a conversion draws
// the same message wherever it is written.
#pragma once

#include "expr/expr_node.h"

struct CompileRun;

// Where the conversion is written. The uses differ in two points only: an argument takes no
// integer for a pointer but a constant, and no address for an integer; an assignment refuses a
// pointer value that leads to another object type (an address written out, &x or an array, is
// taken with the warning, as an initial value, a return value or an argument is). A qualifier
// dropped is warned about alone in every use.
enum class ConversionUse { kAssignment, kInitialValue, kReturn, kArgument };

// Whether `node` is an immediate constant of value 0: the null pointer constant where a
// pointer is converted or compared.
bool is_zero_constant(CompileRun& run, const ExprNode& node);
// Whether `type` is void itself (no pointer or array of it): what a void pointer leads to.
bool is_void_object(const TypeAttr& type);

// The function a name designates (with or without &) that no call has used; null for any
// other node.
const FunctionRec* designated_function(const ExprNode& node);

// Checks the conversion of `source` to `target`, a pointer type (an array parameter counts as
// one), or an integer type given an address, and reports its warnings:
// - 8 for a pointer that drops a qualifier of what it leads to, that leads to another type (a
//   char, a signed char and an unsigned char are three; a type qualified otherwise further down,
//   as const int * is beside int *), or that leads to a function where the other leads to an
//   object (void included; the null pointer constant (void *)0 excepted);
// - 359 for an integer other than the null pointer constant given to a pointer;
// - 17 for an address given to an integer at least as wide.
// Gives 0 when the conversion is made, or the number of the error that refuses it (359 for an
// address wider than the integer, 356 for an assignment's incompatible pointer, 361 for an
// address given to a floating type, 316 for an argument), which the caller reports, as its own
// number where it has one. String constants
// are the callers' to convert, and other sources (floating values, structures) theirs to
// refuse.
int pointer_conversion_check(CompileRun& run, const TypeAttr& target, const ExprNode& source, ConversionUse use);
