// Descriptors from what the front end knows: literals, functions and variables, and the type
// codes of C types. The expression nodes call these to fill the operand they carry.
#pragma once

#include "codegen/literal_value.h"
#include "codegen/operand_desc.h"
#include "model/records.h"

struct CompileRun;

// The type code of a basic type; 0 for one that has none.
OperandType type_code_of_basic(const BasicTypeRec& basic);
// The type code of a whole type: 14 for a function, pointer codes for pointers and arrays.
OperandType type_code_of(CompileRun& run, const TypeAttr& type);
// For pointers and arrays: the code of what they point to.
OperandType pointee_type_code(CompileRun& run, const TypeAttr& type);
// For pointers and arrays: the size of what they point to, the scale of their arithmetic.
long pointee_size(CompileRun& run, const TypeAttr& type);
// The pointee code and size of `d` for a pointer or array of `type`: what following the
// pointer reaches and what stepping it moves by (a whole array, for a pointer to an array).
void operand_pointee_from(CompileRun& run, OperandDesc& d, const TypeAttr& type);

// Types `d` (type code, size and pointee fields) from `type`, the cast type of an expression
// when it has one, else its type.
void operand_type_from(CompileRun& run, OperandDesc& d, const TypeAttr& type);
// Types `d` as a value of `type` held in a register or in memory: as operand_type_from, and a
// pointer also reaches the space its type points into, so that it can be followed.
void operand_value_from(CompileRun& run, OperandDesc& d, const TypeAttr& type);

// Retypes `d` for `type` after the type of its expression changed. When the value is still
// `pending` (`d` holds its address), `d` stays that address and only its pointee type, size
// and space follow the new type. A bit-field `member` gives its width and position.
void operand_refresh_from(CompileRun& run, OperandDesc& d, const TypeAttr& type, bool pending,
                          const MemberRec* member);

// A new heap descriptor for a literal; null for a literal the operand cannot hold. A value
// out of its type's range is error 301 and null when `strict`, else a constant 0. A string's
// descriptor is the address of the string object numbered `string_number`.
OperandDesc* constant_operand(CompileRun& run, const LiteralValue* lit, bool strict,
                              long string_number);
// A new heap descriptor for the address of a function.
OperandDesc* function_operand(CompileRun& run, const FunctionRec& function);
// A new heap descriptor for a variable of `type` (its reference's cast type or type).
// `function` is the function being compiled (null outside one), for the names of static locals.
OperandDesc* variable_operand(CompileRun& run, const SymbolRec& sym, const TypeAttr& type,
                              const FunctionRec* function);

// The literal a folded constant stands for; false (an internal error) for a type no literal has.
bool operand_to_literal(CompileRun& run, LiteralValue& lit, const OperandDesc& d);
