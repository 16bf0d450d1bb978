// A call in the tree walk: the callee is evaluated for its address, and the arguments, last
// first, are handed to the call builder, which evaluates each one as it passes it.
#include <utility>
#include <vector>

#include "codegen/calls.h"
#include "expr/calls.h"
#include "expr/expressions.h"
#include "expr/field_values.h"
#include "expr/operator_support.h"
#include "expr/tree_parts.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

// The argument subtrees, last first: the list's root holds the last argument.
std::vector<TreeNode*> arguments_last_first(TreeNode* list)
{
    std::vector<TreeNode*> arguments;
    for (TreeNode* n = list; n; n = n->left)
        if (n->right)
            arguments.push_back(n->right);
    return arguments;
}

// One argument's value, loaded (a bit field's value read); the subtree's node stays with the
// list. An array that is no object draws the warning an operator's operand draws; an argument
// of an incomplete type is the call's to refuse (271).
ExprNode* argument_value(CompileRun& run, TreeNode* argument)
{
    if (!argument)
        return nullptr;
    OperandRefusal refused = tree_array_value_refusal(*argument);
    tree_walk_unless_leaf(run, tree_mode::kValue, *argument);
    if (argument->state == tree_state::kJumps)
        tree_jumps_to_value(run, argument);
    ExprNode* value = tree_read_refused(run, refused, argument->line, tree_take_expr(argument));
    if (value && (!read_field_value(run, *value) || !expr_load(run, value)))
        expr_free(run, value);
    return value;
}

}  // namespace

void tree_walk_call(CompileRun& run, int mode, TreeNode* node)
{
    ExprNode* callee = tree_walk_address(run, std::exchange(node->left, nullptr));
    TreeNode* list = std::exchange(node->right, nullptr);
    if (!callee) {
        tree_free(run, list);
        return;
    }
    std::vector<TreeNode*> arguments = arguments_last_first(list);
    ExprNode* result = expr_call(run, callee, arguments,
                                 [&run](TreeNode* argument) { return argument_value(run, argument); });
    tree_free(run, list);
    bool unused = mode == tree_mode::kDiscard || (node->parent && node->parent->op == tree_op::kSizeof);
    if (result && result->operand && unused)
        gen_discard(run, *result->operand);
    node->expr = result;
    node->state = result ? tree_state::kValue : tree_state::kNothing;
}
