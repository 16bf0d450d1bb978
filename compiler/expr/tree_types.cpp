// The typing of leaves and operators. A function designator and an array keep their own types
// in the node: the operators that take their values convert them (value_type), so that sizeof
// and & see the function or the array itself.
#include "expr/tree_types.h"

#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/object_types.h"
#include "expr/operator_support.h"
#include "expr/qualified_types.h"
#include "expr/tree_node.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "run.h"

namespace {

bool typed(const TreeNode* node)
{
    return node && node->type.baseType;
}

bool is_relation_or_logic(int op)
{
    return (op >= tree_op::kEqual && op <= tree_op::kGreaterEqual) || op == tree_op::kOrOr ||
           op == tree_op::kAndAnd || op == tree_op::kNot;
}

bool is_assignment(int op)
{
    return op >= tree_op::kAssign && op <= tree_op::kLastAssign;
}

bool is_increment(int op)
{
    return op == tree_op::kPreIncrement || op == tree_op::kPreDecrement || op == tree_op::kPostIncrement ||
           op == tree_op::kPostDecrement;
}

bool is_void(const TypeAttr& type)
{
    return !type_attr_resolve(type).derivation && is_void_type(type);
}

// The value of an operand: an array or a function becomes a pointer.
TypeAttr operand_value(CompileRun& run, const TreeNode& operand)
{
    return value_type(run, operand.type);
}

// The function a callee names, through & and * (a call of it is made directly); null for
// any other callee.
const FunctionRec* designated_function(const TreeNode* callee)
{
    while (callee && (callee->op == tree_op::kAddress || callee->op == tree_op::kIndirection) && !callee->right)
        callee = callee->left;
    if (!callee || callee->op != tree_op::kLeaf || callee->left || callee->right || !callee->expr ||
        callee->expr->kind != expr_kind::kFunction)
        return nullptr;
    const auto* ref = static_cast<const FuncRef*>(callee->expr->payload);
    return ref ? ref->function : nullptr;
}

void type_arithmetic(CompileRun& run, TreeNode& node, bool integers_only)
{
    const TreeNode& l = *node.left;
    const TreeNode& r = *node.right;
    bool (*accepts)(const TypeAttr&) = integers_only ? is_integer_operand : is_arithmetic_operand;
    if (accepts(l.type) && accepts(r.type))
        node.type = usual_arithmetic_type(run, l.type, l.field, r.type, r.field);
}

void type_shift(CompileRun& run, TreeNode& node)
{
    const TreeNode& l = *node.left;
    if (is_integer_operand(l.type) && is_integer_operand(node.right->type))
        node.type = promoted_type(run, l.type, l.field);
}

// p + i, i + p and p - i have the pointer's type, p - q is an int.
void type_additive(CompileRun& run, TreeNode& node)
{
    TypeAttr left = operand_value(run, *node.left);
    TypeAttr right = operand_value(run, *node.right);
    bool left_pointer = is_pointer_type_attr(left);
    bool right_pointer = is_pointer_type_attr(right);
    if (left_pointer && right_pointer) {
        if (node.op == tree_op::kSub)
            node.type = pointer_difference_type(run, left);
    } else if (left_pointer && is_integer_operand(right)) {
        node.type = left;
    } else if (right_pointer && is_integer_operand(left) && node.op == tree_op::kAdd) {
        node.type = right;
    } else {
        type_arithmetic(run, node, false);
    }
}

void type_conditional(CompileRun& run, TreeNode& node)
{
    TypeAttr first = operand_value(run, *node.left);
    TypeAttr second = operand_value(run, *node.right);
    if (is_void(first) || is_void(second))
        node.type = is_void(first) ? first : second;
    else if (is_arithmetic_operand(first) && is_arithmetic_operand(second))
        node.type = usual_arithmetic_type(run, first, node.left->field, second, node.right->field);
    else if (tree_conditional_takes_second_pointer(run, node))
        node.type = second;
    else if (is_pointer_type_attr(first))
        node.type = first;
    else if (is_struct_or_union(first) && is_struct_or_union(second))
        node.type = first;
}

void type_unary_arithmetic(CompileRun& run, TreeNode& node)
{
    const TreeNode& operand = *node.left;
    bool accepted = node.op == tree_op::kComplement ? is_integer_operand(operand.type)
                                                    : is_arithmetic_operand(operand.type);
    if (accepted)
        node.type = promoted_type(run, operand.type, operand.field);
}

void type_address(CompileRun& run, TreeNode& node)
{
    const TreeNode& operand = *node.left;
    if (is_function_type(operand.type))
        node.type = value_type(run, operand.type);
    else if (operand.lvalue)
        node.type = address_type(run, operand.type);
}

// *p is the object p points to; *f and *p of a pointer to a function are the function.
void type_indirection(CompileRun& run, TreeNode& node)
{
    const TypeAttr& operand = node.left->type;
    if (is_function_type(operand)) {
        node.type = operand;
        return;
    }
    if (element_type(run, operand, node.type))
        node.lvalue = !is_function_type(node.type);
}

// a[i] and i[a]: the array or pointer operand leads to the element.
void type_subscript(CompileRun& run, TreeNode& node)
{
    const TreeNode* base = node.left;
    const TreeNode* index = node.right;
    if (!is_pointer_type_attr(operand_value(run, *base)))
        std::swap(base, index);
    if (is_function_type(base->type) || !is_integer_operand(index->type))
        return;
    node.lvalue = element_type(run, base->type, node.type);
}

void type_member(CompileRun& run, TreeNode& node)
{
    const TreeNode& object = *node.left;
    TypeAttr structure = resolved_with_qualifiers(run, object.type);
    int object_space = structure.memSpace;
    bool lvalue = object.lvalue;
    if (node.op == tree_op::kPointerMember) {
        // An array of structures stands for a pointer to its first element.
        if (!structure.derivation || structure.derivation->kind == deriv_kind::kFunction ||
            structure.derivation->next)
            return;
        object_space = pointee_space(run, structure);
        structure.derivation = nullptr;
        structure = resolved_with_qualifiers(run, structure);
        lvalue = true;
    } else if (structure.derivation) {
        return;
    }
    const MemberRec* member = nullptr;
    if (!member_type(run, structure, node.name, object_space, node.type, member))
        return;
    node.lvalue = lvalue;
    node.field = member->isBitField ? member : nullptr;
}

// A call through *p is made through p: its pointer tells how far the result is.
void type_call(CompileRun& run, TreeNode& node)
{
    const FunctionRec* named = designated_function(node.left);
    const TreeNode* callee = node.left;
    while (!named && callee->op == tree_op::kIndirection && typed(callee->left) && is_function_type(callee->type))
        callee = callee->left;
    if (!call_result_type(run, value_type(run, callee->type), named, node.type))
        node.type = TypeAttr{};
}

void type_cast(CompileRun& run, TreeNode& node)
{
    if (!node.castType)
        return;
    TypeAttr value = typed(node.left) ? value_type(run, node.left->type) : TypeAttr{};
    node.type = cast_result_type(run, *node.castType, value);
}

// The operators whose operands must all be typed first.
void type_of_operands(CompileRun& run, TreeNode& node)
{
    int op = node.op;
    if (is_relation_or_logic(op)) {
        node.type = int_type(run);
    } else if (is_assignment(op) || is_increment(op)) {
        node.type = type_attr_resolve(node.left->type);
        node.field = node.left->field;
    } else if (op == tree_op::kMul || op == tree_op::kDiv) {
        type_arithmetic(run, node, false);
    } else if (op == tree_op::kMod || op == tree_op::kBitAnd || op == tree_op::kBitOr || op == tree_op::kBitXor) {
        type_arithmetic(run, node, true);
    } else if (op == tree_op::kShiftLeft || op == tree_op::kShiftRight) {
        type_shift(run, node);
    } else if (op == tree_op::kAdd || op == tree_op::kSub) {
        type_additive(run, node);
    } else if (op == tree_op::kConditional) {
        type_conditional(run, node);
    } else if (op == tree_op::kComma) {
        node.type = operand_value(run, *node.right);
    } else if (op == tree_op::kPlus || op == tree_op::kMinus || op == tree_op::kComplement) {
        type_unary_arithmetic(run, node);
    } else if (op == tree_op::kAddress) {
        type_address(run, node);
    } else if (op == tree_op::kIndirection) {
        type_indirection(run, node);
    } else if (op == tree_op::kSubscript) {
        type_subscript(run, node);
    } else if (op == tree_op::kMember || op == tree_op::kPointerMember) {
        type_member(run, node);
    } else if (op == tree_op::kCall) {
        type_call(run, node);
    }
}

bool needs_right_operand(int op)
{
    return !(op == tree_op::kNot || is_increment(op) || op == tree_op::kAddress || op == tree_op::kIndirection ||
             op == tree_op::kPlus || op == tree_op::kMinus || op == tree_op::kComplement ||
             op == tree_op::kMember || op == tree_op::kPointerMember || op == tree_op::kCall);
}

}  // namespace

