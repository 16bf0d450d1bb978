// A structure that a call returns lies in the room its caller reserved on the stack top, with
// its address in R0. Values of structure type that are no objects of their own are kept the
// same way: the value of ?:, and a structure that is a member or element of a returned one.
// A value taken out of a room leaves the stack as it was before the call.
#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

OperandDesc block_of(long bytes)
{
    OperandDesc block{};
    block.typeCode = ot::kStruct;
    block.size = static_cast<int32_t>(bytes);
    return block;
}

// The structure on the stack top becomes what a call that returned it leaves: its address in
// R0 (the stack lies in segment 0).
OperandDesc result_in_r0(CompileRun& run, const OperandDesc& s)
{
    if (!reg_is_free(run, reg::kR0)) {
        gen_error(run, " (gen_result_room) Result register in use - simplify expression\n");
        return s;
    }
    OperandDesc top{}, address{};
    register_operand(top, reg::kR7);
    register_operand(address, reg::kR0);
    gen_move_to_reg(run, &top, &address);
    reg_set_state(run, reg::kR0, RegisterState::kTaken);
    OperandDesc result = s;
    result.addrKind = ak::kCallResult;
    result.reg = reg::kNone;
    result.name = nullptr;
    result.displacement = 0;
    result.frameOffset = 0;
    return result;
}

// The `bytes` on the stack top take the top end of the `room` bytes under them, which are
// given back: what lay on top is the stack top again. They are never more than the room, so
// the copy does not overlap.
void drop_room_under(CompileRun& run, long bytes, long room)
{
    OperandDesc from = stacked_in_frame(run, block_of(bytes), 0);
    OperandDesc to = stacked_in_frame(run, block_of(bytes), room);
    gen_move_to_mem(run, &from, &to);
    gen_stack_adjust(run, room);
}

}  // namespace

OperandDesc gen_structure_in_room(CompileRun& run, const OperandDesc& s)
{
    if (s.addrKind == ak::kCallResult)
        return s;
    gen_push_structure(run, s);
    return result_in_r0(run, s);
}

OperandDesc gen_result_part(CompileRun& run, const OperandDesc& part, long room)
{
    gen_push_structure(run, part);
    drop_room_under(run, stack_bytes(part.size), room);
    return result_in_r0(run, part);
}

void gen_give_back_room(CompileRun& run, const OperandDesc& value, long room)
{
    if (value.addrKind == ak::kStackTop)
        drop_room_under(run, stack_bytes(value.size), room);
    else
        gen_stack_adjust(run, room);
}
