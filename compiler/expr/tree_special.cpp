// The walks of increments, indirection, casts, subscripts, member selections and sizeof. An
// object reached through a pointer is the element the pointer points to, kept addressed, so
// that *p and p[0] (and so (*p).m and p->m) are the same node.
#include <string>
#include <utility>

#include "expr/expressions.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/operators.h"
#include "expr/tree_parts.h"
#include "expr/tree_types.h"
#include "expr/tree_walk.h"
#include "expr/type_helpers.h"
#include "run.h"

namespace {

constexpr int kIllegalIndirection = 320;
constexpr long kPlaceUntypedStep = 14;
constexpr int kLvalueRequired = 333;
constexpr int kMemoryLocationRequired = 334;

int incdec_code(int op, int mode)
{
    switch (op) {
    case tree_op::kPreIncrement: return unary_op::kPreIncrement;
    case tree_op::kPreDecrement: return unary_op::kPreDecrement;
    case tree_op::kPostIncrement:
        return mode == tree_mode::kDiscard ? unary_op::kPreIncrement : unary_op::kPostIncrement;
    default:
        return mode == tree_mode::kDiscard ? unary_op::kPreDecrement : unary_op::kPostDecrement;
    }
}

// The operand of ++ or --: an object, not loaded. (*p)++ steps the element p points to.
ExprNode* incdec_operand(CompileRun& run, TreeNode* node)
{
    TreeNode* operand = std::exchange(node->left, nullptr);
    if (operand && operand->op == tree_op::kIndirection && !operand->right) {
        ExprNode* pointer = tree_walk_value(run, node->op, std::exchange(operand->left, nullptr));
        tree_free(run, operand);
        return pointer ? tree_pointee(run, pointer) : nullptr;
    }
    return tree_walk_object(run, node->op, operand);
}

void walk_incdec(CompileRun& run, int mode, TreeNode* node)
{
    bool typed = tree_typed(node->left);
    ObjectFacts facts = typed ? tree_object_facts(run, *node->left) : ObjectFacts{};
    ExprNode* operand = incdec_operand(run, node);
    if (operand && !typed) {
        tree_internal_error(run, kPlaceUntypedStep);
        expr_free(run, operand);
        return;
    }
    if (operand)
        tree_set_value(node, expr_incdec(run, mode, operand, incdec_code(node->op, mode), facts));
}

void walk_indirection(CompileRun& run, TreeNode* node)
{
    if (node->right) {
        tree_internal_error(run, 8);
        return;
    }
    ExprNode* pointer = tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    if (pointer && pointer->resultRoom != 0)   // into an array of a call's result, as p[0]
        tree_set_value(node, tree_pointee(run, pointer));
    else if (pointer)
        tree_set_value(node, expr_unary(run, pointer, unary_op::kIndirection));
}

void walk_cast(CompileRun& run, TreeNode* node)
{
    bool destination = node->side == tree_side::kLeft && node->parent && tree_op_is_assignment(node->parent->op);
    ExprNode* operand = destination ? tree_walk_object(run, node->op, std::exchange(node->left, nullptr))
                                    : tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    if (!operand || !node->castType) {
        tree_set_value(node, operand);
        return;
    }
    if (destination && !cast_lvalue_allowed(run, *operand, *node->castType)) {
        op_error(run, kLvalueRequired);
        expr_free(run, operand);
        tree_set_value(node, nullptr);
        return;
    }
    // The dialect stores through the cast into its operand's object, which C does not let a
    // cast stand for: the store is made, with a warning.
    if (destination)
        op_warning(run, kLvalueRequired);
    ExprNode* value = expr_cast(run, operand, *node->castType, !destination, true, node->parent == nullptr);
    // A cast gives a value, never an object: it has no address to take, even where the
    // conversion made no code and the value still lies in the operand's place.
    if (value && node->parent && node->parent->op == tree_op::kAddress) {
        op_error(run, kMemoryLocationRequired);
        expr_free(run, value);
        value = nullptr;
    }
    tree_set_value(node, value);
}

void walk_subscript(CompileRun& run, TreeNode* node)
{
    ExprNode* base = tree_walk_value(run, node->op, std::exchange(node->left, nullptr));
    ExprNode* index = tree_walk_held(run, node->op, base, std::exchange(node->right, nullptr));
    if (!base || !index) {
        expr_free(run, base);
        expr_free(run, index);
        return;
    }
    tree_set_value(node, expr_index(run, base, index, true));
}

bool is_indirection(const TreeNode* t)
{
    return t && t->op == tree_op::kIndirection && !t->right;
}

// (*p).m is p->m: the member is selected through the pointer.
void walk_member(CompileRun& run, TreeNode* node)
{
    TreeNode* object_tree = std::exchange(node->left, nullptr);
    bool through_pointer = node->op == tree_op::kPointerMember || is_indirection(object_tree);
    if (node->op == tree_op::kMember && through_pointer) {
        // The pointer becomes the member's operand: the '*' above it goes before it is walked.
        TreeNode* pointer = std::exchange(object_tree->left, nullptr);
        if (pointer)
            pointer->parent = node;
        tree_free(run, object_tree);
        object_tree = pointer;
    }
    ExprNode* object = tree_walk_address(run, object_tree);
    if (!object)
        return;
    tree_set_value(node, through_pointer ? expr_pointer_member(run, object, node->name)
                                    : expr_member(run, object, node->name));
}

}  // namespace

