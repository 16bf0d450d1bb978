// Constants spread over a chain of additions or multiplications are gathered into one: in
// x + 1 + 2 the 2 is added to the 1 before x + 3 is generated, and the outer addition is left
// with its left operand alone. Every operator of the chain must have the type of the first
// one, as the tree's typing gave it: an operator is evaluated in its own type, so a constant
// taken across a conversion would be combined in the wrong one ((u - 1) + 0L is 65535 for an
// unsigned int u of 0, and u - (1 - 0L) is -1). Integer sums and products wrap alike in any
// grouping; floating ones round, so the grouping would change the value (d + 1e20 - 1e20):
// floating chains are left as they stand. A division keeps its place: the order of integer
// division matters.
//
// A pointer's steps are gathered in the width its address is stepped in. A near pointer's
// address wraps at 16 bits, as any sum of its steps does, so they are gathered as they stand.
// A far pointer steps by its operand widened to 32 bits, an int by its sign and an unsigned
// int by its 16 bits: in unsigned int 1u - 2 is 65535, where the two steps move the pointer
// by one. Its steps are gathered as longs, and only while their sum is the exact one.
#include <utility>

#include "codegen/operand_builders.h"
#include "codegen/operand_desc.h"
#include "codegen/operation_generators.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr uint32_t kBasicOptimization = 1u << 0;

bool is_additive(int op)
{
    return op == tree_op::kAdd || op == tree_op::kSub;
}

// The type code of a node's value, as the tree's typing gave it; none for an untyped node.
OperandType tree_value_code(CompileRun& run, const TreeNode& node)
{
    return tree_typed(&node) ? type_code_of(run, node.type) : operand_type::kNone;
}

// A chain of this type gathers its constants: integers and pointers stepped by them.
bool gathers_in(OperandType code)
{
    return is_integer_code(code) || is_pointer_code(code);
}

// The operator that folds an outer constant into the gathered one so that the chain keeps its
// value.
char fold_operator(int inner, bool constant_left, int outer)
{
    if (inner == tree_op::kMul)
        return '*';
    bool same = inner == outer;
    if (inner == tree_op::kAdd)
        return same ? '+' : '-';
    return (same != constant_left) ? '+' : '-';
}

// Whether `outer` continues the chain of `inner`: sums with sums, products with products.
bool in_chain(int inner, int outer)
{
    return is_additive(inner) ? is_additive(outer) : outer == tree_op::kMul;
}

// The constants are combined in an order the program did not write: x + 32767 + 1 gathers
// 32767 + 1, which leaves the int range where (x + 32767) + 1 need not. The wrapped sum gives
// the chain the same bits, and what the program wrote was checked where it was written.
ExprNode* fold_one(CompileRun& run, ExprNode* gathered, ExprNode* constant, char op)
{
    QuietReports regrouped(run);
    if (op == '+' || op == '-')
        return expr_additive(run, gathered, constant, op);
    return expr_multiplicative(run, gathered, constant, op);
}

// Whether the far pointer steps `gathered` and `constant`, each widened to a long, sum to a
// long exactly.
bool far_steps_sum_exactly(CompileRun& run, const ExprNode& gathered, const ExprNode& constant, char op)
{
    double left = operand_const_value(run, *gathered.operand);
    double right = operand_const_value(run, *constant.operand);
    double sum = op == '+' ? left + right : left - right;
    auto holds = [](double value) { return operand_type_holds(operand_type::kLong, value); };
    return holds(left) && holds(right) && holds(sum);
}

}  // namespace

bool tree_is_constant_leaf(const TreeNode* t)
{
    return t && t->op == tree_op::kLeaf && !t->left && !t->right && is_immediate(t->expr);
}

ExprNode* tree_constant_as(CompileRun& run, ExprNode* constant, OperandType code)
{
    if (!constant || node_code(constant) == code)
        return constant;
    TypeAttr target = type_of_code(run, code);
    target.typeClass = type_class::kBasic;
    return expr_cast(run, constant, target, true, true, false);
}

void tree_fold_constants(CompileRun& run, TreeNode* node, ExprNode*& left, ExprNode*& right)
{
    if (!(run.params.optimizeFlags & kBasicOptimization) || !left || !right ||
        !(node->op == tree_op::kAdd || node->op == tree_op::kSub || node->op == tree_op::kMul) ||
        node->side != tree_side::kLeft)
        return;
    bool constant_left = is_immediate(left);
    if (constant_left == is_immediate(right))
        return;
    OperandType chain = tree_value_code(run, *node);
    ExprNode*& gathered = constant_left ? left : right;
    const ExprNode& other = constant_left ? *right : *left;
    if (!other.operand || !gathers_in(chain))
        return;
    for (TreeNode* below = node; gathered && below->side == tree_side::kLeft && below->parent &&
                                 in_chain(node->op, below->parent->op);
         below = below->parent) {
        TreeNode* outer = below->parent;
        if (tree_value_code(run, *outer) != chain)
            break;
        if (!tree_is_constant_leaf(outer->right))
            continue;
        char op = fold_operator(node->op, constant_left, outer->op);
        tree_give_fold_messages(run, *outer->right);
        if (!outer->right->expr)
            break;
        ExprNode* constant = nullptr;
        if (is_far_pointer_type(chain)) {
            if (!far_steps_sum_exactly(run, *gathered, *outer->right->expr, op))
                break;
            gathered = tree_constant_as(run, gathered, operand_type::kLong);
            constant = tree_constant_as(run, tree_take_expr(outer->right), operand_type::kLong);
        } else {
            // An integer chain's constants are combined in its type, a near pointer's steps
            // in their own.
            if (is_integer_code(chain))
                gathered = tree_constant_as(run, gathered, chain);
            constant = tree_take_expr(outer->right);
        }
        gathered = fold_one(run, gathered, constant, op);
        tree_free(run, std::exchange(outer->right, nullptr));
    }
}
