// What the operator builders share: the groups of operand type codes their checks test, the
// reporting of their messages, making operand values available, and handing the result of a
// generator operation to the node that carries it.
#pragma once

#include "codegen/assignments.h"
#include "codegen/gen_op.h"
#include "diagnostics/diagnostics.h"
#include "expr/expr_node.h"

struct CompileRun;

inline bool is_integer_code(OperandType t) { return t >= operand_type::kSignedField && t <= operand_type::kUnsignedLong; }
inline bool is_floating_code(OperandType t) { return t == operand_type::kFloat || t == operand_type::kDouble; }
inline bool is_arith_code(OperandType t) { return is_integer_code(t) || is_floating_code(t); }
inline bool is_pointer_code(OperandType t) { return t >= operand_type::kNearPointer && t <= operand_type::kFarPointerNoSpace; }
inline bool is_bit_or_integer_code(OperandType t) { return t == operand_type::kBit || is_integer_code(t); }

inline OperandType node_code(const ExprNode* node)
{
    return node && node->operand ? node->operand->typeCode : operand_type::kNone;
}

inline bool is_immediate(const ExprNode* node)
{
    return node && node->operand && node->operand->addrKind == addr_kind::kConstant;
}

// The generator's operation for a relation of the tree, by its code (tree_op::kEqual to
// tree_op::kEqual + 5: ==, !=, <, >, <=, >=).
GenOp relation_gen_op(int relation);

void op_error(CompileRun& run, int number, const MessageArgs& args = {});
void op_warning(CompileRun& run, int number, const MessageArgs& args = {});
// Internal error 608 with the number of the failing check.
void op_internal(CompileRun& run, long place);

// Whether arithmetic may step a pointer operand: what it points to has a size. A pointer to
// void, to an incomplete structure or to an array of unknown size has none (244).
bool pointer_steps(CompileRun& run, const OperandDesc& pointer);

// Fetches a pending value (a bit field's whole unit); a node without operand is refused.
bool expr_load(CompileRun& run, ExprNode* node);
// Both operands fetched, the left one first, each kept while the other is fetched, so that
// it can go to the stack top when registers run out. A double is fetched into R0-R3, the one
// group that holds it: an address of the other operand there moves out first.
bool load_operands(CompileRun& run, ExprNode* left, ExprNode* right);
// Both operands made available (as load_operands); a missing one is internal error 608.
bool load_pair(CompileRun& run, ExprNode* left, ExprNode* right, long place);
// Reports error `number` (when not 0), frees both operands and gives null.
ExprNode* refuse_pair(CompileRun& run, ExprNode* left, ExprNode* right, int number,
                      const MessageArgs& args = {});

// Whether the expression walked now is a constant expression whose value is needed while
// compiling (a static object's initializer, an array size, a case label, an enumeration value,
// a bit-field width) and not an operand left unevaluated (that of sizeof, the arm a constant
// condition does not choose): a fault of its value is an error there, elsewhere a warning.
bool value_needed_while_compiling(const CompileRun& run);

// `op` generated on `left` and `right` (null for a one-operand operation) as the operator of
// the program: a fold of constants whose result C gives no value (const_fold.h) is message 301,
// an error where the value is needed while compiling, a warning elsewhere, and nothing in an
// operand that is not evaluated.
OperandDesc operator_math(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right);

// Which operand's node carries a two-operand result. A floating operand wins over an integer
// or pointer one; with `additive` a pointer wins over an integer; then the larger operand,
// and at equal size the unsigned right operand of a signed left one.
bool right_is_wider(const OperandDesc& left, const OperandDesc& right, bool additive);

// Puts `result` into `node`'s operand; a name the result took from `other`'s operand passes
// to `node`, the node's old name is freed when the result no longer uses it.
void replace_operand(CompileRun& run, ExprNode& node, const OperandDesc& result, ExprNode* other);

// `op` generated on the operands in the order given (`swap` passes the right one first); the
// wider node becomes the result value and the other node is freed.
ExprNode* binary_result(CompileRun& run, GenOp op, ExprNode* left, ExprNode* right, bool right_wider, bool swap);

bool is_string_literal(const ExprNode* node);
// A string constant has no type of its own: as an operand of pointer arithmetic or a
// subscript it is the address of its first character, a pointer to char in the space the
// string is placed in.
ExprNode* string_as_pointer(CompileRun& run, ExprNode* node);
// &"abc": the address of the whole array of the string's characters, a pointer to that array.
ExprNode* string_address(CompileRun& run, ExprNode* node);

// The pointed-to memory space of a pointer or array node's type, or 0.
int node_pointee_space(CompileRun& run, const ExprNode* node);
// The type that `node` has (its cast type first), or null.
const TypeAttr* node_type(const ExprNode* node);
