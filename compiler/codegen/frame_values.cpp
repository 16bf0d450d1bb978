// Return values and the movements of the stack pointer.
#include "codegen/code_labels.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_generators.h"
#include "codegen/operand_prepare.h"
#include "codegen/assignments.h"
#include "codegen/registers.h"
#include "memory/tracked_heap.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

OperandDesc stack_pointer()
{
    OperandDesc r7{};
    register_operand(r7, reg::kR7);
    r7.typeCode = ot::kUnsignedInt;
    return r7;
}

// Emits only the add or subtract on R7 and leaves push_depth alone; a caller whose change counts
// as pushed bytes must update that itself, as gen_stack_adjust does.
void move_stack_pointer(CompileRun& run, int sign, const OperandDesc& amount)
{
    math_of(run, sign > 0 ? gen_op::kAdd : gen_op::kSub, stack_pointer(), amount);
}

// The structure goes to the caller's room, whose address came as the hidden parameter.
void return_structure(CompileRun& run, OperandDesc v)
{
    OperandDesc hidden{};
    operand_of_type(hidden, ot::kNearPointer);
    hidden.pointeeType = ot::kStruct;
    hidden.pointeeSize = v.size;
    hidden.space = operand_space::kData;
    hidden.addrKind = ak::kParameter;
    // Offset -2 pairs with the 2 extra bytes that gen_function_prologue adds to entry_offset when
    // the result is a structure.
    hidden.frameOffset = -2;
    OperandDesc r6 = hidden;
    r6.addrKind = ak::kRegister;
    r6.reg = reg::kR6;
    OperandDesc from = hidden;
    gen_move_to_reg(run, &from, &r6);
    OperandDesc target = v;
    target.addrKind = ak::kRegister;   // the structure reached through r6
    target.reg = reg::kR6;
    target.name = nullptr;
    target.space = operand_space::kData;
    gen_move_to_mem(run, &v, &target);
    // R0 hands the address back to the caller. It is read from the parameter again because r6 is
    // scratch, and `from` is refilled because an emitter may normalise its descriptor.
    OperandDesc r0 = hidden;
    r0.addrKind = ak::kRegister;
    r0.reg = reg::kR0;
    from = hidden;
    gen_move_to_reg(run, &from, &r0);
}

}  // namespace

// With n = 4, R7 rises by 4 and push_depth falls by 4; with n = -6, R7 drops by 6 and the depth
// grows by 6.
void gen_stack_adjust(CompileRun& run, long n)
{
    if (n == 0)
        return;
    OperandDesc amount{};
    constant_operand_of(amount, ot::kUnsignedInt, static_cast<int32_t>(n > 0 ? n : -n));
    move_stack_pointer(run, n > 0 ? 1 : -1, amount);
    run.codegen.push_depth -= n;
}

// The amount is a symbol because the epilogue defines the frame size only after the body.
// push_depth stays unchanged, since it counts bytes pushed after the frame was reserved.
void gen_frame_adjust(CompileRun& run, int sign, const char* symbol)
{
    OperandDesc amount{};
    operand_of_type(amount, ot::kUnsignedInt);
    amount.addrKind = ak::kAddressOfName;
    amount.name = const_cast<char*>(symbol);   // read only while the line is written
    move_stack_pointer(run, sign, amount);
}

void gen_return_value(CompileRun& run, OperandDesc v)
{
    if (v.size > 0) {
        // Must be worked out before take_call_result replaces v, whose addrKind may then no longer
        // show a call result.
        bool structure_result = v.typeCode == ot::kStruct &&
                                (v.addrKind == ak::kCallResult || v.addrKind == ak::kCallResultThroughR0);
        v = take_call_result(v);
        if (v.typeCode == ot::kStruct) {
            return_structure(run, v);
            if (structure_result)   // the room the call's result was written to
                gen_stack_adjust(run, stack_bytes(v.size));
        } else {
            if (v.addrKind == ak::kStackTop) {
                v = pop_stack_top_into(run, v, result_register(v.size));
            }
            OperandDesc place = v;
            place.addrKind = ak::kRegister;
            place.reg = result_register(v.size);
            // A value already in its result register, such as one just popped there, needs no
            // move.
            if (!is_reg_operand(v, place.reg)) {
                OperandDesc from = v;
                gen_move_to_reg(run, &from, &place);
            }
        }
        operand_release_reg(run, v);
    }
    gen_jump_label(run, {label_kind::kReturn, run.codegen.return_label});
}
