// Subscripts and member selections.
#include "expr/operators.h"

#include "expr/expressions.h"
#include "run.h"

ExprNode* expr_index(CompileRun& run, ExprNode* base, ExprNode* index, bool)
{
    expr_free(run, index);
    return base;
}

ExprNode* expr_member(CompileRun&, ExprNode* node, const char*)
{
    return node;
}

ExprNode* expr_pointer_member(CompileRun&, ExprNode* node, const char*)
{
    return node;
}