void tree_type_leaf(CompileRun& run, TreeNode& leaf)
{
    leaf.type = TypeAttr{};
    leaf.lvalue = false;
    leaf.field = nullptr;
    ExprNode* e = leaf.expr;
    if (!e || !e->operand)
        return;
    QuietReports quiet(run);
    if (e->kind == expr_kind::kFunction) {
        const auto* ref = static_cast<const FuncRef*>(e->payload);
        if (ref && ref->function)
            leaf.type = function_designator_type(run, *ref->function);
        return;
    }
    if (is_string_literal(e)) {
        leaf.type = string_constant_type(run, *e);
        leaf.lvalue = true;
        return;
    }
    if (const TypeAttr* type = node_type(e)) {
        leaf.type = *type;
        leaf.type.qualifier = 0;
    } else if (const LiteralValue* lit = node_literal(*e)) {
        leaf.type.baseType = lit->baseType;
        leaf.type.size = quiet_type_size(run, leaf.type);
    }
    leaf.lvalue = e->kind == expr_kind::kVariable;
}

void tree_type_operator(CompileRun& run, TreeNode& node)
{
    node.type = TypeAttr{};
    node.lvalue = false;
    node.field = nullptr;
    int op = node.op;
    if (op == tree_op::kSizeof) {
        node.type = unsigned_int_type(run);
        return;
    }
    QuietReports quiet(run);
    if (op == tree_op::kCast) {
        type_cast(run, node);
        return;
    }
    if (!typed(node.left) || (needs_right_operand(op) && !typed(node.right)))
        return;
    type_of_operands(run, node);
    if (!typed(&node)) {
        node.lvalue = false;
        node.field = nullptr;
    }
}

