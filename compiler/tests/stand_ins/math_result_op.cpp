/*
 * Records the operator's number and operands; no arithmetic is emitted.
 */
#include "codegen/operation_generators.h"
#include "recorded_call.h"

OperandDesc gen_math_result_op(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right,
                               const OperandDesc* destination)
{
    asm_printf(run, ";\tmath\t%d,%s,%s,%s\n", op, recorded_operand(left).c_str(), recorded_operand(right).c_str(),
               recorded_operand(destination).c_str());
    // Without a destination the result is the left operand, which then must not be null.
    return destination ? *destination : *left;
}
