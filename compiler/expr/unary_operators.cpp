// The unary operators: increments, address, indirection, signs, complement, not and sizeof.
#include "expr/operators.h"

#include "run.h"

ExprNode* expr_unary(CompileRun&, int, ExprNode* node, int)
{
    return node;
}

int expr_incdec_check(CompileRun&, const ExprNode*, bool)
{
    return 1;
}