bool tree_null_pointer_constant(CompileRun& run, const TreeNode& node)
{
    const TreeNode* operand = &node;
    if (node.op == tree_op::kCast) {
        bool to_void_pointer = node.castType && is_pointer_type_attr(*node.castType) &&
                               is_void_type(pointed_to_type(*node.castType));
        if (!to_void_pointer || !node.left)
            return false;
        operand = node.left;
    }
    const ExprNode* e = operand->expr;
    bool integer_leaf = operand->op == tree_op::kLeaf && !operand->left && !operand->right && is_immediate(e) &&
                        !is_string_literal(e) && is_integer_operand(operand->type);
    return integer_leaf && operand_const_value(run, *e->operand) == 0.0;
}

bool tree_conditional_takes_second_pointer(CompileRun& run, const TreeNode& conditional)
{
    if (!typed(conditional.left) || !typed(conditional.right))
        return false;
    if (!is_pointer_type_attr(operand_value(run, *conditional.right)))
        return false;
    return !is_pointer_type_attr(operand_value(run, *conditional.left)) ||
           tree_null_pointer_constant(run, *conditional.left);
}

bool tree_typed(const TreeNode* node)
{
    return typed(node);
}

ObjectFacts tree_object_facts(const TreeNode& node)
{
    ObjectFacts facts;
    facts.lvalue = node.lvalue;
    facts.is_const = node.lvalue && is_const_object(node.type);
    facts.cast = node.op == tree_op::kCast;
    return facts;
}
