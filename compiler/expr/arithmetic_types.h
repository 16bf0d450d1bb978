// The integral promotions and the usual arithmetic conversions, on C types. Both are the code
// generator's own rules (field_value_code, balanced_type and, without the promotions,
// shrink_constant), asked of the operands' types here, so that a type given to an expression
// is the one its value is made in. Without the promotions (/Cnoansi) the dialect keeps a char
// a char in arithmetic, an operation narrows an int constant that fits a char beside an operand
// of another type, and a bit field is read as the int or unsigned int it is declared in.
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
// An operand of arithmetic: its type, the bit field a member node selects (else null) and, for
// a constant, its descriptor (else null).
struct ArithmeticOperand {
    const TypeAttr& type;
    const MemberRec* field = nullptr;
    const OperandDesc* constant = nullptr;
};
// The type two arithmetic operands meet in; with `narrows_constants` as an operation's
// operands (not the arms of ?:, which meet as they are).
TypeAttr usual_arithmetic_type(CompileRun& run, const ArithmeticOperand& left, const ArithmeticOperand& right,
                               bool narrows_constants);
// The type of a shift: its left operand's promoted type, a constant there narrowed as an
// operation narrows it.
TypeAttr shifted_type(CompileRun& run, const ArithmeticOperand& left, const ArithmeticOperand& right);
// The arithmetic type of an operand code (an int for a code of no arithmetic type).
TypeAttr type_of_code(CompileRun& run, OperandType code);
// The signed int, the type of relations, of ! and of a pointer difference.
TypeAttr int_type(CompileRun& run);
// The signed long.
TypeAttr long_type(CompileRun& run);
// The unsigned int, the type of sizeof.
TypeAttr unsigned_int_type(CompileRun& run);
