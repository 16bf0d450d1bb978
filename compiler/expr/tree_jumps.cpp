// Conditions as jumps. A value or a relation standing where a truth value is tested becomes
// one conditional jump: in the context of || onto the true list when it holds, elsewhere onto
// the false list when it fails; an odd number of ! directly above reverses when it jumps but
// not which list it joins. Jump lists become a 0 or 1 where a value is needed.
#include <utility>

#include "codegen/assign_parts.h"
#include "codegen/assignments.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "expr/expressions.h"
#include "expr/field_values.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_parts.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

bool is_left_child(const TreeNode* node)
{
    return node->side == tree_side::kLeft && node->parent;
}

// One conditional jump for `node`; `right` null tests `left` against 0.
void make_jump(CompileRun& run, TreeNode* node, GenOp relation, const OperandDesc& left, const OperandDesc* right)
{
    bool true_list = tree_jump_context(node) == tree_op::kOrOr;
    bool jump_when_holds = true_list != tree_not_parity_odd(node);
    CodeLabel label = jump_when_holds ? gen_jump_if_true(run, relation, left, right)
                                      : gen_jump_if_false(run, relation, left, right);
    tree_add_jump(run, true_list ? node->trueJumps : node->falseJumps, label);
}

}  // namespace

// The operand of ! and the right operand of || or && share the context of the whole node;
// any other operand has its parent's. The right operand of an assignment, an arithmetic
// operator or a comma below a || is a value whose jumps become a 0 or 1 where it stands, so
// it must not take the || context, whose jumps mean the opposite.
int tree_jump_context(const TreeNode* node)
{
    const TreeNode* at = node;
    while (at->parent) {
        const TreeNode* parent = at->parent;
        bool shares = is_left_child(at) ? parent->op == tree_op::kNot
                                        : parent->op == tree_op::kOrOr || parent->op == tree_op::kAndAnd;
        if (!shares)
            return parent->op;
        at = parent;
    }
    return at->side == tree_side::kConditionRoot ? tree_mode::kCondition : 0;
}

bool tree_not_parity_odd(const TreeNode* node)
{
    bool odd = false;
    for (const TreeNode* p = node->parent; p && p->op == tree_op::kNot; p = p->parent)
        odd = !odd;
    return odd;
}

void tree_add_jump(CompileRun& run, JumpListNode*& list, const CodeLabel& label)
{
    if (label.number != 0)
        list = label_list_push(run, list, label.kind, label.number);
}

void tree_place_jumps(CompileRun& run, JumpListNode*& list)
{
    for (const JumpListNode* n = list; n; n = n->next)
        if (n->label)
            gen_place_label(run, *n->label);
    label_list_free(run, list);
    list = nullptr;
}

void tree_value_to_jumps(CompileRun& run, TreeNode* node)
{
    ExprNode* value = tree_take_expr(node);
    if (!value || !expr_logical_check(run, value) || !read_field_value(run, *value) || !expr_load(run, value) ||
        !value->operand) {
        expr_free(run, value);
        return;
    }
    make_jump(run, node, gen_op::kNotEqual, *value->operand, nullptr);
    expr_free(run, value);
    node->state = tree_state::kJumps;
}

void tree_jumps_to_value(CompileRun& run, TreeNode* node)
{
    tree_place_jumps(run, node->trueJumps);
    CodeLabel* labels = label_list_to_array(run, node->falseJumps);
    OperandDesc bool_value = gen_bool_from_labels(run, labels);
    if (labels)
        tracked_free(run, labels);
    label_list_free(run, node->falseJumps);
    node->falseJumps = nullptr;
    ExprNode* value = expr_int_value(run);
    *value->operand = bool_value;
    node->expr = value;
    node->state = tree_state::kValue;
}

// A relation: both operands are loaded and compared, and the comparison becomes one jump.
// Two constants give the int constant 1 or 0.
void tree_walk_relation(CompileRun& run, TreeNode* node)
{
    // A field beside a constant is read as it is compared, any other operand as a value.
    bool left_compared = node->right && node->right->constant;
    bool right_compared = node->left && node->left->constant;
    ExprNode* left = left_compared ? tree_walk_read(run, node->op, std::exchange(node->left, nullptr))
                                   : tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    ExprNode* right = tree_walk_held(run, node->op, left, std::exchange(node->right, nullptr), right_compared);
    if (left && right && left->operand && right->operand)
        read_compared_fields(run, node->op, *left, *right);
    bool loaded = left && right && load_operands(run, left, right) && left->operand && right->operand;
    bool accepted = loaded && expr_relation_check(run, node->op, left, right);
    bool holds = false;
    if (accepted && gen_rel_constants(run, relation_gen_op(node->op), *left->operand, *right->operand, holds)) {
        node->expr = integer_constant(run, literal_kind::kDecimal, holds ? "1" : "0");
    } else if (accepted) {
        make_jump(run, node, relation_gen_op(node->op), *left->operand, right->operand);
    }
    expr_free(run, left);
    expr_free(run, right);
}
