// Operations on two constants, computed while compiling. The caller prepares `result` with
// the result's type and size; the folded value goes into its constant. A failed check is an
// internal error (610) and leaves `result` as it was.
#pragma once

#include "codegen/gen_op.h"
#include "codegen/operand_desc.h"

struct CompileRun;

// Operations 1 to 12. Integer results wrap to their type's width, sign-extended for the
// signed types; an integer division by zero gives the left operand. A signed int or long
// result whose exact value lies outside its type, or a shift of an int or long of either sign
// by a count outside 0 to its width less one, sets run.codegen.fold_out_of_range: C gives such
// an expression no value.
void const_math_op(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right,
                   OperandDesc& result);
// Logical not (15, of the left operand) and the relations 16 to 27; the result is an int 1 or 0.
void const_rel_op(CompileRun& run, GenOp op, const OperandDesc& left, const OperandDesc& right,
                  OperandDesc& result);
// Whether a relation (16 to 27) holds between two constants of one type and size, doubles
// included.
bool constant_relation_holds(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right);
