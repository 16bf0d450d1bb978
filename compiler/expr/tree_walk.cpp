// The walk of an expression tree: each node is evaluated after its operands by the builder of
// its operator. The logical operators, ! and the relations make jump lists instead of values;
// the walk of their operands places the jumps that lead into the next operand.
#include "expr/tree_walk.h"

#include <utility>

#include "codegen/held_operands.h"
#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/field_values.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_parts.h"
#include "expr/tree_type_check.h"
#include "expr/tree_types.h"
#include "run.h"

namespace {

constexpr int kPossiblyIncorrectAssignment = 14;
constexpr long kPlaceBadNode = 3;
constexpr long kPlaceLeaf = 4;
constexpr long kPlaceValueAndJumps = 5;
constexpr long kPlaceCancelled = 6;
constexpr long kPlaceUnknownOp = 7;
constexpr long kPlaceNotFolded = 12;

bool is_logical(int op)
{
    return op == tree_op::kOrOr || op == tree_op::kAndAnd || op == tree_op::kNot;
}

bool is_relation(int op)
{
    return op >= tree_op::kEqual && op <= tree_op::kGreaterEqual;
}

bool is_condition_context(int mode)
{
    return mode == tree_op::kOrOr || mode == tree_op::kAndAnd || mode == tree_mode::kCondition;
}

// The node takes the place of its only grandchild: & of * and * of & cancel. False (after an
// internal error) when the pair is not a pair of unary nodes.
bool cancel_pair(CompileRun& run, TreeNode* node)
{
    TreeNode* child = node->left;
    TreeNode* grandchild = child->left;
    if (child->right || !grandchild) {
        tree_internal_error(run, kPlaceCancelled);
        return false;
    }
    child->left = nullptr;
    tree_free(run, child);
    node->op = grandchild->op;
    node->expr = std::exchange(grandchild->expr, nullptr);
    node->state = grandchild->state;
    node->name = std::exchange(grandchild->name, nullptr);
    node->castType = std::exchange(grandchild->castType, nullptr);
    node->condition = std::exchange(grandchild->condition, nullptr);
    node->left = std::exchange(grandchild->left, nullptr);
    node->right = std::exchange(grandchild->right, nullptr);
    if (node->left)
        node->left->parent = node;
    if (node->right)
        node->right->parent = node;
    tree_free_node(run, grandchild);
    return true;
}

// &*p is p where *p is an object or a function, and, with a warning, where p is a void *.
bool cancels(CompileRun& run, const TreeNode* node)
{
    const TreeNode* child = node->left;
    if (!child)
        return false;
    if (node->op == tree_op::kAddress && child->op == tree_op::kIndirection) {
        OperandRefusal refused = tree_address_refusal(*child);
        if (refused.warning_only)
            op_warning(run, refused.number);
        return refused.number == 0 || refused.warning_only;
    }
    return node->op == tree_op::kIndirection && child->op == tree_op::kAddress;
}

// One operand of ||, && or !: walked with the node's code as its context (! hands its own
// context on), then turned into jumps.
void walk_operand(CompileRun& run, int mode, TreeNode* node, TreeNode* child)
{
    if (!child)
        return;
    tree_walk(run, node->op == tree_op::kNot ? mode : node->op, child);
    if (child->state == tree_state::kValue)
        tree_value_to_jumps(run, child);
}

// After the left operand of || its false jumps lead to the right operand, after && its true
// jumps do.
void place_into_right(CompileRun& run, TreeNode* node)
{
    if (!node->left)
        return;
    if (node->op == tree_op::kOrOr)
        tree_place_jumps(run, node->left->falseJumps);
    else if (node->op == tree_op::kAndAnd)
        tree_place_jumps(run, node->left->trueJumps);
}

// A join walks its first list to the end: the node's lists, which grow along a chain of ||
// or &&, are never that list, so a long chain costs no more than its length.
void join_list(CompileRun& run, JumpListNode*& into, JumpListNode*& from)
{
    JumpListNode* moved = std::exchange(from, nullptr);
    into = into ? label_list_join(run, moved, into, 0, 0) : moved;
}

void join_child_lists(CompileRun& run, TreeNode* node, TreeNode* child)
{
    if (!child)
        return;
    join_list(run, node->trueJumps, child->trueJumps);
    join_list(run, node->falseJumps, child->falseJumps);
}

// A || or && under an odd number of ! exchanges the meaning of its lists: the list that fell
// through now jumps, and the one that jumped falls through.
void invert_logical(CompileRun& run, TreeNode* node)
{
    bool or_context = tree_jump_context(node) == tree_op::kOrOr;
    JumpListNode*& placed = or_context ? node->falseJumps : node->trueJumps;
    JumpListNode*& jumping = or_context ? node->trueJumps : node->falseJumps;
    tree_place_jumps(run, placed);
    CodeLabel* labels = label_list_to_array(run, jumping);
    CodeLabel over = gen_jump_and_place(run, labels);
    if (labels)
        tracked_free(run, labels);
    label_list_free(run, jumping);
    jumping = nullptr;
    tree_add_jump(run, jumping, over);
}

// Whether a constant operand's value is not zero; false after a message when there is none
// (the operand was refused) or when it is no constant.
bool constant_truth(CompileRun& run, ExprNode* value, bool& truth)
{
    bool constant = value && value->operand && value->operand->addrKind == addr_kind::kConstant;
    if (value && !constant)
        tree_internal_error(run, kPlaceNotFolded);
    truth = constant && operand_const_value(run, *value->operand) != 0.0;
    expr_free(run, value);
    return constant;
}

// !, && and || of constants fold to the int constant 1 or 0; the right operand of && and ||
// is left alone when the left one decides.
bool fold_logical(CompileRun& run, TreeNode* node)
{
    if (!node->constant)
        return false;
    ExprNode* left = tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    if (node->op == tree_op::kNot) {
        tree_set_value(node, left ? expr_unary(run, left, unary_op::kNot) : nullptr);
        return true;
    }
    bool truth = false;
    if (!constant_truth(run, left, truth))
        return true;
    bool decided = truth == (node->op == tree_op::kOrOr);
    if (!decided && !constant_truth(run, tree_walk_value(run, node->op, std::exchange(node->right, nullptr)), truth))
        return true;
    tree_set_value(node, integer_constant(run, literal_kind::kDecimal, truth ? "1" : "0"));
    return true;
}

void walk_logical(CompileRun& run, int mode, TreeNode* node)
{
    if (fold_logical(run, node))
        return;
    BranchScope paths(run);
    walk_operand(run, mode, node, node->left);
    place_into_right(run, node);
    walk_operand(run, mode, node, node->right);
    join_child_lists(run, node, node->left);
    join_child_lists(run, node, node->right);
    if (node->op != tree_op::kNot && tree_not_parity_odd(node))
        invert_logical(run, node);
    node->state = (node->trueJumps || node->falseJumps) ? tree_state::kJumps : tree_state::kNothing;
}

// An operator whose constant right operand was gathered into a constant below it is left with
// its left operand alone.
void walk_arith(CompileRun& run, TreeNode* node)
{
    ArithmeticOperandTypes operand_types = tree_arithmetic_operand_types(*node);
    ExprNode* left = tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    if (!node->right) {   // gathered while the left operand was walked
        tree_set_value(node, left);
        return;
    }
    ExprNode* right = tree_walk_held(run, node->op, left, std::exchange(node->right, nullptr));
    tree_fold_constants(run, node, left, right);
    if (!left || !right) {
        expr_free(run, left);
        expr_free(run, right);
        return;
    }
    tree_type_with_values(run, *node, operand_types, left, right);
    tree_set_value(node, tree_arith_op(run, node->op, left, right));
}

int unary_code(int op)
{
    switch (op) {
    case tree_op::kAddress: return unary_op::kAddress;
    case tree_op::kPlus: return unary_op::kPlus;
    case tree_op::kMinus: return unary_op::kMinus;
    default: return unary_op::kComplement;
    }
}

void walk_unary(CompileRun& run, TreeNode* node)
{
    bool address = node->op == tree_op::kAddress;
    OperandRefusal refused = address && node->left ? tree_address_refusal(*node->left) : OperandRefusal{};
    // The address operator takes an object, the signs and the complement a value.
    ExprNode* operand = address ? tree_walk_object(run, node->op, std::exchange(node->left, nullptr))
                                : tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    if (operand && refused.number && refused.warning_only) {
        op_warning(run, refused.number);
    } else if (operand && refused.number) {
        op_error(run, refused.number, refused.what ? MessageArgs(refused.what) : MessageArgs());
        expr_free(run, operand);
        tree_set_value(node, nullptr);
        return;
    }
    // Signs and the complement work on the value; the address operator on the object.
    if (operand && node->op != tree_op::kAddress && !expr_load(run, operand))
        expr_free(run, operand);
    if (operand)
        tree_set_value(node, expr_unary(run, operand, unary_code(node->op)));
}

void walk_comma(CompileRun& run, int mode, TreeNode* node)
{
    TreeNode* left = std::exchange(node->left, nullptr);
    if (left) {   // evaluated on its own, as a statement is
        left->parent = nullptr;
        left->side = tree_side::kNone;
    }
    tree_eval_discard(run, left);
    TreeNode* right = node->right;
    if (!right)
        return;
    tree_walk(run, mode, right);
    node->expr = tree_take_expr(right);
    node->trueJumps = std::exchange(right->trueJumps, nullptr);
    node->falseJumps = std::exchange(right->falseJumps, nullptr);
    node->state = node->expr ? tree_state::kValue : (node->trueJumps || node->falseJumps) ? tree_state::kJumps
                                                                                            : tree_state::kNothing;
    tree_free(run, std::exchange(node->right, nullptr));
}

void walk_operator(CompileRun& run, int mode, TreeNode* node)
{
    int op = node->op;
    if (op >= tree_op::kAssign && op <= tree_op::kLastAssign) {
        if (is_condition_context(mode) && !(node->parent && node->parent->op == tree_op::kNot))
            report_diagnostic(run, kPossiblyIncorrectAssignment, DiagnosticKind::kWarning);
        tree_walk_assignment(run, mode, node);
    } else if (op == tree_op::kConditional) {
        tree_walk_conditional(run, mode, node);
    } else if (is_logical(op)) {
        walk_logical(run, mode, node);
    } else if (is_relation(op)) {
        tree_walk_relation(run, node);
    } else if (op == tree_op::kBitOr || op == tree_op::kBitXor || op == tree_op::kBitAnd ||
               (op >= tree_op::kShiftLeft && op <= tree_op::kMod)) {
        walk_arith(run, node);
    } else if (op == tree_op::kAddress || op == tree_op::kPlus || op == tree_op::kMinus ||
               op == tree_op::kComplement) {
        walk_unary(run, node);
    } else if (op == tree_op::kComma) {
        walk_comma(run, mode, node);
    } else {
        tree_walk_special(run, mode, node);
    }
}

// A node with jump lists becomes a 0 or 1 unless its jumps are used where it stands.
bool keeps_jumps(const TreeNode* node)
{
    if (node->side == tree_side::kConditionRoot)
        return true;
    const TreeNode* parent = node->parent;
    if (!parent)
        return false;
    if (is_logical(parent->op))
        return true;
    return parent->op == tree_op::kComma && node->side == tree_side::kRight && !parent->parent;
}

void settle_state(CompileRun& run, TreeNode* node)
{
    bool lists = node->trueJumps || node->falseJumps;
    if (node->expr && lists) {
        tree_internal_error(run, kPlaceValueAndJumps);
        return;
    }
    if (node->expr) {
        node->state = tree_state::kValue;
    } else if (lists) {
        node->state = tree_state::kJumps;
        if (!keeps_jumps(node))
            tree_jumps_to_value(run, node);
    } else {
        node->state = tree_state::kNothing;
    }
}

}  // namespace

