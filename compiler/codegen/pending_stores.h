// Stores, pushes and addresses that the generators here rely on.
#pragma once

#include "codegen/operand_desc.h"

struct CompileRun;

void gen_move_to_mem(CompileRun& run, OperandDesc* source, OperandDesc* destination);
OperandDesc gen_address_op(CompileRun& run, OperandDesc object);
void gen_store(CompileRun& run, OperandDesc source, OperandDesc destination);
