// Calls.
#include "codegen/calls.h"

#include "codegen/assignments.h"
#include "codegen/code_labels.h"
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/operand_text.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "memory/tracked_heap.h"
#include "output/asm_print.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

constexpr RegisterNumber kFirstSaved = reg::kR2;
constexpr RegisterNumber kLastSaved = reg::kR5;
constexpr uint32_t kSavedBits = 0xFF0;        // their use bits

bool in_use(const CompileRun& run, RegisterNumber word)
{
    return !reg_is_free(run, reg_low_byte(word)) || !reg_is_free(run, reg_high_byte(word));
}

void push_list(CompileRun& run, uint32_t mask)
{
    if (mask != 0)
        asm_printf(run, "\tPUSH\t%s\n", word_register_list(mask).c_str());
}

OperandDesc frame_structure(const OperandDesc& like, long offset)
{
    OperandDesc place = like;
    place.addrKind = ak::kLocal;
    place.name = nullptr;
    place.reg = reg::kNone;
    place.frameOffset = static_cast<int32_t>(offset);
    place.displacement = 0;
    return place;
}

void push_value(CompileRun& run, OperandDesc value)
{
    if (value.addrKind != ak::kRegister) {
        OperandDesc placed = gen_reg_alloc(run, value);
        gen_move_to_reg(run, &value, &placed);
        value = placed;
    }
    OperandDesc top = value;
    top.addrKind = ak::kStackTop;
    top.reg = reg::kNone;
    gen_move_to_mem(run, &value, &top);
    operand_release_reg(run, value);
}

// The hidden result pointer is one word in every data model: the room lies in the caller's
// frame, on the stack in segment 0, and the callee reads a word there.
void push_room_address(CompileRun& run, const OperandDesc& room)
{
    OperandDesc object = room;
    OperandDesc address = room;
    address.pointeeType = room.typeCode;
    address.pointeeSize = room.size;
    address.typeCode = ot::kNearPointer;
    address.size = 2;
    address.space = operand_space::kData;
    address = gen_reg_alloc(run, address);
    gen_address(run, &object, &address);
    push_value(run, address);
}

void near_indirect_call(CompileRun& run, OperandDesc f)
{
    if (f.addrKind != ak::kRegister) {
        OperandDesc r6 = f;
        r6.addrKind = ak::kRegister;
        r6.reg = reg::kR6;
        gen_move_to_reg(run, &f, &r6);
        f = r6;
    }
    asm_printf(run, "\tCALL\t[%s]\n", reg_name(f.reg)[0].c_str());
}

// A far pointer is called by pushing a return address and the target and returning to it.
// Both are laid out as a far call lays out its return address: the segment word first, so
// that the offset word is on top, which a list push gives for the lower register.
void far_indirect_call(CompileRun& run, OperandDesc f)
{
    OperandDesc pair = gen_reg_alloc(run, f);
    RegisterNames n = reg_name(pair.reg);
    std::string back = label_text(new_label(run, label_kind::kFarReturn));
    asm_printf(run, "\tMOV %s,# OFFSET %s\n", n[0].c_str(), back.c_str());
    asm_printf(run, "\tMOV %s,# SEG %s\n", n[1].c_str(), back.c_str());
    asm_printf(run, "\tPUSH\t%s,%s\n", n[0].c_str(), n[1].c_str());
    run.codegen.push_depth += 4;
    if (f.addrKind == ak::kRegister) {
        operand_release_reg(run, pair);
        pair = f;
    } else {
        gen_move_to_reg(run, &f, &pair);
    }
    RegisterNames p = reg_name(pair.reg);
    asm_printf(run, "\tPUSH\t%s\n", p[1].c_str());
    asm_printf(run, "\tPUSH\t%s\n", p[0].c_str());
    asm_put(run, "\tRET\n");
    gen_label_insn(run, back.c_str());
    run.codegen.push_depth -= 4;
    operand_release_reg(run, pair);
}

// The double result is written to the room reserved below the saved registers, which then
// holds it as the stack top once they are popped.
void keep_double_result(CompileRun& run, const CallContext& ctx)
{
    RegisterNames g = reg_name(reg::kR0R3);
    for (int i = 0; i < 4; ++i)
        asm_printf(run, "\tMOV\t[r7+%d],%s\n", ctx.saved + 2 * i, g[static_cast<std::size_t>(i)].c_str());
}

void mark_result(CompileRun& run, const OperandDesc& r)
{
    if (r.typeCode == ot::kStruct || r.size == 2)
        reg_set_state(run, reg::kR0, RegisterState::kTaken);
    else if (r.size == 1)
        reg_set_state(run, reg::kR0L, RegisterState::kTaken);
    else if (r.size == 4)
        reg_set_state(run, reg::kR0R1, RegisterState::kTaken);
    else if (r.size == 8)
        reg_set_state(run, reg::kR0R3, RegisterState::kTaken);
}

}  // namespace

OperandDesc gen_callee_out_of_result_registers(CompileRun& run, const OperandDesc& callee)
{
    OperandDesc f = take_result_registers(run, callee);
    if (f.addrKind != ak::kRegister || !is_return_reg(reg_low_word(f.reg)))
        return callee;
    constexpr uint32_t kResultPairBits = 0xF;
    uint32_t before = run.codegen.reg_mask & kResultPairBits;
    reg_set_state(run, reg::kR0R1, RegisterState::kTaken);
    OperandDesc moved = gen_reg_alloc(run, f);
    run.codegen.reg_mask = (run.codegen.reg_mask & ~kResultPairBits) | before;
    if (moved.reg == reg::kNone)
        return f;
    gen_move_to_reg(run, &f, &moved);
    operand_release_reg(run, f);
    return moved;
}

