// The checks of assignments and compound assignments.
#include "expr/operators.h"

#include "run.h"

int assign_check(CompileRun&, ExprNode*, int, ExprNode*, int)
{
    return 1;
}
