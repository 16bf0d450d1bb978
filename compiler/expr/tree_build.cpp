// Building expression trees as the parser reduces: leaves over expression nodes, operator
// nodes, member selections, conditionals and argument lists. Two constant leaves under an
// arithmetic or bitwise operator are folded at once, except a division or remainder by zero
// and an integer operation that C gives no value (32767 + 1, 1 << 16): the walk folds them,
// when it knows whether the expression is a constant expression (where they are errors) or
// one that may never be evaluated (where they are warned about). Without the integral
// promotions every node of constants is folded as it is built, those too: their messages go
// with the leaf to the walk (expr/fold_messages.h).
#include "expr/tree_node.h"

#include <algorithm>
#include <utility>

#include "codegen/gen_op.h"
#include "codegen/operation_generators.h"
#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/made_types.h"
#include "expr/object_types.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "expr/type_helpers.h"
#include "run.h"

namespace {

constexpr int kUndeclaredName = 312;
constexpr long kPlaceBadCode = 1;
constexpr long kPlaceMemberCode = 2;
constexpr long kPlaceOffsetNotFolded = 15;

TreeNode* new_tree_node(CompileRun& run)
{
    auto* node = static_cast<TreeNode*>(tracked_calloc(run, 1, sizeof(TreeNode)));
    node->line = current_source_line(run);
    return node;
}

void report_undeclared(CompileRun& run, const TreeNode& leaf)
{
    ReportsAt at(run, leaf.line);
    report_diagnostic(run, kUndeclaredName, DiagnosticKind::kError, MessageArgs(leaf.name ? leaf.name : ""));
}

// Whether the operation on two integer constants has a value of its type: the fold is tried,
// which makes no code, and the constant evaluator tells.
bool fold_has_value(CompileRun& run, int op, const OperandDesc& left, const OperandDesc& right)
{
    if (!is_integer_code(left.typeCode) || !is_integer_code(right.typeCode))
        return true;
    run.codegen.fold_out_of_range = false;
    gen_math_op(run, tree_op_to_gen_op(run, op), &left, &right);
    return !std::exchange(run.codegen.fold_out_of_range, false);
}

bool over_constant_leaves(int op, const TreeNode* left, const TreeNode* right)
{
    bool folding_op = op == tree_op::kBitOr || op == tree_op::kBitXor || op == tree_op::kBitAnd ||
                      (op >= tree_op::kShiftLeft && op <= tree_op::kMod);
    return folding_op && tree_is_constant_leaf(left) && tree_is_constant_leaf(right);
}

bool folds_at_once(CompileRun& run, int op, const TreeNode* left, const TreeNode* right)
{
    if (!over_constant_leaves(op, left, right))
        return false;
    if (!run.codegen.ansi_promotion)
        return true;
    const OperandDesc& l = *left->expr->operand;
    const OperandDesc& r = *right->expr->operand;
    bool divides = op == tree_op::kDiv || op == tree_op::kMod;
    if (divides && operand_const_value(run, r) == 0.0)
        return false;
    return fold_has_value(run, op, l, r);
}

// The floating constants of a node above `left` and `right` (either may be null): sizeof's
// operand is no part of the value.
FloatingOperand floating_above(int op, const TreeNode* left, const TreeNode* right)
{
    auto holds = [](const TreeNode* t) { return t && t->floating != FloatingOperand::kNone; };
    if (op == tree_op::kSizeof || (!holds(left) && !holds(right)))
        return FloatingOperand::kNone;
    return FloatingOperand::kElsewhere;
}

// Folds two constant leaves; the left leaf takes the result, and the messages the operands
// and the fold carry. A refused operation has freed both operand nodes: both leaves go, and
// nothing is left.
TreeNode* fold_leaves(CompileRun& run, int op, TreeNode* left, TreeNode* right)
{
    FoldAsBuilt fold(run);
    tree_give_fold_messages(run, *left);
    tree_give_fold_messages(run, *right);
    ExprNode* result = tree_arith_op(run, op, tree_take_expr(left), tree_take_expr(right));
    FloatingOperand floating = floating_above(op, left, right);
    tree_free(run, right);
    if (!result) {
        tree_free(run, left);
        return nullptr;
    }
    left->expr = result;
    left->state = tree_state::kValue;
    tree_type_leaf(run, *left);
    left->floating = floating;
    left->foldMessages = fold.carried();
    if (left->foldMessages)   // they name the operator's line, as the walk's fold would
        left->line = current_source_line(run);
    return left;
}

void link_child(TreeNode* parent, TreeNode* child, int side)
{
    if (!child)
        return;
    child->parent = parent;
    child->side = side;
}

// The operators that fold when their operands are constants; sizeof is a constant whatever
// its operand is.
bool folds_constants(int op)
{
    return op == tree_op::kConditional || (op >= tree_op::kOrOr && op <= tree_op::kMod) ||
           (op >= tree_op::kPlus && op <= tree_op::kNot) || op == tree_op::kCast;
}

bool is_constant_tree(const TreeNode* t)
{
    return !t || t->constant;
}

int height_of(const TreeNode* t)
{
    return t ? t->height : 0;
}

// The node stands above `below`; a tree grown past the walks' limit ends the compile.
void grow_height(CompileRun& run, TreeNode* node, const TreeNode* below)
{
    node->height = std::max(node->height, height_of(below) + 1);
    if (node->height > kMaxTreeHeight)
        report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal, MessageArgs("Expression too complex"));
}

