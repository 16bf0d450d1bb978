// Sizes and classes of types, with the distances the code and data models give pointers.
// A size above 65,536 bytes stops the compile with 509; a bit has size -1.
#pragma once

#include "model/records.h"

struct CompileRun;

// What an object is, for effective_distance.
enum class ObjectKind { kData = 0, kCodeObject = 1, kFunction = 2 };

inline constexpr long kMaxTypeSize = 65536;

// The size of `base` alone; `type_class` receives its class. A base of kind 0 becomes int.
long base_type_size(CompileRun& run, BaseTypeRec* base, int& type_class);
// Sets attr.typeClass and gives the size of the whole type.
long type_size(CompileRun& run, TypeAttr& attr);
// The dimensions of the leading array nodes multiplied, times the element: a pointer's size
// at the first pointer node, else `element_size`.
long array_size(CompileRun& run, long element_size, const TypeAttr& attr);
// Whether a pointer to what has `distance` is far in the data model: a far one in the medium,
// large and huge data models, one without a distance in the large and huge ones. The
// distances a declaration writes are settled where they are written, with the warning for a
// far that the tiny and small data models cannot keep; a function's far is that of its calls
// in the large code models, and a pointer to it is near in those data models as every pointer
// there is (all of a program's code lies in one code segment, which a near call through it
// stays in): no warning is due for it.
bool far_in_data_model(const CompileRun& run, int distance);
// 4 for a far pointer (far_in_data_model), else 2.
long pointer_size(CompileRun& run, int pointer_distance);
int effective_distance(CompileRun& run, int given, ObjectKind kind);
int default_data_space(const CompileRun& run);

// Whether `parameter`, of a function defined with the identifier list `list`, is a float: its
// argument comes promoted to a double, whose slot it takes, and the function narrows it.
bool parameter_comes_as_double(const ParamList& list, const SymbolRec& parameter);
inline constexpr long kDoubleSize = 8;
