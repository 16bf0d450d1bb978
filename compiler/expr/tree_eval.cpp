// Evaluating a finished tree in one of its four modes. Before a tree is walked for a value,
// its prefix increments and decrements are made first, as long as nothing that must be
// evaluated before them (a branch of a logical or conditional operator, the left operand of
// a comma) or instead of them (the operand of sizeof) stands in between.
#include <utility>

#include "diagnostics/diagnostics.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

constexpr int kUndefinedSymbol = 517;
constexpr long kPlaceMode = 9;

bool is_prefix(int op)
{
    return op == tree_op::kPreIncrement || op == tree_op::kPreDecrement;
}

// Subtrees the search for prefix increments does not enter.
bool is_barrier(int op)
{
    return op == tree_op::kOrOr || op == tree_op::kAndAnd || op == tree_op::kConditional ||
           op == tree_op::kSizeof || op == tree_op::kComma;
}

// A value made ahead waits in a register that nothing can take from it until the walk reaches
// it (the stack keeps the order in which values are used, and the walk may keep newer values
// before it reaches this one), so an increment is made ahead only while no other value waits
// in a register; the others are made where they stand, when the walk reaches them, where the
// values kept meanwhile can go to the stack top. The order of the operands' side effects is
// the compiler's to choose.
void hoist_prefix_increments(CompileRun& run, TreeNode* node, int root_mode)
{
    // The right spine is followed in a loop, the left subtrees recursively.
    while (node && node->op != tree_op::kLeaf && !is_barrier(node->op)) {
        if (is_prefix(node->op)) {
            if (!value_registers_free(run))
                return;
            tree_walk(run, node->parent ? node->parent->op : root_mode, node);
            if (node->state == tree_state::kValue && node->expr && node->expr->operand)
                keep_ahead_of_expression(run, *node->expr->operand);
            return;
        }
        hoist_prefix_increments(run, node->left, root_mode);
        if (node->op == tree_op::kCall || node->op == tree_op::kCast)
            return;
        node = node->right;
    }
}

// A function found only as a memory-space variant, without a type, cannot be used alone.
bool unresolved_variant(CompileRun& run, const ExprNode* value)
{
    if (!value || value->kind != expr_kind::kFunction || value->type)
        return false;
    const auto* ref = static_cast<const FuncRef*>(value->payload);
    if (!ref || !ref->variant)
        return false;
    const char* name = ref->lookupName ? ref->lookupName : (ref->function ? ref->function->name : "");
    const std::string& function = run.diagnostics.function_name;
    report_diagnostic(run, kUndefinedSymbol, DiagnosticKind::kError,
                      function.empty() ? MessageArgs(name) : MessageArgs(name, function));
    return true;
}

void place_both_lists(CompileRun& run, TreeNode* tree)
{
    tree_place_jumps(run, tree->trueJumps);
    tree_place_jumps(run, tree->falseJumps);
}

}  // namespace

void* tree_eval(CompileRun& run, int mode, TreeNode* tree)
{
    switch (mode) {
    case tree_mode::kValue: return tree_eval_value(run, tree);
    case tree_mode::kAddress: return tree_walk_address(run, tree);
    case tree_mode::kCondition: return tree_eval_condition(run, tree);
    case tree_mode::kDiscard: tree_eval_discard(run, tree); return nullptr;
    default:
        tree_internal_error(run, kPlaceMode);
        tree_free(run, tree);
        return nullptr;
    }
}

ExprNode* tree_eval_value(CompileRun& run, TreeNode* tree)
{
    if (!tree)
        return nullptr;
    if (tree->op != tree_op::kOrOr)
        hoist_prefix_increments(run, tree, tree_mode::kValue);
    ExprNode* value = tree_walk_value(run, tree_mode::kValue, tree);
    if (unresolved_variant(run, value))
        expr_free(run, value);
    return value;
}

TreeNode* tree_eval_condition(CompileRun& run, TreeNode* tree)
{
    if (!tree)
        return nullptr;
    tree->side = tree_side::kConditionRoot;
    tree_walk(run, tree_mode::kCondition, tree);
    if (tree->state == tree_state::kValue && unresolved_variant(run, tree->expr))
        expr_free(run, tree->expr);
    if (tree->state == tree_state::kValue && tree->expr)
        tree_value_to_jumps(run, tree);
    tree_place_jumps(run, tree->trueJumps);
    return tree;
}

void tree_eval_discard(CompileRun& run, TreeNode* tree)
{
    if (!tree)
        return;
    OperandRefusal refused = tree_incomplete_value_refusal(run, *tree);
    if (tree->op != tree_op::kOrOr)
        hoist_prefix_increments(run, tree, tree_mode::kDiscard);
    tree_walk_unless_leaf(run, tree_mode::kDiscard, *tree);
    if (tree->state == tree_state::kValue)
        tree->expr = tree_read_refused(run, refused, tree->line, tree->expr);
    if (tree->state == tree_state::kValue && tree->expr && tree->expr->operand) {
        drop_value(run, *tree->expr->operand);
        // A part of a call's result that nothing takes: the result's room is given back.
        gen_stack_adjust(run, std::exchange(tree->expr->resultRoom, 0));
    }
    place_both_lists(run, tree);
    tree_free(run, tree);
}
