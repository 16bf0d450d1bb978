// The two-operand arithmetic builders: additive, multiplicative, shifts and bitwise.
#include "expr/operators.h"

#include "expr/expressions.h"
#include "run.h"

ExprNode* expr_additive(CompileRun& run, ExprNode* left, ExprNode* right, char)
{
    expr_free(run, right);
    return left;
}

ExprNode* expr_multiplicative(CompileRun& run, ExprNode* left, ExprNode* right, char)
{
    expr_free(run, right);
    return left;
}

ExprNode* expr_bitwise(CompileRun& run, ExprNode* left, ExprNode* right, char)
{
    expr_free(run, right);
    return left;
}

ExprNode* expr_shift(CompileRun& run, ExprNode* left, ExprNode* right, int)
{
    expr_free(run, right);
    return left;
}
