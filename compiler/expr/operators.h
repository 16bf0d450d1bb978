// The builders of C operators: each checks its operands' types, reports what it refuses and
// hands the accepted operation to the code generator. A builder returns the node of the
// result, or null after a message, having freed its operands. The check functions (relation,
// logical, conditional, assignment, conversions) answer 1 to accept and 0 to refuse; they free
// nothing and leave the operands with the caller.
#pragma once

#include "expr/expr_node.h"

struct CompileRun;

// The unary operations of expr_unary and expr_incdec.
namespace unary_op {
inline constexpr int kPreIncrement = 1;
inline constexpr int kPreDecrement = 2;
inline constexpr int kPostIncrement = 3;
inline constexpr int kPostDecrement = 4;
inline constexpr int kAddress = 5;
inline constexpr int kIndirection = 6;
inline constexpr int kPlus = 7;
inline constexpr int kMinus = 8;
inline constexpr int kComplement = 9;
inline constexpr int kNot = 10;
}  // namespace unary_op

// The assignment operators, numbered as the tree's assignment codes 1 to 11.
namespace assign_op {
inline constexpr int kAssign = 1;
inline constexpr int kMul = 2;
inline constexpr int kMod = 3;
inline constexpr int kDiv = 4;
inline constexpr int kAdd = 5;
inline constexpr int kSub = 6;
inline constexpr int kShiftLeft = 7;
inline constexpr int kShiftRight = 8;
inline constexpr int kAnd = 9;
inline constexpr int kXor = 10;
inline constexpr int kOr = 11;
}  // namespace assign_op

// The evaluation mode of an expression statement: its value is not needed.
inline constexpr int kDiscardMode = 51;
// The scanner's token numbers of the shift operators.
inline constexpr int kShiftLeftToken = 326;
inline constexpr int kShiftRightToken = 327;

// What the tree tells of an operand that is stored into or stepped: whether it designates an
// object, whether that object is const (expr/tree_types.h), and whether it is a cast, which the
// dialect lets stand for its operand's object where the conversion makes no code. A declared
// object's store of its own initial value is no modification: it takes a const object and one
// in CODE; a store written inside that value is checked as any other.
struct ObjectFacts {
    bool lvalue = false;
    bool is_const = false;
    bool cast = false;
    bool initialization = false;
};

// `op` is a unary_op other than the increments and decrements.
ExprNode* expr_unary(CompileRun& run, ExprNode* node, int op);
// ++x, --x, x++ and x-- (`op` a unary_op) of the object `facts` describe.
ExprNode* expr_incdec(CompileRun& run, int mode, ExprNode* node, int op, const ObjectFacts& facts);
// `op` is '+' or '-'.
ExprNode* expr_additive(CompileRun& run, ExprNode* left, ExprNode* right, char op);
// `op` is '*', '/' or '%'.
ExprNode* expr_multiplicative(CompileRun& run, ExprNode* left, ExprNode* right, char op);
// `op` is '&', '^' or '|'.
ExprNode* expr_bitwise(CompileRun& run, ExprNode* left, ExprNode* right, char op);
// `token` is kShiftLeftToken or kShiftRightToken.
ExprNode* expr_shift(CompileRun& run, ExprNode* left, ExprNode* right, int token);

// `tree_op` is the tree's relation code, 18 to 23.
int expr_relation_check(CompileRun& run, int tree_op, const ExprNode* left, const ExprNode* right);
// An operand of &&, || or !.
int expr_logical_check(CompileRun& run, const ExprNode* node);
// The two branch values of ?:. 1: the first carries the result, 2: the second, 0: refused.
int expr_conditional_check(CompileRun& run, const ExprNode* first, const ExprNode* second);

// a[i] (and i[a]); with `keep_address` the element stays addressed, to be fetched later.
ExprNode* expr_index(CompileRun& run, ExprNode* base, ExprNode* index, bool keep_address);
// node.member and node->member.
ExprNode* expr_member(CompileRun& run, ExprNode* node, const char* member);
ExprNode* expr_pointer_member(CompileRun& run, ExprNode* node, const char* member);
// sizeof of an operand of `type`, the type its tree node was given: the size as an unsigned
// int constant; null after a message.
ExprNode* sizeof_operand_type(CompileRun& run, const TypeAttr& type);
// sizeof of a type name's type; the function frees its derivation.
ExprNode* expr_sizeof_type(CompileRun& run, TypeAttr type);
// `node` converted to `target`. Without `load` the node is an assignment's destination and
// is converted as the object it addresses; `explicit_cast` chooses the cast rules over the
// assignment rules; a `top_level` cast of an initializer's value stays pending for it.
ExprNode* expr_cast(CompileRun& run, ExprNode* node, const TypeAttr& target, bool load, bool explicit_cast,
                    bool top_level);

// `op` is an assign_op; `facts` tell of the destination.
int assign_check(CompileRun& run, ExprNode* destination, int op, ExprNode* source, const ObjectFacts& facts);
// Implicit conversion of `source` to `target`, as a return value is converted; constants are
// converted in place.
int assign_compatible(CompileRun& run, const TypeAttr& target, ExprNode* source);
// An explicit cast: to void from anything, else to a scalar type from a scalar value; the
// dialect also takes a structure or a union cast to its own type.
int cast_compatible(CompileRun& run, const TypeAttr& target, const ExprNode* node);
// The literal of a constant rewritten in the basic type `target`, and its operand remade.
void convert_constant(CompileRun& run, ExprNode& node, const TypeAttr& target);
// A static object's initial value `source` for a place of type `target`: constants (converted
// in place), function designators and constant addresses. `is_static` when the value must be
// known when the module is written; `context` the initializer walk's place (0 top level,
// 2 array element, 4 member). 1 accepted, 0 refused (reported).
int init_value_check(CompileRun& run, const TypeAttr& target, ExprNode*& source, bool is_static, int context);
// The node's pending cast type becomes its type; a constant cast to a pointer becomes a
// value.
void expr_commit_cast(CompileRun& run, ExprNode*& node);
// The operand of ++ or --, of the object `facts` describe.
int expr_incdec_check(CompileRun& run, const ExprNode* node, const ObjectFacts& facts);
