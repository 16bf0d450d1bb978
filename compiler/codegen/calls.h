// Calls: live registers saved around the call, arguments pushed last first as whole words,
// the call itself, the arguments released and the saved registers restored.
#pragma once

#include <cstddef>
#include <cstdint>

#include "codegen/operand_desc.h"

struct CompileRun;

// One call being built.
struct CallContext {
    int32_t saved;      // bytes of R2 to R5 pushed before the arguments
    int32_t args;       // bytes of arguments pushed so far
    uint32_t pushed;    // which of R2 to R5 were pushed (bit k: Rk)
    int32_t room;       // bytes reserved below the saved registers to take a double result
    uint32_t kept;      // the use bits of R2 to R5 saved: free while the arguments are made
    std::size_t outer_floor = 0;   // the spill floor before the call: values kept before it
                                   // stay put while their registers serve the arguments
};

// A pointer to call that is in the result registers (the result of another call) moves to a
// register that the call saves and that keeps it through the arguments.
OperandDesc gen_callee_out_of_result_registers(CompileRun& run, const OperandDesc& callee);
// Saves R0 and R1 (their values count as stack-top values from then on) and R2 to R5 that
// are in use; reserves the room of a structure result.
CallContext gen_push_live_regs(CompileRun& run, const OperandDesc& result);
void gen_pass_argument(CompileRun& run, CallContext& ctx, const OperandDesc* argument);
// A copy of `structure` in room reserved on the stack top.
void gen_push_structure(CompileRun& run, const OperandDesc& structure);
// The call of `callee` (an address immediate for a direct call, else a pointer). Returns where
// the result is: the call-result registers, or the stack top when a double had to leave R0-R3
// for the saved registers to come back.
OperandDesc gen_func_call(CompileRun& run, CallContext& ctx, OperandDesc callee, const OperandDesc& result);
// A call result that is not used.
void gen_discard(CompileRun& run, const OperandDesc& result);
// A call's structure result lies in a room on the stack top with its address in R0 (a
// descriptor of kind 14). The structure `s` kept the same way: copied onto the stack top
// unless it is a call's result already.
OperandDesc gen_structure_in_room(CompileRun& run, const OperandDesc& s);
// `part`, a structure held by its address in a register, lies in a call's result, whose room
// of `room` bytes is the stack top: it becomes a call's result by itself, in the top end of
// that room, and the rest of the room is given back.
OperandDesc gen_result_part(CompileRun& run, const OperandDesc& part, long room);
// `value` was read out of a call's result, whose room of `room` bytes lies on the stack top,
// or right under the value when the value is on the stack top: the room is given back (the
// value taking its top end).
void gen_give_back_room(CompileRun& run, const OperandDesc& value, long room);
// The call of a run-time routine; nothing for a null name.
void gen_call_insn(CompileRun& run, const char* name);
