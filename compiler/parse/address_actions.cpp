// The address after AT as an expression tree: a constant, a variable that the object shares,
// or a variable plus a constant offset.
#include "parse/grammar_actions.h"

#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "expr/expression_actions.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/tree_node.h"
#include "run.h"

namespace {

bool is_plain_leaf(const TreeNode* t)
{
    return t && t->op == tree_op::kLeaf && t->expr && !t->left && !t->right;
}

bool is_kind(const TreeNode* t, int kind)
{
    return is_plain_leaf(t) && t->expr->kind == kind;
}

// A leaf's value: an address is needed while compiling, so a fold made as the tree was built
// that has no value is refused here.
ExprNode* leaf_value(CompileRun& run, TreeNode* leaf)
{
    int& depth = run.parse.expressions.constant_expression;
    ++depth;
    tree_give_fold_messages(run, *leaf);
    --depth;
    return tree_take_expr(leaf);
}

// variable + constant, in either order.
AbsAddress* sum_address(CompileRun& run, TreeNode* sum)
{
    TreeNode* variable = is_kind(sum->left, expr_kind::kVariable) ? sum->left : sum->right;
    TreeNode* constant = variable == sum->left ? sum->right : sum->left;
    if (!is_kind(variable, expr_kind::kVariable) || !is_kind(constant, expr_kind::kConstant)) {
        report_diagnostic(run, msg::kIllegalExpression, DiagnosticKind::kError);
        tree_free(run, sum);
        return nullptr;
    }
    AbsAddress* offset = address_from_tree(run, leaf_value(run, constant));
    AbsAddress* address = address_from_tree(run, leaf_value(run, variable));
    if (address && offset)
        address->address = offset->address;
    if (offset) {
        if (offset->name)
            tracked_free(run, offset->name);
        tracked_free(run, offset);
    }
    tree_free(run, sum);
    return address;
}

}  // namespace

AbsAddress* address_from_expression(CompileRun& run, TreeNode* tree)
{
    if (tree && tree->op == tree_op::kName) {
        report_diagnostic(run, 312, DiagnosticKind::kError, MessageArgs(tree->name ? tree->name : ""));
        tree_free(run, tree);
        return address_from_tree(run, nullptr);
    }
    if (tree && tree->op == tree_op::kAdd)
        return sum_address(run, tree);
    if (tree && !is_plain_leaf(tree)) {
        report_diagnostic(run, msg::kIllegalExpression, DiagnosticKind::kError);
        tree_free(run, tree);
        return address_from_tree(run, nullptr);
    }
    ExprNode* leaf = tree ? leaf_value(run, tree) : nullptr;
    tree_free(run, tree);
    return address_from_tree(run, leaf);
}
