// The store of a value into an enumeration object. Without "enums as int" the object is one
// byte, while a constant of the enumeration may need an int: storing a value that does not
// fit the byte loses digits.
#pragma once

#include "expr/expr_node.h"

struct CompileRun;

// Warns 13 when `target` is a one-byte enumeration and `value` a constant outside -128..127.
void check_enum_store(CompileRun& run, const TypeAttr& target, const ExprNode& value);
