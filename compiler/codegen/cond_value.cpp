// The helpers of the conditional operator: each branch leaves its value in the result
// registers (or, for a double, on the stack top), and the second branch's value is converted
// to the first one's type.
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/quad_guard.h"
#include "codegen/assignments.h"
#include "codegen/calls.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

bool in_result_quad(const OperandDesc& v) { return is_reg_operand(take_call_result(v), reg::kR0R3); }

// A double left on the stack top: pushed from its registers, or loaded from memory into R0-R3
// with what lives there saved around it.
void value_on_stack_top(CompileRun& run, OperandDesc v)
{
    if (v.addrKind == addr_kind::kStackTop)
        return;
    OperandDesc in_registers = take_call_result(v);
    if (in_registers.addrKind != addr_kind::kRegister) {
        QuadGuard guard = quad_take(run);
        OperandDesc quad = v;
        quad.addrKind = addr_kind::kRegister;
        quad.reg = reg::kR0R3;
        gen_move_to_reg(run, &v, &quad);
        in_registers = quad_give_back(run, guard, quad);
        if (in_registers.addrKind == addr_kind::kStackTop)
            return;
    }
    push_register_value(run, in_registers);
}

// A double that no path can bring into R0-R3 while a kept value holds part of them.
bool double_stays_stacked(const CompileRun& run, const OperandDesc& v)
{
    return v.typeCode == operand_type::kDouble && !in_result_quad(v) && !reg_is_free(run, reg::kR0R3);
}

// A structure in the room on the stack top, its address in R0. A call's structure result is
// there already; any other structure is copied there.
void structure_in_room(CompileRun& run, const OperandDesc& v)
{
    gen_structure_in_room(run, v);
    reg_set_state(run, reg::kR0, RegisterState::kFree);   // free for the other branch
}

}  // namespace

BranchValuePlace gen_cond_value(CompileRun& run, OperandDesc v)
{
    BranchValuePlace place = BranchValuePlace::kResultRegisters;
    if (v.typeCode == operand_type::kStruct)
        place = BranchValuePlace::kStructureRoom;
    else if (double_stays_stacked(run, v))
        place = BranchValuePlace::kStackTop;
    gen_cond_value_at(run, v, place);
    return place;
}

void gen_cond_second_branch(CompileRun& run, BranchValuePlace first, const OperandDesc& first_value)
{
    if (first == BranchValuePlace::kStackTop)
        run.codegen.push_depth -= stack_bytes(8);
    else if (first == BranchValuePlace::kStructureRoom)
        run.codegen.push_depth -= first_value.size;
}

BranchValuePlace gen_cond_joined_place(CompileRun& run, const OperandDesc& converted, BranchValuePlace first)
{
    return double_stays_stacked(run, converted) ? BranchValuePlace::kStackTop : first;
}

void gen_cond_first_arrives(CompileRun& run, BranchValuePlace first, BranchValuePlace joined)
{
    if (joined != first && joined == BranchValuePlace::kStackTop)
        run.codegen.push_depth -= stack_bytes(8);
}

void gen_cond_value_at(CompileRun& run, OperandDesc v, BranchValuePlace where)
{
    if (where == BranchValuePlace::kStackTop) {
        value_on_stack_top(run, v);
        return;
    }
    if (where == BranchValuePlace::kStructureRoom) {
        structure_in_room(run, v);
        return;
    }
    bool call_result = v.addrKind == addr_kind::kCallResult || v.addrKind == addr_kind::kCallResultThroughR0;
    if (v.typeCode == operand_type::kStruct)
        v = gen_address_op(run, &v);
    if (v.typeCode == operand_type::kBit) {
        // A bit has no place in the result registers: it stays in the carry flag, which the
        // jumps between the branches keep. (A first branch that is a bit is refused when the
        // second is known; a second one has been converted to the first one's type.)
        OperandDesc carry = carry_operand(v);
        if (v.addrKind != addr_kind::kCarry)
            gen_move_to_reg(run, &v, &carry);
        return;
    }
    if (v.addrKind == addr_kind::kStackTop)
        v = pop_stack_top_into(run, v, result_register(v.size));
    OperandDesc place = v;
    place.addrKind = addr_kind::kRegister;
    place.reg = result_register(v.size);
    if (!call_result) {
        gen_move_to_reg(run, &v, &place);
        operand_release_reg(run, v);
    }
    reg_set_state(run, place.reg, RegisterState::kFree);   // free for the other branch
}

OperandDesc gen_cond_convert(CompileRun& run, OperandDesc v, const OperandDesc* first)
{
    if (!first) {
        gen_error(run, " exp must not be NULL\n");
        return OperandDesc{};
    }
    OperandDesc f = *first;
    if (f.typeCode == operand_type::kStruct || v.typeCode == operand_type::kStruct)
        return v;
    if (is_pointer_type(f.typeCode))
        return cast_to(run, v, f);
    if (!is_arith_type(f.typeCode) || !is_arith_type(v.typeCode))
        return v;
    // Only the second value is converted here, on the second branch's path: the first takes
    // part by its type alone, as a constant of that type, for which no code is made. A bit
    // keeps its own rule against a constant, so beside a bit the first value stays as it is.
    if (f.typeCode != operand_type::kBit && v.typeCode != operand_type::kBit)
        operand_of_type(f, f.typeCode);
    // The arms meet in their promoted type: chars of either sign in int.
    if (run.codegen.ansi_promotion) {
        f = promote_char_operand(run, f);
        v = promote_char_operand(run, v);
    }
    balance_types(run, f, v);
    return v;
}
