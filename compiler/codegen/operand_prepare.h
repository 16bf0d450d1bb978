// Getting an operand ready for an assignment or fetch, and the rule that keeps results out
// of the return registers.
#pragma once

#include "codegen/operand_desc.h"

struct CompileRun;

// Bytes a value takes on the stack: pushes move the stack pointer by whole words.
long stack_bytes(int32_t size);
// A value on the stack top loaded into a new register and the stack released.
OperandDesc pop_stack_top(CompileRun& run, const OperandDesc& d);
// A call result taken into the registers it comes back in, which are marked in use.
OperandDesc take_result_registers(CompileRun& run, const OperandDesc& d);
// Stack top popped, call result taken, bit field extracted.
OperandDesc prepare_operand(CompileRun& run, const OperandDesc& d);
// A result left in R0 and its parts moves to a new register of its width, or onto the stack
// when none is free; the return register is released.
OperandDesc leave_return_registers(CompileRun& run, OperandDesc d);
// A value nobody uses: its register is freed, its place on the stack top released.
void drop_value(CompileRun& run, const OperandDesc& d);
// Marks the register of a register operand in use.
void mark_register(CompileRun& run, const OperandDesc& d);
