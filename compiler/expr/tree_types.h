// The C type of every node of an expression tree, given once, when the node is made: the
// integral promotions and the usual arithmetic conversions of the operators, the conversion of
// an array or a function to a pointer wherever an operator takes its value (not under sizeof
// and &), the type of a shift being its promoted left operand's, and whether the node designates
// an object (an lvalue). The typing reports nothing: a node whose operands its operator refuses
// is left untyped (a null base type), and the walk that makes its code says why.
#pragma once

#include "expr/operators.h"
#include "model/records.h"

struct CompileRun;
struct TreeNode;

// Types a leaf from its expression node.
void tree_type_leaf(CompileRun& run, TreeNode& leaf);
// Types an operator node from its typed operands (a member node once it has its name, a cast
// once it has its target).
void tree_type_operator(CompileRun& run, TreeNode& node);
// The types of an arithmetic or shift node's operands, kept while the operands are walked.
struct ArithmeticOperandTypes {
    TypeAttr left{};
    TypeAttr right{};
    const MemberRec* left_field = nullptr;
    const MemberRec* right_field = nullptr;
};
ArithmeticOperandTypes tree_arithmetic_operand_types(const TreeNode& node);
// Without the integral promotions an operation narrows an int constant beside an operand of
// another type, so its type depends on the constant's value, which only the walk finds where
// the constant is no leaf (-1, sizeof x, a cast): the node is typed again with the values
// `left` and `right` the walk made of its operands. With the promotions nothing changes.
void tree_type_with_values(CompileRun& run, TreeNode& node, const ArithmeticOperandTypes& operands,
                           const ExprNode* left, const ExprNode* right);
// Whether the node has a type.
bool tree_typed(const TreeNode* node);
// What a typed node tells of the object it designates, for a store into it or a step of it.
ObjectFacts tree_object_facts(const TreeNode& node);
