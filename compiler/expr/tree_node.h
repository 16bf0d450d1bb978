// Expression trees: the parser builds a tree of operator nodes over the expression nodes of
// its operands and hands the finished tree to a statement, which evaluates it as a value, as
// a condition (two lists of jumps), as an address or for its side effects only.
#pragma once

#include "codegen/code_labels.h"
#include "expr/expr_node.h"

struct CompileRun;

// Operator codes of tree nodes.
namespace tree_op {
inline constexpr int kLeaf = 0;            // also an argument-list node
inline constexpr int kAssign = 1;          // 1 to 11: = *= %= /= += -= <<= >>= &= ^= |=
inline constexpr int kLastAssign = 11;
inline constexpr int kConditional = 12;
inline constexpr int kOrOr = 13;
inline constexpr int kAndAnd = 14;
inline constexpr int kBitOr = 15;
inline constexpr int kBitXor = 16;
inline constexpr int kBitAnd = 17;
inline constexpr int kEqual = 18;          // 18 to 23: == != < > <= >=
inline constexpr int kGreaterEqual = 23;
inline constexpr int kShiftLeft = 24;
inline constexpr int kShiftRight = 25;
inline constexpr int kAdd = 26;
inline constexpr int kSub = 27;
inline constexpr int kMul = 28;
inline constexpr int kDiv = 29;
inline constexpr int kMod = 30;
inline constexpr int kPreIncrement = 31;
inline constexpr int kPreDecrement = 32;
inline constexpr int kAddress = 33;
inline constexpr int kIndirection = 34;
inline constexpr int kPlus = 35;
inline constexpr int kMinus = 36;
inline constexpr int kComplement = 37;
inline constexpr int kNot = 38;
inline constexpr int kPostIncrement = 39;
inline constexpr int kPostDecrement = 40;
inline constexpr int kSizeof = 41;
inline constexpr int kCast = 42;
inline constexpr int kCall = 43;
inline constexpr int kSubscript = 44;
inline constexpr int kMember = 45;
inline constexpr int kPointerMember = 46;
inline constexpr int kComma = 49;
inline constexpr int kName = 50;           // a leaf naming nothing declared
inline constexpr int kFirstInvalid = 51;
}  // namespace tree_op

// = and the compound assignments.
inline bool tree_op_is_assignment(int op)
{
    return op >= tree_op::kAssign && op <= tree_op::kLastAssign;
}

// A conditional, a comma, an assignment and a unary plus give values, never objects, though
// the value may still lie in the place of an object among their operands: nothing stores into
// them and nothing takes their address.
inline bool tree_op_gives_value_only(int op)
{
    return (op >= tree_op::kAssign && op <= tree_op::kLastAssign) || op == tree_op::kConditional ||
           op == tree_op::kComma || op == tree_op::kPlus;
}

// How a tree is evaluated; also passed down the walk as the context of a subtree.
namespace tree_mode {
inline constexpr int kValue = 1;
inline constexpr int kCondition = 47;
inline constexpr int kAddress = 48;
inline constexpr int kDiscard = 51;
}  // namespace tree_mode

namespace tree_side {
inline constexpr int kNone = 0;
inline constexpr int kConditionRoot = 1;
inline constexpr int kLeft = 2;
inline constexpr int kRight = 3;
}  // namespace tree_side

namespace tree_state {
inline constexpr int kNothing = 0;
inline constexpr int kJumps = 1;
inline constexpr int kValue = 2;
}  // namespace tree_state

// What a tree holds of floating constants, which C's integral constant expressions (array
// sizes, case labels, enumeration values, bit-field widths) take only as the immediate operand of
// a cast to an integer type, outside the operand of sizeof.
enum class FloatingOperand : unsigned char {
    kNone = 0,
    kConstant,   // the node is a floating constant as written
    kElsewhere,  // a floating constant stands elsewhere, or a cast makes a floating value
};

struct TreeNode {
    TreeNode* parent;
    int side;                  // tree_side
    int op;                    // tree_op
    int state;                 // tree_state
    ExprNode* expr;            // a leaf's node, or the node's value once evaluated
    JumpListNode* trueJumps;   // taken when the node is true
    JumpListNode* falseJumps;  // taken when the node is false
    TreeNode* left;
    TreeNode* right;           // for a call, its argument list
    char* name;                // owned: the undeclared name, or a selected member's name
    TypeAttr* castType;        // a cast's target, kept with the typing's records (expr/made_types.h)
    TreeNode* condition;       // of a conditional node
    int height;                // nodes on the longest way down to a leaf, the node's own counted
    bool constant;             // made of constants and operators alone: walked, it folds to an
                               // arithmetic constant and makes no code
    // The C type of the node's value, given when the node is made (expr/tree_types.h). Its
    // base type is null where the operands' types are refused: the walk reports them.
    TypeAttr type;
    bool lvalue;               // the node designates an object
    const MemberRec* field;    // the bit field the node selects; null for any other node
    FloatingOperand floating;  // kept as the tree is built: a fold leaves no trace of it
    unsigned char foldMessages;  // of a leaf a fold made as the tree was built: what the walk
                                 // says where it takes the value (expr/fold_messages.h)
    long line;                 // the source line being read when the node was made: a tree
                               // made into code later (a loop's condition) names it
};

// The walks of a tree go down it recursively: a tree higher than this is refused as it is
// built (fatal 504), before any walk could run out of stack.
inline constexpr int kMaxTreeHeight = 3000;

// Builders, called as the parser reduces.
TreeNode* tree_leaf(CompileRun& run, ExprNode* expr);
// A leaf for a name that declares nothing yet: a call declares it, anything else reports it.
TreeNode* tree_name_leaf(CompileRun& run, const char* name);
TreeNode* tree_new_node(CompileRun& run, int op, TreeNode* left, TreeNode* right);
TreeNode* tree_build(CompileRun& run, int op, TreeNode* left, TreeNode* right);
TreeNode* tree_build_member(CompileRun& run, int op, TreeNode* object, const char* member);
TreeNode* tree_build_conditional(CompileRun& run, TreeNode* condition, TreeNode* first, TreeNode* second);
TreeNode* tree_build_arg_list(CompileRun& run, TreeNode* list, TreeNode* argument);
// A cast of `operand` to `target` (owned by the node; null after a message).
TreeNode* tree_build_cast(CompileRun& run, TreeNode* operand, TypeAttr* target);
// A name leaf is reported as undeclared and gives null; anything else passes.
TreeNode* tree_checked_name(CompileRun& run, TreeNode* tree);

// Whether the tree holds a floating constant, or a cast to a floating type, that an integral
// constant expression does not take.
bool tree_refused_in_integral_constant(const TreeNode* tree);

// Frees a tree with its leaves, names, argument lists and jump lists.
void tree_free(CompileRun& run, TreeNode* tree);
// Frees one node's own parts and the node, leaving its children alone.
void tree_free_node(CompileRun& run, TreeNode* node);
// Takes a node's value out of it.
ExprNode* tree_take_expr(TreeNode* node);

// Evaluates a tree in `mode`: the value node for kValue and kAddress, the tree holding its
// false jumps for kCondition, null for kDiscard. The tree is freed except in kCondition.
void* tree_eval(CompileRun& run, int mode, TreeNode* tree);
ExprNode* tree_eval_value(CompileRun& run, TreeNode* tree);
TreeNode* tree_eval_condition(CompileRun& run, TreeNode* tree);
void tree_eval_discard(CompileRun& run, TreeNode* tree);

// Internal error 611 of an inconsistent tree.
void tree_internal_error(CompileRun& run, long place);
