// The conditional operator: the condition jumps to the second branch when false; each branch
// leaves its value in the result registers, the second converted to the first one's type.
// A conditional made of constants alone folds to a constant; one of void branches has no value
// and its branches are evaluated for their effects alone.
#include <utility>

#include "codegen/calls.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_parts.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

// The condition as jumps: its true jumps fall through into the first branch; the false list
// is returned.
JumpListNode* condition_jumps(CompileRun& run, TreeNode* condition)
{
    if (!condition)
        return nullptr;
    condition->side = tree_side::kConditionRoot;
    tree_walk(run, tree_mode::kCondition, condition);
    if (condition->state == tree_state::kValue)
        tree_value_to_jumps(run, condition);
    if (condition->state != tree_state::kJumps)
        return nullptr;
    tree_place_jumps(run, condition->trueJumps);
    return std::exchange(condition->falseJumps, nullptr);
}

// One branch's value, loaded. A string constant is the address of its first character, a
// pointer to char.
ExprNode* branch_value(CompileRun& run, TreeNode* branch)
{
    ExprNode* value = tree_walk_value(run, tree_mode::kValue, branch);
    if (value && (!expr_load(run, value) || !value->operand)) {
        expr_free(run, value);
        return nullptr;
    }
    if (value && is_string_literal(value))
        value = string_as_pointer(run, value);
    return value;
}

// The chosen branch node becomes the value in the result registers.
ExprNode* result_node(CompileRun& run, ExprNode* chosen, const OperandDesc& result)
{
    ExprNode* value = expr_to_value(run, chosen, nullptr);
    if (!value)
        return nullptr;
    OperandDesc held = result;
    held.name = nullptr;
    replace_operand(run, *value, held, nullptr);
    expr_promote_result(run, value);
    return value;
}

// A branch value of `type`'s description where both paths leave it: in the result registers,
// on the stack top, or, for a structure, where a call returning one leaves it.
OperandDesc value_in_place(const OperandDesc& type, BranchValuePlace place)
{
    OperandDesc value = type;
    value.addrKind = addr_kind::kCallResultThroughR0;
    if (place == BranchValuePlace::kStackTop) {
        value.addrKind = addr_kind::kStackTop;
        value.reg = reg::kNone;
    }
    if (place == BranchValuePlace::kStructureRoom) {
        value.addrKind = addr_kind::kCallResult;
        value.reg = reg::kNone;   // the places the first branch's structure was read from
        value.displacement = 0;
        value.frameOffset = 0;
    }
    value.name = nullptr;
    return value;
}

// `value` with the type of `type`: its code, size and what it points to.
OperandDesc with_type_of(OperandDesc value, const OperandDesc& type)
{
    value.typeCode = type.typeCode;
    value.size = type.size;
    value.pointeeType = type.pointeeType;
    value.pointeeSize = type.pointeeSize;
    value.space = type.space;
    return value;
}

// The second branch's value joins the first one's in the result registers. When the second
// converts to another type, its path jumps over the conversion that the first branch's value
// gets where the first path arrives; both paths meet at the kind-6 label after it. With
// `second_type` the values meet in the second's pointer type (the first is a null pointer
// constant): the second stays as it is and the first converts.
OperandDesc join_branches(CompileRun& run, const ExprNode& first, const ExprNode& second, const CodeLabel& past,
                          BranchValuePlace place, bool second_type)
{
    OperandDesc converted = second_type ? *second.operand : gen_cond_convert(run, *second.operand, first.operand);
    bool differ = converted.typeCode != first.operand->typeCode;
    BranchValuePlace joined_place = differ ? gen_cond_joined_place(run, converted, place) : place;
    gen_cond_value_at(run, converted, joined_place);
    OperandDesc result = value_in_place(*first.operand, place);
    CodeLabel joined = differ ? new_label(run, label_kind::kInner) : CodeLabel{};
    gen_jump_label(run, joined);
    gen_place_label(run, past);
    if (!differ)
        return second_type ? with_type_of(result, converted) : result;
    gen_cond_first_arrives(run, place, joined_place);
    gen_cond_value_at(run, gen_cond_convert(run, result, &converted), joined_place);
    gen_place_label(run, joined);
    return value_in_place(converted, joined_place);
}

// A branch of void type (a cast to void, a call of a void function) makes the conditional
// void: no branch leaves a value for the other to join.
bool is_void_branch(const ExprNode* value)
{
    return value && value->operand->typeCode == operand_type::kVoid;
}

// What a branch of a void conditional leaves is dropped, a structure in its room given back
// as a cast to void gives it back.
void discard_branch(CompileRun& run, const ExprNode& value)
{
    OperandDesc nothing{};
    operand_of_type(nothing, operand_type::kVoid);
    drop_value(run, cast_to(run, *value.operand, nothing));
}

