// The walks of the operators that do more than evaluate their operands in order:
// assignments, the conditional operator, relations, and the unary, call, subscript, member,
// cast and sizeof nodes.
#pragma once

#include "expr/tree_node.h"

void tree_walk_assignment(CompileRun& run, int mode, TreeNode* node);
void tree_walk_conditional(CompileRun& run, int mode, TreeNode* node);
void tree_walk_relation(CompileRun& run, TreeNode* node);
void tree_walk_special(CompileRun& run, int mode, TreeNode* node);
void tree_walk_call(CompileRun& run, int mode, TreeNode* node);
void tree_walk_sizeof(CompileRun& run, int mode, TreeNode* node);
void tree_unknown_operator(CompileRun& run);
