// The values kept while another operand is evaluated, and when they go to the stack top.
#include "codegen/held_operands.h"

#include "codegen/emitters.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ak = addr_kind;

// The register pairs an operation may need besides the values it keeps: one for each of two
// operands of four bytes (longs, far pointers, the run-time routines' arguments).
constexpr int kRoomToWork = 2;
constexpr int kValuePairs = 3;   // R0:R1, R2:R3, R4:R5

// The register a kept value occupies, as a register operand; addrKind stays other than 16
// for a value in no register.
OperandDesc held_register_operand(const OperandDesc& d)
{
    return take_call_result(d);
}

// A structure that came back from a call, or one reached through a register, is named by its
// address there: it is not a value a push could keep. A void call's result holds nothing.
bool can_push(const OperandDesc& d)
{
    return d.typeCode != operand_type::kStruct && d.typeCode != operand_type::kVoid &&
           held_register_operand(d).addrKind == ak::kRegister;
}

bool uses_return_registers(const OperandDesc& r)
{
    return r.addrKind == ak::kRegister && reg_overlaps(r.reg, reg::kR0R1);
}

int free_pairs(const CompileRun& run)
{
    int count = 0;
    for (RegisterNumber r = reg::kR0R1; r < reg::kR0R1 + kValuePairs; ++r)
        if (reg_is_free(run, r))
            ++count;
    return count;
}

}  // namespace

void push_register_value(CompileRun& run, OperandDesc& d)
{
    OperandDesc value = held_register_operand(d);
    OperandDesc top = value;
    top.addrKind = ak::kStackTop;
    top.reg = reg::kNone;
    // A bit field in a register is its whole unit: the unit is pushed, and the field is taken
    // out of it once it comes off again.
    OperandDesc unit = bitfield_base_operand(value);
    OperandDesc unit_top = bitfield_base_operand(top);
    gen_move_to_mem(run, &unit, &unit_top);
    reg_set_state(run, value.reg, RegisterState::kFree);
    reserve_fixed_regs(run);
    d = top;
}

namespace {

void spill(CompileRun& run, HeldValue& h)
{
    h.spill_depth = run.codegen.push_depth;
    push_register_value(run, *h.value);
}

// Whether the k-th kept value can be pushed now: all that was pushed since it was kept are
// older kept values, which are used after it.
bool spill_in_order(const CodeGenState& g, std::size_t k)
{
    long above = g.push_depth - g.held[k].hold_depth;
    for (std::size_t j = 0; j < k; ++j)
        if (g.held[j].spill_depth >= g.held[k].hold_depth)
            above -= stack_bytes(g.held[j].value->size);
    return above == 0;
}

// The value moves to a free register of its width outside `avoided` when `room` pairs are left
// free beside it; false when not.
bool move_out_of(CompileRun& run, OperandDesc& d, OperandDesc value, RegisterNumber avoided, int room)
{
    uint32_t mask = run.codegen.reg_mask;
    reg_set_state(run, avoided, RegisterState::kTaken);
    bool any = reg_any_free(run, value.size);
    OperandDesc moved = any ? gen_reg_alloc(run, value) : value;
    run.codegen.reg_mask = mask;
    if (any) {
        reg_set_state(run, value.reg, RegisterState::kFree);
        reg_set_state(run, moved.reg, RegisterState::kTaken);
    }
    if (!any || free_pairs(run) < room) {
        run.codegen.reg_mask = mask;
        return false;
    }
    reserve_fixed_regs(run);
    gen_move_to_reg(run, &value, &moved);
    d.addrKind = ak::kRegister;
    d.reg = moved.reg;
    return true;
}

// A structure a call returned stays in its room on the stack top while it is kept; its address
// leaves R0, which a call or a conditional in the code made meanwhile would overwrite, for
// another free register (it stays in R0 when there is none).
void keep_room_address(CompileRun& run, OperandDesc& d)
{
    OperandDesc address = held_register_operand(d);
    if (!uses_return_registers(address))
        return;
    address.typeCode = operand_type::kNearPointer;   // the stack lies in segment 0
    address.size = 2;
    OperandDesc moved = d;
    if (move_out_of(run, moved, address, reg::kR0R1, 0))
        d.reg = moved.reg;
}

}  // namespace

HeldOperand::HeldOperand(CompileRun& run, OperandDesc* d, long beneath) : run_(run), held_(d != nullptr)
{
    if (held_)
        run_.codegen.held.push_back(HeldValue{d, run_.codegen.push_depth - beneath, -1});
}

