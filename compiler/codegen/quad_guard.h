// R0-R3 is the only register group that holds a double. When a double operation needs it
// while parts of it hold live values, eight bytes are reserved on the stack and the live
// registers pushed above them; after the operation the double is written into the reserved
// room and the registers popped, so the double ends on the stack top and the live values are
// back where their descriptors say. Meanwhile the values kept before stay where they are: their
// registers may be reused and a push would land above the saved words.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

struct QuadGuard {
    uint32_t saved = 0;             // bit k: Rk was pushed
    std::size_t outer_floor = 0;    // the spill floor to restore when the words come back
    long above_result = 0;          // bytes of operands read in place above the result's room
};

// Takes R0-R3 (marked in use) for a double operation.
QuadGuard quad_take(CompileRun& run);
// Takes R0-R3 for a double operation whose operand `on_top` lies on the stack top: a double,
// or a value converted to double. When live parts are saved, the operand is read where it lies
// (renamed as a place in the frame) and its room, grown to eight bytes, takes the result.
QuadGuard quad_take_over(CompileRun& run, OperandDesc& on_top);
// Takes R0-R3 for a double operation whose two operands lie on the stack top, the right one
// uppermost. When live parts are saved, both are read where they lie, the result goes into the
// left one's room and the right one's is released once the saved words are back.
QuadGuard quad_take_over_pair(CompileRun& run, OperandDesc& left, OperandDesc& right);
// `result` is the double in R0-R3; it comes back unchanged when nothing was saved, else as
// the stack-top value in the reserved room.
OperandDesc quad_give_back(CompileRun& run, const QuadGuard& guard, const OperandDesc& result);
