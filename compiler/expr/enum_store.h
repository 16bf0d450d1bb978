// The store of a value into an enumeration object. A one-byte enumeration holds every one of
// its constants, but a value of another type stored into it may not fit the byte.
#pragma once

#include "expr/expr_node.h"

struct CompileRun;

// Warns 13 when `target` is a one-byte enumeration and `value` a constant outside -128..127.
void check_enum_store(CompileRun& run, const TypeAttr& target, const ExprNode& value);