HeldOperand::~HeldOperand()
{
    if (held_ && !run_.codegen.held.empty())
        run_.codegen.held.pop_back();
}

BranchScope::BranchScope(CompileRun& run) : run_(run), floor_(run.codegen.spill_floor)
{
    // Pushed now, before the paths part, they leave the branch every register it may need.
    while (spill_held_value(run_)) {
    }
    run_.codegen.spill_floor = run_.codegen.held.size();
}

BranchScope::~BranchScope()
{
    run_.codegen.spill_floor = floor_;
}

void push_held_return_registers(CompileRun& run)
{
    CodeGenState& g = run.codegen;
    for (std::size_t k = g.spill_floor; k < g.held.size(); ++k)
        if (can_push(*g.held[k].value) && uses_return_registers(held_register_operand(*g.held[k].value)))
            spill(run, g.held[k]);
}

void keep_where_room_allows(CompileRun& run, OperandDesc& d)
{
    d = carry_in_register(run, d);   // the code made meanwhile sets the flags
    if (d.typeCode == operand_type::kStruct && d.addrKind == ak::kCallResult) {
        keep_room_address(run, d);
        return;
    }
    if (!can_push(d))
        return;
    // Older kept values go first: pushed after this one they would sit above a newer value
    // and could not leave their registers until it came off.
    while (free_pairs(run) < kRoomToWork && spill_held_value(run)) {
    }
    OperandDesc value = held_register_operand(d);
    if (uses_return_registers(value)) {
        if (!move_out_of(run, d, value, reg::kR0R1, kRoomToWork))
            push_register_value(run, d);
    } else if (free_pairs(run) < kRoomToWork) {
        push_register_value(run, d);
    }
}

bool value_registers_free(const CompileRun& run)
{
    return free_pairs(run) == kValuePairs;
}

bool spill_for_register(CompileRun& run, int width)
{
    while (!reg_any_free(run, width))
        if (!spill_held_value(run))
            return false;
    return true;
}

void make_double_room(CompileRun& run)
{
    CodeGenState& g = run.codegen;
    for (std::size_t k = g.spill_floor; k < g.held.size() && !reg_is_free(run, reg::kR0R3); ++k)
        if (OperandDesc& d = *g.held[k].value; can_push(d) && reg_overlaps(held_register_operand(d).reg, reg::kR0R3))
            move_out_of(run, d, held_register_operand(d), reg::kR0R3, 0);
}

bool spill_held_value(CompileRun& run)
{
    CodeGenState& g = run.codegen;
    for (std::size_t k = g.spill_floor; k < g.held.size(); ++k)
        if (can_push(*g.held[k].value) && spill_in_order(g, k)) {
            spill(run, g.held[k]);
            return true;
        }
    return false;
}

bool free_double_registers(CompileRun& run)
{
    while (!reg_is_free(run, reg::kR0R3) && spill_held_value(run)) {
    }
    return reg_is_free(run, reg::kR0R3);
}

void keep_ahead_of_expression(CompileRun& run, OperandDesc& d)
{
    if (!can_push(d))
        return;
    OperandDesc value = held_register_operand(d);
    if (d.typeCode != operand_type::kDouble && reg_overlaps(value.reg, reg::kR0R3) &&
        move_out_of(run, d, value, reg::kR0R3, 0))
        return;
    if (uses_return_registers(held_register_operand(d)))
        move_out_of(run, d, held_register_operand(d), reg::kR0R1, 0);
}

bool move_out_of_registers(CompileRun& run, OperandDesc& d, RegisterNumber avoided)
{
    OperandDesc value = held_register_operand(d);
    if (value.addrKind != ak::kRegister || !reg_overlaps(value.reg, avoided))
        return false;
    while (!move_out_of(run, d, value, avoided, 0)) {
        if (!spill_held_value(run))
            return false;
        if (held_register_operand(d).addrKind != ak::kRegister)
            return true;   // a kept value that went to the stack top itself
    }
    return true;
}

void keep_item_value(CompileRun& run, OperandDesc& d)
{
    // Room to work stays free for the later items and for the stores, which may widen a value.
    keep_where_room_allows(run, d);
    if (can_push(d))
        run.codegen.held.push_back(HeldValue{&d, run.codegen.push_depth, -1});
}

void release_item_value(CompileRun& run, const OperandDesc& d)
{
    std::vector<HeldValue>& held = run.codegen.held;
    if (!held.empty() && held.back().value == &d)
        held.pop_back();
}

void release_all_items(CompileRun& run)
{
    run.codegen.held.clear();   // a declaration is read outside every expression
}
