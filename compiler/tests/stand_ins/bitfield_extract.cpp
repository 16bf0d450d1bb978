/*
 * Records the extraction and returns the base operand, emitting no shift or mask.
 */
#include "codegen/operation_generators.h"
#include "recorded_call.h"

OperandDesc bitfield_extract(CompileRun& run, OperandDesc d)
{
    asm_printf(run, ";\textract\t%s\n", recorded_operand(&d).c_str());
    return bitfield_base_operand(d);
}