void tree_set_value(TreeNode* node, ExprNode* value)
{
    node->expr = value;
    node->state = value ? tree_state::kValue : tree_state::kNothing;
}

void tree_walk(CompileRun& run, int mode, TreeNode* node)
{
    if (!node)
        return;
    if (node->op < 0 || node->op > tree_op::kName) {
        tree_internal_error(run, kPlaceBadNode);
        return;
    }
    // What the node draws names the line it was read on, which a statement read over several
    // lines, or made into code later, no longer reads.
    ReportsAt at(run, node->line);
    if (node->op == tree_op::kLeaf) {
        if (!node->expr && node->state != tree_state::kJumps)
            tree_internal_error(run, kPlaceLeaf);
        node->state = node->expr ? tree_state::kValue : node->state;
        tree_give_fold_messages(run, *node);
        return;
    }
    if (node->op == tree_op::kName) {
        report_diagnostic(run, 312, DiagnosticKind::kError, MessageArgs(node->name ? node->name : ""));
        return;
    }
    while (cancels(run, node) && cancel_pair(run, node)) {
    }
    if (node->op == tree_op::kLeaf) {
        tree_walk(run, mode, node);
        return;
    }
    walk_operator(run, mode, node);
    tree_free(run, std::exchange(node->left, nullptr));
    tree_free(run, std::exchange(node->right, nullptr));
    tree_free(run, std::exchange(node->condition, nullptr));
    settle_state(run, node);
    tree_check_value_type(run, *node);
    node->op = tree_op::kLeaf;   // walked: what is left is its result
}

