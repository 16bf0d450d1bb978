// Constants spread over a chain of additions or multiplications are gathered into one: in
// x + 1 + 2 the 2 is added to the 1 before x + 3 is generated, and the outer addition is left
// with its left operand alone. Multiplications and divisions are gathered only where the
// order of integer division cannot matter: with floating constants.
#include <utility>

#include "codegen/operation_generators.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_walk.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr uint32_t kBasicOptimization = 1u << 0;

bool is_additive(int op)
{
    return op == tree_op::kAdd || op == tree_op::kSub;
}

bool is_multiplicative(int op)
{
    return op == tree_op::kMul || op == tree_op::kDiv;
}

bool is_constant_leaf(const TreeNode* t)
{
    return t && t->op == tree_op::kLeaf && !t->left && !t->right && is_immediate(t->expr);
}

// The order of the arithmetic type codes; 0 for the others.
int code_rank(OperandType code)
{
    switch (code) {
    case operand_type::kSignedChar: return 1;
    case operand_type::kUnsignedChar: return 2;
    case operand_type::kInt: return 3;
    case operand_type::kUnsignedInt: return 4;
    case operand_type::kLong: return 5;
    case operand_type::kUnsignedLong: return 6;
    case operand_type::kFloat: return 7;
    case operand_type::kDouble: return 8;
    default: return 0;
    }
}

// The constant takes the type of the other operand's value (a bit field's promoted type) when
// that one ranks higher.
ExprNode* promote_constant(CompileRun& run, ExprNode* constant, const ExprNode& other)
{
    OperandType other_code = bitfield_value_type(run, *other.operand);
    int rank = code_rank(other_code);
    if (rank == 0 || rank <= code_rank(node_code(constant)))
        return constant;
    return tree_constant_as(run, constant, other_code);
}

// The operator that folds an outer constant into the gathered one so that the chain keeps its
// value.
char fold_operator(int inner, bool constant_left, int outer)
{
    bool same = inner == outer;
    switch (inner) {
    case tree_op::kAdd: return same ? '+' : '-';
    case tree_op::kSub: return (same != constant_left) ? '+' : '-';
    case tree_op::kMul: return same ? '*' : '/';
    default: return (same == constant_left) ? '/' : '*';   // a division by the constant, or of it
    }
}

bool in_chain(int inner, int outer)
{
    return is_additive(inner) ? is_additive(outer) : is_multiplicative(outer);
}

ExprNode* fold_one(CompileRun& run, ExprNode* gathered, ExprNode* constant, char op)
{
    if (op == '+' || op == '-')
        return expr_additive(run, gathered, constant, op);
    return expr_multiplicative(run, gathered, constant, op);
}

}  // namespace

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
        !(is_additive(node->op) || is_multiplicative(node->op)) || node->side != tree_side::kLeft)
        return;
    bool constant_left = is_immediate(left);
    if (constant_left == is_immediate(right))
        return;
    ExprNode*& gathered = constant_left ? left : right;
    const ExprNode& other = constant_left ? *right : *left;
    if (!other.operand || (node->op == tree_op::kDiv && !is_floating_code(node_code(gathered))))
        return;
    gathered = promote_constant(run, gathered, other);
    for (TreeNode* below = node; gathered && below->side == tree_side::kLeft && below->parent &&
                                 in_chain(node->op, below->parent->op);
         below = below->parent) {
        TreeNode* outer = below->parent;
        bool constant = is_constant_leaf(outer->right);
        bool floating = is_floating_code(node_code(gathered)) ||
                        (constant && is_floating_code(node_code(outer->right->expr)));
        if (outer->op == tree_op::kDiv && !floating)
            break;   // an integer division in between keeps its place
        if (!constant)
            continue;
        char op = fold_operator(node->op, constant_left, outer->op);
        gathered = fold_one(run, gathered, tree_take_expr(outer->right), op);
        tree_free(run, std::exchange(outer->right, nullptr));
    }
}
