// Interim head, tail and jump writers: the lines a function's frame needs to assemble, until
// the code generator's own writers take their place.
#include "output/asm_print.h"
#include "parse/function_codegen.h"

namespace {

// Writes plain assembler text for a function's frame: the prologue opens a segment and places the
// labels, the epilogue returns and closes it, so the two must be called as a pair around the body.
// Interrupt and main heads also publish a constant made by psw_value: bank 1, priority 5 and
// system bit 8 give (9 * 16 + 5) * 256, printed as 09500h.
int psw_value(int system_bit, const FunctionHead& head)
{
    return ((head.bank + system_bit) * 16 + head.priority) * 256;
}

}  // namespace

void gen_function_prologue(CompileRun& run, FunctionHead& head, OperandDesc&)
{
    if (head.kind == function_head_kind::kInterrupt) {
        asm_printf(run, "PUBLIC ?c_int%d, ?c_psw%d\n", head.vector, head.vector);
        // The leading 0 keeps a value such as c100h from being read as a name.
        asm_printf(run, "?c_psw%d\tEQU\t0%xh\n", head.vector, psw_value(8, head));
    } else if (head.kind == function_head_kind::kMainSystem || head.kind == function_head_kind::kMainUser) {
        asm_printf(run, "PUBLIC ?c_psw0\n");
        asm_printf(run, "?c_psw0\tEQU\t0%xh\n", psw_value(head.kind == function_head_kind::kMainSystem ? 8 : 0, head));
    }
    asm_printf(run, "%s\tSEGMENT\n", run.params.textSegName ? run.params.textSegName : "");
    asm_printf(run, "%s:\n", head.asmName);
    if (head.kind == function_head_kind::kInterrupt)
        asm_printf(run, "?c_int%d:\n", head.vector);
}

void gen_function_epilogue(CompileRun& run, FunctionHead&, long)
{
    asm_printf(run, "\tRET\n\tENDS\n\n");
}

void gen_goto(CompileRun& run, const char* target)
{
    asm_printf(run, "\tJMP\t%s\n", target);
}