void tree_unknown_operator(CompileRun& run)
{
    tree_internal_error(run, kPlaceUnknownOp);
}

ExprNode* tree_walk_held(CompileRun& run, int mode, ExprNode* kept, TreeNode* child, bool as_object)
{
    if (kept && kept->operand && child && child->op != tree_op::kLeaf)
        keep_where_room_allows(run, *kept->operand);
    HeldOperand held(run, kept ? kept->operand : nullptr);
    return as_object ? tree_walk_read(run, mode, child) : tree_walk_value(run, mode, child);
}

void tree_walk_unless_leaf(CompileRun& run, int mode, TreeNode& node)
{
    if (node.op != tree_op::kLeaf)
        tree_walk(run, mode, &node);
    else
        tree_give_fold_messages(run, node);
}

ExprNode* tree_walk_object(CompileRun& run, int mode, TreeNode* child)
{
    if (!child)
        return nullptr;
    bool leaf = child->op == tree_op::kLeaf;
    tree_walk_unless_leaf(run, mode, *child);
    if (leaf)
        tree_check_value_type(run, *child);
    if (child->state == tree_state::kJumps)
        tree_jumps_to_value(run, child);
    ExprNode* value = tree_take_expr(child);
    tree_free(run, child);
    return value;
}

ExprNode* tree_read_refused(CompileRun& run, const OperandRefusal& refused, long line, ExprNode* value)
{
    if (!value || refused.number == 0)
        return value;
    ReportsAt at(run, line);
    if (refused.warning_only) {
        op_warning(run, refused.number);
        return value;
    }
    op_error(run, refused.number);
    expr_free(run, value);
    return nullptr;
}

ExprNode* tree_walk_read(CompileRun& run, int mode, TreeNode* child)
{
    if (!child)
        return nullptr;
    OperandRefusal refused = tree_value_refusal(run, *child);
    long line = child->line;   // the walk frees the child
    return tree_read_refused(run, refused, line, tree_walk_object(run, mode, child));
}

ExprNode* tree_walk_value(CompileRun& run, int mode, TreeNode* child)
{
    ExprNode* value = tree_walk_read(run, mode, child);
    if (value && !read_field_value(run, *value))
        expr_free(run, value);
    return value;
}