// A void conditional leaves what a call of a void function leaves.
ExprNode* void_result(CompileRun& run, ExprNode* chosen)
{
    ExprNode* value = expr_to_value(run, chosen, nullptr);
    if (!value)
        return nullptr;
    OperandDesc nothing{};
    operand_of_type(nothing, operand_type::kVoid);
    nothing.size = 0;
    nothing.addrKind = addr_kind::kCallResult;
    replace_operand(run, *value, nothing, nullptr);
    return value;
}

// A constant operand of a conditional: the one its condition does not choose is walked for
// its type alone, as the operand of sizeof is, and is not evaluated (a division by zero in it
// is no error in a constant expression).
ExprNode* walk_constant_operand(CompileRun& run, TreeNode*& operand, bool evaluated)
{
    if (!evaluated)
        unevaluated_begin(run);
    ExprNode* value = tree_walk_value(run, tree_mode::kValue, std::exchange(operand, nullptr));
    if (!evaluated)
        unevaluated_end(run);
    return value;
}

// A conditional of constants is the constant of the operand its condition chooses, in the
// type both operands meet in.
bool fold_constants(CompileRun& run, TreeNode* node)
{
    if (!node->constant)
        return false;
    ExprNode* condition = tree_walk_value(run, tree_mode::kValue, std::exchange(node->condition, nullptr));
    bool decided = condition && condition->operand;
    bool first_chosen = decided && operand_const_value(run, *condition->operand) != 0.0;
    ExprNode* first = walk_constant_operand(run, node->left, !decided || first_chosen);
    ExprNode* second = walk_constant_operand(run, node->right, !decided || !first_chosen);
    if (condition && first && second && expr_conditional_check(run, first, second) != 0) {
        OperandType meet = gen_cond_convert(run, *second->operand, first->operand).typeCode;
        ExprNode*& chosen = first_chosen ? first : second;
        node->expr = tree_constant_as(run, std::exchange(chosen, nullptr), meet);
        node->state = node->expr ? tree_state::kValue : tree_state::kNothing;
    }
    expr_free(run, condition);
    expr_free(run, first);
    expr_free(run, second);
    return true;
}

}  // namespace

void tree_walk_conditional(CompileRun& run, int mode, TreeNode* node)
{
    if (fold_constants(run, node))
        return;
    bool second_type = tree_conditional_takes_second_pointer(run, *node);
    // Either branch leaves its value in the result registers, as a call does: values kept
    // there meanwhile are pushed first.
    push_held_return_registers(run);
    BranchScope branches(run);
    TreeNode* condition = std::exchange(node->condition, nullptr);
    JumpListNode* to_second = condition_jumps(run, condition);
    bool failed = !condition || condition->state == tree_state::kNothing;
    tree_free(run, condition);
    if (failed) {
        label_list_free(run, to_second);
        return;
    }
    ExprNode* first = branch_value(run, std::exchange(node->left, nullptr));
    bool void_branches = is_void_branch(first);
    BranchValuePlace place = BranchValuePlace::kResultRegisters;
    if (void_branches)
        discard_branch(run, *first);
    else if (first)
        place = gen_cond_value(run, *first->operand);
    CodeLabel past = gen_jump_forward(run);
    tree_place_jumps(run, to_second);
    gen_cond_second_branch(run, place, first ? *first->operand : OperandDesc{});
    ExprNode* second = branch_value(run, std::exchange(node->right, nullptr));
    int chosen = first && second ? expr_conditional_check(run, first, second) : 0;
    if (chosen != 0 && second_type)
        chosen = 2;
    if (chosen == 0) {
        gen_place_label(run, past);
        expr_free(run, first);
        expr_free(run, second);
        return;
    }
    if (void_branches) {
        discard_branch(run, *second);
        gen_place_label(run, past);
        expr_free(run, second);
        node->expr = void_result(run, first);
        node->state = node->expr ? tree_state::kValue : tree_state::kNothing;
        return;
    }
    OperandDesc result = join_branches(run, *first, *second, past, place, second_type);
    mark_register(run, take_call_result(result));   // each branch freed it for the other
    ExprNode* keep = chosen == 2 ? std::exchange(second, nullptr) : std::exchange(first, nullptr);
    expr_free(run, first);
    expr_free(run, second);
    node->expr = result_node(run, keep, result);
    node->state = node->expr ? tree_state::kValue : tree_state::kNothing;
    // A structure nobody takes leaves its room, as a call's unused structure result does.
    if (node->expr && mode == tree_mode::kDiscard && result.typeCode == operand_type::kStruct)
        gen_discard(run, result);
}
