// The operation-level generators: they decide where the operands of a conversion, an
// arithmetic operation or a comparison must be, place them, and hand the instruction
// selection to the emitters; with them the conditional jumps, the conditional operator's
// helpers and the stack adjustment. The assignment and fetch generators call them too.
// Descriptors pass by value; an operand that may be absent passes by pointer (null is
// reported through gen_error). A consumed operand's register is released and the result's
// marked. A value never stays in the result registers R0 and R1 beyond the generator that
// made it: it moves to a free register or is pushed.
#pragma once

#include <string>

#include "codegen/code_labels.h"
#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"
#include "codegen/operand_prepare.h"

struct CompileRun;

// Per unit: the record's promotion, jump-style and call-model choices, the label counter, the
// function state and the list of used run-time routines.
void gen_init(CompileRun& run);

// `from` converted to the type of `to` (its type code, size, pointer fields and space).
OperandDesc gen_cast_op(CompileRun& run, const OperandDesc* from, const OperandDesc* to);
// The result of `op` on `left` and `right` (null for the unary operations); stored into
// `destination` when one is given that is neither a constant nor on the stack top.
OperandDesc gen_math_result_op(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right,
                               const OperandDesc* destination);
OperandDesc gen_math_op(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right);
// `left` = `left` op `right`, at the operands' width: without ANSI promotion, but for a
// quotient or remainder, whose value depends on it.
OperandDesc gen_math_assign(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right);
// A bit field's value, promoted: int, or unsigned int for an unsigned field as wide as an int
// (or any unsigned field, without the integral promotions); any other operand as it is.
OperandDesc bitfield_extract(CompileRun& run, OperandDesc d);
// A bit field compared by `relation` with the constant `other`: against 0, or an unsigned field
// against a constant it can hold, the field's unit is masked and `other` moved to the field's
// position; otherwise the field's value is extracted. True when it was extracted.
bool gen_field_compared(CompileRun& run, GenOp relation, OperandDesc& field, OperandDesc& other);
// The type of the value bitfield_extract gives: a field's promoted type, another operand's own.
OperandType bitfield_value_type(const CompileRun& run, const OperandDesc& d);
// The code a bit field of `code` (3 or 4) and `width` bits is read as, with or without the
// integral promotions; any other code as it is. The one rule of a field's value, which the
// typing of expressions takes too.
OperandType field_value_code(bool ansi_promotion, OperandType code, int width);
// The bits of an int, and of the unit a bit field lies in.
inline constexpr int kIntBits = 16;
// A bit field (or a pointer to one) retyped to its 16-bit unit; no code.
OperandDesc bitfield_base_operand(OperandDesc d);
// Moves the stack pointer by `n` bytes (positive: releases them) and the push depth with it.
void gen_stack_adjust(CompileRun& run, long n);

// Conversions and arithmetic on values.
inline OperandDesc cast_to(CompileRun& run, const OperandDesc& from, const OperandDesc& to)
{
    return gen_cast_op(run, &from, &to);
}
inline OperandDesc math_of(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right)
{
    return gen_math_op(run, op, &left, &right);
}
void balance_types(CompileRun& run, OperandDesc& left, OperandDesc& right);
// The code balance_types converts two operands to, the usual arithmetic conversions of their
// (promoted) codes: the first of C's ranks either has, or a bit where the other operand is a
// char or int constant 0 or 1; kNone for two bits or codes of no rank. The one rule of a
// common type, which the typing of expressions takes too.
OperandType balanced_type(const OperandDesc& left, const OperandDesc& right);
OperandDesc promote_char_operand(CompileRun& run, OperandDesc d);
OperandDesc shrink_constant(const CompileRun& run, OperandDesc d);
// shrink_constant whatever the unit's choice about narrowing int constants.
OperandDesc shrink_constant_always(OperandDesc d);
// Under the integer promotions, the compared pair's constants narrowed to the char type of
// the other operand where a byte comparison gives the same result as one of ints.
void narrow_compared_constants(OperandDesc& left, OperandDesc& right);
// A signed and an unsigned char meet only as ints: both are promoted.
void promote_mixed_chars(CompileRun& run, OperandDesc& left, OperandDesc& right);

// Comparisons and conditional jumps.
void gen_rel_op(CompileRun& run, GenOp relation, const OperandDesc* left, const OperandDesc* right,
                const std::string& label);
// Two arithmetic constants compared as gen_rel_op compares them, without code: true with
// `holds` set, false (nothing done) when either is no such constant.
bool gen_rel_constants(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       bool& holds);
// `right` null: the left value is tested against 0 and the relation is ignored.
CodeLabel gen_jump_if_false(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right);
CodeLabel gen_jump_if_true(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right);
void gen_case_jump(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right,
                   const CodeLabel& label);
OperandDesc gen_bool_from_labels(CompileRun& run, const CodeLabel* false_labels);

// The helpers of the conditional operator. Its branches leave their value in the result
// registers or, for a double while R0-R3 holds a kept value, each on the stack top: the paths
// then meet with the same stack. A structure is left as a call returning one leaves it: in
// room on the stack top, its address in R0.
enum class BranchValuePlace { kResultRegisters, kStackTop, kStructureRoom };
// The first branch's value, which chooses the place.
BranchValuePlace gen_cond_value(CompileRun& run, OperandDesc v);
// Any other branch's value, in the place the first one chose.
void gen_cond_value_at(CompileRun& run, OperandDesc v, BranchValuePlace place);
// The second branch starts where the first one started: without the first one's value
// (`first_value`) on the stack.
void gen_cond_second_branch(CompileRun& run, BranchValuePlace first, const OperandDesc& first_value);
// Where the second branch's value, converted to the type both meet in, goes: a double that the
// first branch's type did not place on the stack top goes there too when a kept value holds
// R0-R3; the first branch's value, converted where its path arrives, follows it there.
BranchValuePlace gen_cond_joined_place(CompileRun& run, const OperandDesc& converted, BranchValuePlace first);
// The first path arrives at the conversion of its value without the second one's value on
// the stack.
void gen_cond_first_arrives(CompileRun& run, BranchValuePlace first, BranchValuePlace joined);
OperandDesc gen_cond_convert(CompileRun& run, OperandDesc v, const OperandDesc* first);