ExprNode* tree_pointee(CompileRun& run, ExprNode* pointer)
{
    ExprNode* zero = integer_constant(run, literal_kind::kDecimal, "0");
    return expr_index(run, pointer, zero, true);
}

ExprNode* tree_walk_address(CompileRun& run, TreeNode* child)
{
    if (!child)
        return nullptr;
    if (child->op != tree_op::kIndirection || child->right)
        return tree_walk_value(run, tree_mode::kAddress, child);
    ExprNode* pointer = tree_walk_value(run, tree_mode::kAddress, std::exchange(child->left, nullptr));
    tree_free(run, child);
    if (!pointer || !expr_load(run, pointer) || !pointer->operand || !is_pointer_code(node_code(pointer)) ||
        pointer->operand->pointeeType == operand_type::kVoid) {
        if (pointer)
            op_error(run, kIllegalIndirection);
        expr_free(run, pointer);
        return nullptr;
    }
    if (pointer->operand->pointeeType == operand_type::kFunction)
        return expr_unary(run, pointer, unary_op::kIndirection);
    return tree_pointee(run, pointer);
}

// sizeof is the size of the type its operand's node was given. The operand is walked for the
// messages it draws, into a text that is thrown away; the registers and the run-time routines
// called are as they were before it.
void tree_walk_sizeof(CompileRun& run, int, TreeNode* node)
{
    TypeAttr type = node->left ? node->left->type : TypeAttr{};
    // A bit field's bits need not fill the bytes a size counts.
    if (node->left && tree_selects_bit_field(*node->left)) {
        op_error(run, msg::kSizeofType, MessageArgs("bit field"));
        return;
    }
    CodeGenState registers = run.codegen;
    std::size_t routines = run.initializers.used_routines.size();
    run.codegen.held.clear();   // the values kept outside are not this text's to push
    std::string discarded;
    discarded.swap(run.output.out());
    unevaluated_begin(run);
    ExprNode* operand = tree_walk_object(run, node->op, std::exchange(node->left, nullptr));
    unevaluated_end(run);
    if (operand)
        operand->resultRoom = 0;   // a call's room made in that text
    run.output.out().swap(discarded);
    run.codegen = std::move(registers);
    run.initializers.used_routines.resize(routines);
    if (!operand)
        return;
    expr_free(run, operand);
    tree_set_value(node, sizeof_operand_type(run, type));
}

void tree_walk_special(CompileRun& run, int mode, TreeNode* node)
{
    switch (node->op) {
    case tree_op::kPreIncrement:
    case tree_op::kPreDecrement:
    case tree_op::kPostIncrement:
    case tree_op::kPostDecrement:
        walk_incdec(run, mode, node);
        break;
    case tree_op::kIndirection: walk_indirection(run, node); break;
    case tree_op::kSizeof: tree_walk_sizeof(run, mode, node); break;
    case tree_op::kCast: walk_cast(run, node); break;
    case tree_op::kCall: tree_walk_call(run, mode, node); break;
    case tree_op::kSubscript: walk_subscript(run, node); break;
    case tree_op::kMember:
    case tree_op::kPointerMember:
        walk_member(run, node);
        break;
    default: tree_unknown_operator(run); break;
    }
}
