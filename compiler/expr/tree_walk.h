// The pieces of the expression-tree walk, shared by its files: the walk itself, the jump
// lists of conditions, and the nodes the walk makes of its own (implicit functions, folded
// constants, cast targets).
#pragma once

#include "expr/tree_node.h"
#include "expr/tree_types.h"

// Evaluates `node` in `mode` (a tree_mode, or the operator code of its parent). Afterwards
// the node holds a value (state 2), jump lists (state 1) or nothing; its children are gone.
void tree_walk(CompileRun& run, int mode, TreeNode* node);
// tree_walk for an operand whose caller takes a leaf as it stands: a leaf holds its value
// already and only gives the messages a fold made as the tree was built carries.
void tree_walk_unless_leaf(CompileRun& run, int mode, TreeNode& node);
// The node holds `value` (state 2), or nothing for a null one.
void tree_set_value(TreeNode* node, ExprNode* value);
// Walks `child` and gives its value (tree_walk_read), jump lists turned into 0 or 1, a bit
// field's value read out of its unit (expr/field_values.h); the child is freed.
ExprNode* tree_walk_value(CompileRun& run, int mode, TreeNode* child);
// The same for an operand taken as the object it designates: a bit field stays the field.
ExprNode* tree_walk_object(CompileRun& run, int mode, TreeNode* child);
// The operand `child` read, walked as tree_walk_object walks it (a bit field stays the field):
// what tree_value_refusal refuses draws its message on the operand's line, after those of the
// operand's own walk, and an error gives null.
ExprNode* tree_walk_read(CompileRun& run, int mode, TreeNode* child);
// `value` of an operand made on `line`, of which `refused` tells: an error frees it and gives
// null, a warning lets it pass.
ExprNode* tree_read_refused(CompileRun& run, const OperandRefusal& refused, long line, ExprNode* value);
// tree_walk_value (tree_walk_read `as_object`) while the value of `kept` (null: none) waits
// for it: a call in `child` pushes it when it sits in the result registers (held_operands.h).
ExprNode* tree_walk_held(CompileRun& run, int mode, ExprNode* kept, TreeNode* child, bool as_object = false);
// Walks an object whose address is wanted: a member selection's object or a callee.
ExprNode* tree_walk_address(CompileRun& run, TreeNode* child);
// The element that pointer `pointer` points to, left addressed (to store or select through).
ExprNode* tree_pointee(CompileRun& run, ExprNode* pointer);

// The operator of a logical node's operand (13 || makes its jumps the true list) and whether
// an odd number of ! stands directly above the node.
int tree_jump_context(const TreeNode* node);
bool tree_not_parity_odd(const TreeNode* node);
// Turns the value of `node` into one conditional jump; the node's value is freed.
void tree_value_to_jumps(CompileRun& run, TreeNode* node);
// Turns the jump lists of `node` into an int 0 or 1.
void tree_jumps_to_value(CompileRun& run, TreeNode* node);
// Places the labels of a jump list here and frees the list.
void tree_place_jumps(CompileRun& run, JumpListNode*& list);
// Adds a jump's label to a list.
void tree_add_jump(CompileRun& run, JumpListNode*& list, const CodeLabel& label);


// With basic optimization, a constant operand of +, - or * gathers the constants of the
// operators above it in the same chain of one integer or pointer type (which are left without
// them).
void tree_fold_constants(CompileRun& run, TreeNode* node, ExprNode*& left, ExprNode*& right);
// A leaf that holds a constant.
bool tree_is_constant_leaf(const TreeNode* t);
// A constant converted to the arithmetic type of operand type `code` (char to double).
ExprNode* tree_constant_as(CompileRun& run, ExprNode* constant, OperandType code);
// The arithmetic and bitwise operators 15-17 and 24-30 applied to two values.
ExprNode* tree_arith_op(CompileRun& run, int op, ExprNode* left, ExprNode* right);
// A call of an undeclared name declares the function implicitly; the leaf becomes its node.
void tree_declare_implicit_function(CompileRun& run, TreeNode& leaf);
// The target type of a cast to the type named by `name`, whose derivation it takes over; null
// after a message.
TypeAttr* tree_cast_target(CompileRun& run, TypeAttr name);
void tree_free_cast_type(CompileRun& run, TypeAttr*& type);
