// Casts and the implicit conversions of assignments, and sizeof of a type name.
#include "expr/operators.h"

#include "run.h"

ExprNode* expr_cast(CompileRun&, ExprNode* node, const TypeAttr&, bool, bool, bool)
{
    return node;
}

int assign_compatible(CompileRun&, const TypeAttr&, ExprNode*, bool)
{
    return 1;
}

int cast_compatible(CompileRun&, const TypeAttr&, const ExprNode*)
{
    return 1;
}

ExprNode* expr_sizeof_type(CompileRun&)
{
    return nullptr;
}
