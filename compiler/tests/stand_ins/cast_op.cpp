/*
 * Records a cast and retypes the operand without converting a value.
 */
#include "codegen/operation_generators.h"
#include "recorded_call.h"

OperandDesc gen_cast_op(CompileRun& run, const OperandDesc* from, const OperandDesc* to)
{
    asm_printf(run, ";\tcast\t%s,%s\n", recorded_operand(from).c_str(), recorded_operand(to).c_str());
    // Kind and location stay the source's; the target gives only types and sizes.
    OperandDesc r = *from;
    r.typeCode = to->typeCode;
    r.size = to->size;
    r.pointeeType = to->pointeeType;
    r.pointeeSize = to->pointeeSize;
    return r;
}
