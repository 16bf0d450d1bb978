// The postfix increments of a full expression, generated once its value has been used.
#include "expr/operators.h"

#include "run.h"

void flush_deferred_increments(CompileRun&) {}
