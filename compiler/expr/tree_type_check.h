// The cross-check of the two typings of an expression: the C type the tree's typing gave a node
// (expr/tree_types.h) against the value the walk made of that node, whose operand descriptor
// the code is made from. Both must tell the same kind of value (the operand's type code), the
// same size and, for a pointer, the same step; a disagreement is internal error 610 naming
// both. The check is built in unless the build turns it off (XA_TREE_TYPE_CHECK=OFF).
#pragma once

struct CompileRun;
struct TreeNode;

// Whether this build checks the walk's values against the tree's types.
bool tree_type_check_built();

// Checks the value the walk left in `node` (its `expr`) against the node's type. A node
// without a type or without a value, and any node once a real error has been counted, passes.
void tree_check_value_type(CompileRun& run, const TreeNode& node);
