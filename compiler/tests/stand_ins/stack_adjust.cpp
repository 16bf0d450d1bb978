/*
 * Records non-zero stack adjustments; a positive n lowers push_depth, a negative one raises it.
 */
#include "codegen/operation_generators.h"
#include "recorded_call.h"

void gen_stack_adjust(CompileRun& run, long n)
{
    if (n == 0)
        return;
    asm_printf(run, ";\tstack\t%ld\n", n);
    run.codegen.push_depth -= n;
}