bool is_pointer_cast(const TreeNode* t)
{
    return t && t->op == tree_op::kCast && t->castType && is_pointer_type_attr(*t->castType);
}

// A pointer a cast makes of an integer constant: (T *)0.
bool constant_pointer(const TreeNode* t)
{
    if (!is_pointer_cast(t))
        return false;
    while (is_pointer_cast(t))
        t = t->left;
    return tree_is_constant_leaf(t) && is_integer_operand(t->type);
}

// The address of a member, or of an element at a constant index of an array member, of what
// a constant pointer leads to, and pointer casts of it: &((T *)0)->m, as the usual macro
// writes a member's offset. Nothing in it is read: the walk folds it to a number.
bool address_within_constant_pointer(const TreeNode* t)
{
    while (is_pointer_cast(t))
        t = t->left;
    if (!t || t->op != tree_op::kAddress)
        return false;
    const TreeNode* place = t->left;
    auto element_of_array = [](const TreeNode* p) {
        return p->op == tree_op::kSubscript && tree_is_constant_leaf(p->right) && p->left &&
               is_array_type_attr(p->left->type);
    };
    while (place && (place->op == tree_op::kMember || element_of_array(place)))
        place = place->left;
    return place && (place->op == tree_op::kPointerMember || place->op == tree_op::kIndirection) &&
           constant_pointer(place->left);
}

// Whether the walk of a node of constants takes constants alone: its operands are folded
// already, or it is a sizeof, or a member's offset converted to an integer.
bool walks_constants_alone(const TreeNode* node)
{
    auto is_leaf = [](const TreeNode* t) { return !t || t->op == tree_op::kLeaf; };
    if (is_leaf(node->left) && is_leaf(node->right) && is_leaf(node->condition))
        return true;
    return node->op == tree_op::kSizeof || (node->op == tree_op::kCast && address_within_constant_pointer(node->left));
}

// Without the integral promotions an operator's type follows the values of its constant
// operands, as the code generator takes them: a constant that a char holds meets a char as a
// char (gen_math_result_op). So every node of constants (a relation, a !, a sign, a cast, a
// conditional, a sizeof, one of floating constants too) is folded as it is built, its
// operands folded before it, and the operators above it are typed with its value, once, as
// the code is made. What the walk judges goes with the leaf: whether a floating constant
// stood in it, which an integral constant expression refuses, and the messages whose kind
// depends on where the value stands. sizeof's operand is never evaluated. A member's offset
// written as the usual macro does is a constant too (walks_constants_alone).
TreeNode* folded_when_unpromoted(CompileRun& run, TreeNode* node)
{
    if (run.codegen.ansi_promotion || !node || !node->constant || node->op == tree_op::kLeaf ||
        !walks_constants_alone(node))
        return node;
    FloatingOperand floating = node->floating;
    long line = node->line;
    FoldAsBuilt fold(run);
    ExprNode* value = tree_walk_value(run, tree_mode::kValue, node);
    expr_commit_cast(run, value);
    if (value && !is_immediate(value))
        tree_internal_error(run, kPlaceOffsetNotFolded);
    TreeNode* leaf = tree_leaf(run, value);
    if (leaf) {
        leaf->floating = floating;
        leaf->foldMessages = fold.carried();
        leaf->line = line;
    }
    return leaf;
}

// A comma whose value is a constant that folding made or an integer constant: its right
// operand is a constant leaf other than a floating constant as written (which a cast would
// make an integral constant expression's operand).
bool comma_of_constant(const TreeNode* t)
{
    return t && t->op == tree_op::kComma && t->left && tree_is_constant_leaf(t->right) &&
           t->right->floating != FloatingOperand::kConstant;
}

