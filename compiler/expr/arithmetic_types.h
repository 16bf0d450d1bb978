// The integral promotions and the usual arithmetic conversions, on C types. Without the
// promotions (/Cnoansi) the dialect keeps a char a char in arithmetic, two chars of different
// signs meet as ints, and a bit field is read as the int or unsigned int it is declared in.
#pragma once

#include "codegen/operand_desc.h"
#include "model/records.h"

struct CompileRun;

// An integer type: a bit, a char, an int or a long of either sign, a bit field or an
// enumeration.
bool is_integer_operand(const TypeAttr& type);
// An integer or floating type.
bool is_arithmetic_operand(const TypeAttr& type);
// The type `type` is promoted to; `field` is the bit field a member node selects, else null.
TypeAttr promoted_type(CompileRun& run, const TypeAttr& type, const MemberRec* field);
// The type two arithmetic operands meet in.
TypeAttr usual_arithmetic_type(CompileRun& run, const TypeAttr& left, const MemberRec* left_field,
                               const TypeAttr& right, const MemberRec* right_field);
// The arithmetic type of an operand code (an int for a code of no arithmetic type).
TypeAttr type_of_code(CompileRun& run, OperandType code);
// The signed int, the type of relations, of ! and of a pointer difference.
TypeAttr int_type(CompileRun& run);
// The signed long.
TypeAttr long_type(CompileRun& run);
// The unsigned int, the type of sizeof.
TypeAttr unsigned_int_type(CompileRun& run);
