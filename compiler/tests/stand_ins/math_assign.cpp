/*
 * Delegates to gen_math_result_op with the left operand as destination too.
 */
#include "codegen/operation_generators.h"
#include "recorded_call.h"

OperandDesc gen_math_assign(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right)
{
    return gen_math_result_op(run, op, left, right, left);
}