CallContext gen_push_live_regs(CompileRun& run, const OperandDesc& result)
{
    CodeGenState& g = run.codegen;
    push_held_return_registers(run);
    uint32_t low = 0;
    for (RegisterNumber r : {reg::kR0, RegisterNumber{reg::kR0 + 1}})
        if (in_use(run, r)) {
            low |= 1u << (r - reg::kR0);
            g.push_depth += 2;
        }
    push_list(run, low);
    for (RegisterNumber r : {reg::kR0, RegisterNumber{reg::kR0 + 1}})
        if (low & (1u << (r - reg::kR0)))
            reg_set_state(run, r, RegisterState::kFree);   // the value now lives on the stack
    CallContext ctx{0, 0, 0, 0, 0, g.spill_floor};
    g.spill_floor = g.held.size();
    if (result.typeCode == ot::kStruct)
        gen_stack_adjust(run, -result.size);
    for (RegisterNumber r = kFirstSaved; r <= kLastSaved; ++r)
        if (in_use(run, r))
            ctx.pushed |= 1u << (r - reg::kR0);
    if (result.size == 8 && result.typeCode == ot::kDouble && (ctx.pushed & 0xC) != 0) {
        ctx.room = 8;   // R2 and R3 come back over the result: it is kept below them
        gen_stack_adjust(run, -8);
    }
    for (RegisterNumber r = kFirstSaved; r <= kLastSaved; ++r)
        if (ctx.pushed & (1u << (r - reg::kR0))) {
            g.push_depth += 2;
            ctx.saved += 2;
        }
    push_list(run, ctx.pushed);
    // The saved values come back after the call: their registers serve the arguments.
    ctx.kept = g.reg_mask & kSavedBits;
    g.reg_mask &= ~kSavedBits;
    return ctx;
}

void gen_pass_argument(CompileRun& run, CallContext& ctx, const OperandDesc* argument)
{
    if (!argument) {
        gen_error(run, " param exp must not be NULL\n");
        return;
    }
    OperandDesc a = *argument;
    if (a.typeCode == ot::kStruct && a.addrKind == ak::kCallResult) {
        // Already on the stack, where the call that made it reserved its room: the address
        // that call left in R0 is not needed.
        operand_release_reg(run, take_call_result(a));
    } else if (a.typeCode == ot::kStruct) {
        gen_push_structure(run, a);
    } else {
        a = prepare_operand(run, a);
        push_value(run, a);
    }
    ctx.args += static_cast<int32_t>(round_up_even(a.size));
}

void gen_push_structure(CompileRun& run, const OperandDesc& structure)
{
    OperandDesc a = structure;
    gen_stack_adjust(run, -a.size);
    OperandDesc place = frame_structure(a, -run.codegen.push_depth);
    gen_move_to_mem(run, &a, &place);
    operand_release_reg(run, a);   // a structure reached through a register: its address
}

OperandDesc gen_func_call(CompileRun& run, CallContext& ctx, OperandDesc f, const OperandDesc& r)
{
    CodeGenState& g = run.codegen;
    g.spill_floor = ctx.outer_floor;
    if (r.typeCode == ot::kStruct) {
        push_room_address(run, frame_structure(r, ctx.args - g.push_depth + ctx.saved));
        ctx.args += 2;
    }
    RegisterNumber callee_register = reg::kNone;
    if (f.addrKind != ak::kAddressOfName) {
        f = prepare_operand(run, f);
        callee_register = f.addrKind == ak::kRegister ? f.reg : reg::kNone;
        if (f.size == 4 && !reg_any_free(run, 4)) {
            gen_error(run, " (gen_func_call) Cannot perform far indirect call - simplify expression\n");
            return r;
        }
        if (f.size == 4)
            far_indirect_call(run, f);
        else
            near_indirect_call(run, f);
        operand_release_reg(run, f);
    } else {
        std::string name = operand_text(run, f);
        asm_printf(run, run.params.codeModel == 2 ? "\tCALL\t%s\n" : "\tFCALL\t%s\n", name.c_str());
    }
    gen_stack_adjust(run, ctx.args);
    OperandDesc place = r;
    place.addrKind = ak::kCallResult;
    if (ctx.room != 0) {
        keep_double_result(run, ctx);
        place.addrKind = ak::kStackTop;
        place.reg = reg::kNone;
    }
    if (ctx.pushed != 0) {
        asm_printf(run, "\tPOP\t%s\n", word_register_list(ctx.pushed).c_str());
        g.push_depth -= ctx.saved;
    }
    g.reg_mask |= ctx.kept;
    if (callee_register != reg::kNone)
        reg_set_state(run, callee_register, RegisterState::kFree);   // saved with the others, needed no longer
    if (ctx.room == 0)
        mark_result(run, r);
    return place;
}

void gen_discard(CompileRun& run, const OperandDesc& result)
{
    OperandDesc taken = result;
    taken.addrKind = ak::kCallResult;
    operand_release_reg(run, take_call_result(taken));
    if (result.typeCode == ot::kStruct)
        gen_stack_adjust(run, result.size);
}

void gen_call_insn(CompileRun& run, const char* name)
{
    if (name)
        asm_printf(run, run.codegen.call_model == 2 ? "\tCALL\t%s\n" : "\tFCALL\t%s\n", name);
}
