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
// Whether the node is a null pointer constant: an integer constant 0, or one cast to a pointer
// to void.
bool tree_null_pointer_constant(CompileRun& run, const TreeNode& node);
// Whether a conditional has its second operand's pointer type: the first is no pointer (the
// constant 0), or a null pointer constant, which takes the other operand's type whichever
// operand it is.
bool tree_conditional_takes_second_pointer(CompileRun& run, const TreeNode& conditional);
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
ObjectFacts tree_object_facts(CompileRun& run, const TreeNode& node);

// Whether the node selects a bit field, a member of a structure or a union.
bool tree_selects_bit_field(const TreeNode& node);
// Why an operator may not take `operand` as it is, as a message number (0: it may) and the
// text 527 names.
struct OperandRefusal {
    int number = 0;
    const char* what = nullptr;
    bool warning_only = false;   // C90 refuses it, C99 takes it: taken with a warning
};
// The operand of & is an object or a function: a value (of a conditional, a comma, an
// assignment, a unary plus, a member of a value) has no address (334), nor has the result of
// another unary operator (333); a bit field (527) and an object declared register (334) have
// none C lets & take. The void that a void *p leads to is no object in C90, but &*p is p in
// C99: a warning (334). A call's result and a cast are told by their own walks.
OperandRefusal tree_address_refusal(const TreeNode& operand);
// Why the value of `operand` may not be read where an operator takes it, for either reason
// below; the object '.' selects a member from and a callee are not read.
OperandRefusal tree_value_refusal(CompileRun& run, const TreeNode& operand);
// A structure or union not complete has no value (358, as its assignment draws), not even one
// thrown away (an expression statement, the left operand of a comma).
OperandRefusal tree_incomplete_value_refusal(CompileRun& run, const TreeNode& value);
// An array stands for the address of its first element only as an object in C90, and a member
// of a value has no address (334, as & of it draws); C99 takes it: a warning. A cast to void
// takes any operand as it is.
OperandRefusal tree_array_value_refusal(const TreeNode& operand);