// Without the promotions the operators above a constant are typed with its value
// (folded_when_unpromoted), and the walk folds an operator whose operands are the values of
// commas of constants once the commas' left operands are done. So such an operator goes below
// its commas, (a, 1) <= 2 becoming a, (1 <= 2), and meets the constants themselves as it is
// built: the operators above are typed with the value the code has.
bool raises_commas(const CompileRun& run, int op, const TreeNode* left, const TreeNode* right)
{
    if (run.codegen.ansi_promotion || !folds_constants(op) || op == tree_op::kConditional ||
        op == tree_op::kCast)
        return false;
    bool left_comma = comma_of_constant(left);
    bool right_comma = comma_of_constant(right);
    // The right operand of && and || is evaluated only as the left one decides: its comma stays.
    if (right_comma && (op == tree_op::kOrOr || op == tree_op::kAndAnd))
        return false;
    if (!left_comma && !right_comma)
        return false;
    auto constant_operand = [](const TreeNode* t) { return comma_of_constant(t) || is_constant_tree(t); };
    return constant_operand(left) && constant_operand(right);
}

// The comma's constant, taken out of it; `before` takes what the comma does first.
TreeNode* take_comma_value(CompileRun& run, TreeNode* operand, TreeNode*& before)
{
    if (!comma_of_constant(operand))
        return operand;
    before = std::exchange(operand->left, nullptr);
    TreeNode* value = std::exchange(operand->right, nullptr);
    tree_free(run, operand);
    before->parent = nullptr;
    value->parent = nullptr;
    return value;
}

TreeNode* built_below_commas(CompileRun& run, int op, TreeNode* left, TreeNode* right)
{
    TreeNode* before_left = nullptr;
    TreeNode* before_right = nullptr;
    left = take_comma_value(run, left, before_left);
    right = take_comma_value(run, right, before_right);
    TreeNode* value = tree_build(run, op, left, right);
    if (!value) {
        tree_free(run, before_left);
        tree_free(run, before_right);
        return nullptr;
    }
    if (before_right)
        value = tree_build(run, tree_op::kComma, before_right, value);
    if (before_left)
        value = tree_build(run, tree_op::kComma, before_left, value);
    return value;
}

}  // namespace

void tree_internal_error(CompileRun& run, long place)
{
    report_diagnostic(run, 611, DiagnosticKind::kInternal, MessageArgs::place(place));
}

TreeNode* tree_leaf(CompileRun& run, ExprNode* expr)
{
    if (!expr)
        return nullptr;
    TreeNode* leaf = new_tree_node(run);
    leaf->height = 1;
    leaf->expr = expr;
    leaf->state = tree_state::kValue;
    leaf->constant = expr->operand && expr->operand->addrKind == addr_kind::kConstant;
    if (leaf->constant && is_floating_code(expr->operand->typeCode))
        leaf->floating = FloatingOperand::kConstant;
    tree_type_leaf(run, *leaf);
    return leaf;
}

TreeNode* tree_name_leaf(CompileRun& run, const char* name)
{
    TreeNode* leaf = new_tree_node(run);
    leaf->height = 1;
    leaf->op = tree_op::kName;
    leaf->name = tracked_strdup(run, name ? name : "");
    return leaf;
}

TreeNode* tree_new_node(CompileRun& run, int op, TreeNode* left, TreeNode* right)
{
    TreeNode* node = new_tree_node(run);
    node->op = op;
    node->left = left;
    node->right = right;
    link_child(node, left, tree_side::kLeft);
    link_child(node, right, tree_side::kRight);
    grow_height(run, node, left);
    grow_height(run, node, right);
    node->constant = op == tree_op::kSizeof ||
                     (folds_constants(op) && left && is_constant_tree(left) && is_constant_tree(right));
    node->floating = floating_above(op, left, right);
    return node;
}

TreeNode* tree_build(CompileRun& run, int op, TreeNode* left, TreeNode* right)
{
    if (op <= 0 || !left) {
        tree_free(run, left);
        tree_free(run, right);
        return nullptr;
    }
    if (op >= tree_op::kFirstInvalid) {
        tree_internal_error(run, kPlaceBadCode);
        abort_compile(run);
    }
    if (left->op == tree_op::kName) {
        if (op != tree_op::kCall) {
            report_undeclared(run, *left);
            tree_free(run, left);
            tree_free(run, right);
            return nullptr;
        }
        tree_declare_implicit_function(run, *left);
    }
    if (raises_commas(run, op, left, right))
        return built_below_commas(run, op, left, right);
    if (folds_at_once(run, op, left, right))
        return fold_leaves(run, op, left, right);
    TreeNode* node = tree_new_node(run, op, left, right);
    tree_type_operator(run, *node);
    // A conditional is folded once its condition has joined it.
    return op == tree_op::kConditional ? node : folded_when_unpromoted(run, node);
}

