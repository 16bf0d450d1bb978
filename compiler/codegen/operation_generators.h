// The operation-level generators of casts, arithmetic and stack adjustment, as the
// assignment and fetch generators call them. Descriptors pass by value; an operand that may
// be absent passes by pointer (null is reported through gen_error).
#pragma once

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

struct CompileRun;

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
// A bit field's value as int or unsigned int; any other operand as it is.
OperandDesc bitfield_extract(CompileRun& run, OperandDesc d);
// A bit field (or a pointer to one) retyped to its 16-bit unit; no code.
OperandDesc bitfield_base_operand(OperandDesc d);
// Moves the stack pointer by `n` bytes (positive: releases them) and the push depth with it.
void gen_stack_adjust(CompileRun& run, long n);
