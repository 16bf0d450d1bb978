// Assignments in the tree walk: the source is evaluated first, then the destination, which
// stays an object to store into (a variable, a member, or an element reached through its
// address). The source is stored, converted to the destination's type; a compound operator
// combines both first.
#include <utility>

#include "codegen/assignments.h"
#include "codegen/held_operands.h"
#include "codegen/operand_builders.h"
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

constexpr long kPlaceUntypedDestination = 13;

// The operation of each compound assignment, by its tree code.
GenOp compound_gen_op(int op)
{
    switch (op) {
    case assign_op::kMul: return gen_op::kMul;
    case assign_op::kMod: return gen_op::kMod;
    case assign_op::kDiv: return gen_op::kDiv;
    case assign_op::kAdd: return gen_op::kAdd;
    case assign_op::kSub: return gen_op::kSub;
    case assign_op::kShiftLeft: return gen_op::kShiftLeft;
    case assign_op::kShiftRight: return gen_op::kShiftRight;
    case assign_op::kAnd: return gen_op::kAnd;
    case assign_op::kXor: return gen_op::kXor;
    case assign_op::kOr: return gen_op::kOr;
    default: return gen_op::kNone;
    }
}

// The destination: an object, not its value. *p is the element p points to, kept addressed.
ExprNode* destination_of(CompileRun& run, int op, TreeNode* left)
{
    if (left && left->op == tree_op::kIndirection && !left->right) {
        ExprNode* pointer = tree_walk_value(run, op, std::exchange(left->left, nullptr));
        tree_free(run, left);
        return pointer ? tree_pointee(run, pointer) : nullptr;
    }
    if (!left)
        return nullptr;
    if (left->op != tree_op::kLeaf)
        tree_walk(run, op, left);
    ExprNode* destination = tree_take_expr(left);
    tree_free(run, left);
    return destination;
}

// What the destination holds: the type a stored value takes.
OperandDesc destination_type(CompileRun& run, const ExprNode& destination)
{
    OperandDesc to{};
    if (const TypeAttr* type = node_type(&destination))
        operand_type_from(run, to, *type);
    else if (destination.operand)
        to = *destination.operand;
    to.name = nullptr;
    return to;
}

void store(CompileRun& run, int op, ExprNode& destination, const OperandDesc& value)
{
    OperandDesc& place = *destination.operand;
    bool through_address = destination.pendingLoad == 1;
    if (op == assign_op::kAssign) {
        if (through_address)
            gen_store_indirect(run, &value, &place);
        else
            gen_store(run, &value, &place);
        return;
    }
    if (through_address) {
        OperandDesc info = destination_type(run, destination);
        // A pointer on the stack top comes off once: the value is read back through its register.
        place = pop_stack_top(run, place);
        place = gen_compound_assign(run, compound_gen_op(op), place, value, info);
    } else {
        OperandDesc result = gen_math_assign(run, compound_gen_op(op), &place, &value);
        operand_release_reg(run, result);
    }
}

}  // namespace

void tree_walk_assignment(CompileRun& run, int mode, TreeNode* node)
{
    int op = node->op;
    TreeNode* left = std::exchange(node->left, nullptr);
    bool typed = tree_typed(left);
    ObjectFacts facts = typed ? tree_object_facts(run, *left) : ObjectFacts{};
    ExprNode* source = tree_walk_value(run, tree_mode::kValue, std::exchange(node->right, nullptr));
    if (source && !expr_load(run, source))
        expr_free(run, source);
    ExprNode* destination = nullptr;
    {
        if (source && source->operand && left && left->op != tree_op::kLeaf)
            keep_where_room_allows(run, *source->operand);
        HeldOperand held(run, source ? source->operand : nullptr);
        destination = destination_of(run, op, left);
    }
    if (destination && !typed)
        tree_internal_error(run, kPlaceUntypedDestination);
    if (!source || !destination || !destination->operand || !source->operand || !typed ||
        !assign_check(run, destination, op, source, facts)) {
        expr_free(run, source);
        expr_free(run, destination);
        return;
    }
    // The store generators convert the value to the destination's type.
    store(run, op, *destination, *source->operand);
    if (mode != tree_mode::kDiscard && op == assign_op::kAssign)
        gen_rewind_structure_pointer(run, *source->operand, *destination->operand);
    expr_free(run, source);
    if (mode != tree_mode::kDiscard && destination->pendingLoad == 1)
        expr_load(run, destination);
    node->expr = destination;
}
