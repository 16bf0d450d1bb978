/*
 * Marks function heads, tails and gotos with comment lines, so a test sees their order while no
 * frame code or jump is emitted.
 */
#include "codegen/code_labels.h"
#include "codegen/function_frame.h"
#include "recorded_call.h"

void gen_function_prologue(CompileRun& run, const FunctionHead& head, const OperandDesc&)
{
    asm_printf(run, ";\thead\t%s\n", head.name);
}

void gen_function_epilogue(CompileRun& run, const FunctionHead& head, long frame_size)
{
    asm_printf(run, ";\ttail\t%s %ld\n", head.name, frame_size);
}

void gen_goto(CompileRun& run, const char* text)
{
    asm_printf(run, ";\tgoto\t%s\n", text);
}
