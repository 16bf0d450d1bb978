// The operation-level generators: they decide where the operands of a conversion, an
// arithmetic operation or a comparison must be, place them, and hand the instruction
// selection to the emitters. Descriptors pass by value; a consumed operand's register is
// released and the result's marked. A value never stays in the result registers R0 and R1
// beyond the generator that made it: it moves to a free register or is pushed.
#pragma once

#include <string>

#include "codegen/code_labels.h"
#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"

struct CompileRun;

// Per unit: the record's promotion, jump-style and call-model choices, the label counter, the
// function state and the list of used run-time routines.
void gen_init(CompileRun& run);

// Operand preparation shared by the generators.
// A stack-top value loaded into `preferred` when that register is free, else into a new
// register, and the stack released by its size.
OperandDesc pop_stack_top_into(CompileRun& run, const OperandDesc& d, RegisterNumber preferred);
// The part of register `r` that is `width` bytes wide and starts where `r` starts.
RegisterNumber reg_part(RegisterNumber r, int width);
// The register of `width` bytes made of R2:R3 (or its low parts).
RegisterNumber float_place(int width, bool right_operand);

// Conversions and arithmetic (with gen_cast_op, gen_math_result_op and the rest above), and
// their forms on values.
inline OperandDesc cast_to(CompileRun& run, const OperandDesc& from, const OperandDesc& to)
{
    return gen_cast_op(run, &from, &to);
}
inline OperandDesc math_of(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right)
{
    return gen_math_op(run, op, &left, &right);
}
void balance_types(CompileRun& run, OperandDesc& left, OperandDesc& right);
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
// `right` null: the left value is tested against 0 and the relation is ignored.
CodeLabel gen_jump_if_false(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right);
CodeLabel gen_jump_if_true(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right);
void gen_case_jump(CompileRun& run, GenOp relation, OperandDesc left, const OperandDesc* right,
                   const CodeLabel& label);
OperandDesc gen_bool_from_labels(CompileRun& run, const CodeLabel* false_labels);

// The two helpers of the conditional operator.
void gen_cond_value(CompileRun& run, OperandDesc v);
OperandDesc gen_cond_convert(CompileRun& run, OperandDesc v, const OperandDesc* first);
