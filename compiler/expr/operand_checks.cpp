// The operand checks of comparisons, logical operators and the conditional operator, whose
// code the tree walk makes as jumps.
#include "expr/operators.h"

#include "run.h"

int expr_relation_check(CompileRun&, int, const ExprNode*, const ExprNode*)
{
    return 1;
}

int expr_logical_check(CompileRun&, const ExprNode*)
{
    return 1;
}

int expr_conditional_check(CompileRun&, const ExprNode*, const ExprNode*)
{
    return 1;
}