TreeNode* tree_build_member(CompileRun& run, int op, TreeNode* object, const char* member)
{
    if (object && object->op == tree_op::kName) {
        report_undeclared(run, *object);
        tree_free(run, object);
        object = nullptr;
    }
    if ((op != tree_op::kMember && op != tree_op::kPointerMember) || !member || !*member) {
        tree_internal_error(run, kPlaceMemberCode);
        abort_compile(run);
    }
    if (!object)
        return nullptr;
    TreeNode* node = tree_new_node(run, op, object, nullptr);
    node->name = tracked_strdup(run, member);
    tree_type_operator(run, *node);
    return node;
}

TreeNode* tree_build_conditional(CompileRun& run, TreeNode* condition, TreeNode* first, TreeNode* second)
{
    TreeNode* node = tree_build(run, tree_op::kConditional, first, second);
    if (!node) {
        tree_free(run, condition);
        return nullptr;
    }
    node->condition = condition;
    if (condition)
        condition->parent = nullptr;
    grow_height(run, node, condition);
    node->constant = node->constant && condition && condition->constant;
    if (condition && condition->floating != FloatingOperand::kNone)
        node->floating = FloatingOperand::kElsewhere;
    return folded_when_unpromoted(run, node);
}

TreeNode* tree_build_cast(CompileRun& run, TreeNode* operand, TypeAttr* target)
{
    // Without the promotions a cast to an arithmetic type goes below commas of constants as
    // the other operators do (raises_commas): (int)(a, 2) is a, (int)2, which folds.
    bool below_commas = !run.codegen.ansi_promotion && target && is_arithmetic_type(*target);
    if (below_commas && comma_of_constant(operand)) {
        TreeNode* before = nullptr;
        TreeNode* value = tree_build_cast(run, take_comma_value(run, operand, before), target);
        if (!value) {
            tree_free(run, before);
            return nullptr;
        }
        return tree_build(run, tree_op::kComma, before, value);
    }
    TreeNode* node = tree_new_node(run, tree_op::kCast, operand, nullptr);
    keep_cast_target(run, target);
    node->castType = target;
    // Only an arithmetic target keeps a constant a constant: a pointer made of one is an
    // address, whose far form may be read at run time. Without the promotions a member's
    // offset converted to an integer is one as well, folded as it is built.
    bool offset = !run.codegen.ansi_promotion && target && is_integer_operand(*target) &&
                  address_within_constant_pointer(operand);
    node->constant = (node->constant && target && is_arithmetic_type(*target)) || offset;
    // A floating constant converted to an integer at once is an integer constant's operand.
    bool to_floating = target && is_arithmetic_type(*target) && !is_integer_operand(*target);
    if (to_floating)
        node->floating = FloatingOperand::kElsewhere;
    else if (operand && operand->floating == FloatingOperand::kConstant)
        node->floating = FloatingOperand::kNone;
    tree_type_operator(run, *node);
    return folded_when_unpromoted(run, node);
}

bool tree_refused_in_integral_constant(const TreeNode* tree)
{
    return tree && tree->floating != FloatingOperand::kNone;
}

TreeNode* tree_build_arg_list(CompileRun& run, TreeNode* list, TreeNode* argument)
{
    if (!argument)
        return list;
    return tree_new_node(run, tree_op::kLeaf, list, argument);
}

TreeNode* tree_checked_name(CompileRun& run, TreeNode* tree)
{
    if (!tree || tree->op != tree_op::kName)
        return tree;
    report_undeclared(run, *tree);
    tree_free(run, tree);
    return nullptr;
}

ExprNode* tree_take_expr(TreeNode* node)
{
    if (!node)
        return nullptr;
    node->state = tree_state::kNothing;
    return std::exchange(node->expr, nullptr);
}

void tree_free_node(CompileRun& run, TreeNode* node)
{
    if (!node)
        return;
    expr_free(run, node->expr);
    label_list_free(run, node->trueJumps);
    label_list_free(run, node->falseJumps);
    if (node->name)
        tracked_free(run, node->name);
    tracked_free(run, node);
}

void tree_free(CompileRun& run, TreeNode* tree)
{
    // A tree may be as deep as the parser lets it grow, and freeing must not recurse that
    // deep: the nodes still to free form a stack linked through their parent words, which
    // nothing reads once a tree is being freed.
    if (!tree)
        return;
    tree->parent = nullptr;
    TreeNode* pending = tree;
    while (pending) {
        TreeNode* node = pending;
        pending = node->parent;
        for (TreeNode* child : {node->left, node->right, node->condition}) {
            if (child) {
                child->parent = pending;
                pending = child;
            }
        }
        tree_free_node(run, node);
    }
}
