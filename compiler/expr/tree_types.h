// The C type of every node of an expression tree, given once, when the node is made: the
// integral promotions and the usual arithmetic conversions of the operators, the conversion of
// an array or a function to a pointer wherever an operator takes its value (not under sizeof
// and &), the type of a shift being its promoted left operand's, and whether the node designates
// an object (an lvalue). The typing reports nothing: a node whose operands its operator refuses
// is left untyped (a null base type), and the walk that makes its code says why.
#pragma once

#include "expr/operators.h"

struct CompileRun;
struct TreeNode;

// Types a leaf from its expression node.
void tree_type_leaf(CompileRun& run, TreeNode& leaf);
// Types an operator node from its typed operands (a member node once it has its name, a cast
// once it has its target).
void tree_type_operator(CompileRun& run, TreeNode& node);
// Whether the node is a null pointer constant: an integer constant 0, or one cast to a pointer
// to void.
bool tree_null_pointer_constant(CompileRun& run, const TreeNode& node);
// Whether a conditional has its second operand's pointer type: the first is no pointer (the
// constant 0), or a null pointer constant, which takes the other operand's type whichever
// operand it is.
bool tree_conditional_takes_second_pointer(CompileRun& run, const TreeNode& conditional);
// Whether the node has a type.
bool tree_typed(const TreeNode* node);
// What a typed node tells of the object it designates, for a store into it or a step of it.
ObjectFacts tree_object_facts(const TreeNode& node);
