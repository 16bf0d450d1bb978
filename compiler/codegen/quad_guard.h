// R0-R3 is the only register group that holds a double. When a double operation needs it
// while parts of it hold live values, eight bytes are reserved on the stack and the live
// registers pushed above them; after the operation the double is written into the reserved
// room and the registers popped, so the double ends on the stack top and the live values are
// back where their descriptors say.
#pragma once

#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

struct QuadGuard {
    uint32_t saved;   // bit k: Rk was pushed
};

// Takes R0-R3 (marked in use) for a double operation.
QuadGuard quad_take(CompileRun& run);
// `result` is the double in R0-R3; it comes back unchanged when nothing was saved, else as
// the stack-top value in the reserved room.
OperandDesc quad_give_back(CompileRun& run, const QuadGuard& guard, const OperandDesc& result);
