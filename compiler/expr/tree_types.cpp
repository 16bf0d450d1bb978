// The typing of leaves and operators. A function designator and an array keep their own types
// in the node: the operators that take their values convert them (value_type), so that sizeof
// and & see the function or the array itself.
#include "expr/tree_types.h"

#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/expressions.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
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

bool is_increment_or_decrement(int op)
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
const FunctionRec* callee_function(const TreeNode* callee)
{
    while (callee && (callee->op == tree_op::kAddress || callee->op == tree_op::kIndirection) && !callee->right)
        callee = callee->left;
    if (!callee || callee->op != tree_op::kLeaf || callee->left || callee->right || !callee->expr ||
        callee->expr->kind != expr_kind::kFunction)
        return nullptr;
    const auto* ref = static_cast<const FuncRef*>(callee->expr->payload);
    return ref ? ref->function : nullptr;
}

// An operand node as the arithmetic rules take it: a constant leaf with its value, also as the
// right operand of a comma, whose value the comma is, and under a unary plus, which leaves it.
ArithmeticOperand arithmetic_operand(const TreeNode& node)
{
    const TreeNode* value = &node;
    while ((value->op == tree_op::kComma && value->right) ||
           (value->op == tree_op::kPlus && value->left))
        value = value->op == tree_op::kComma ? value->right : value->left;
    bool constant_leaf = value->op == tree_op::kLeaf && !value->left && !value->right && is_immediate(value->expr);
    return {node.type, node.field, constant_leaf ? value->expr->operand : nullptr};
}

void type_arithmetic(CompileRun& run, TreeNode& node, bool integers_only)
{
    const TreeNode& l = *node.left;
    const TreeNode& r = *node.right;
    bool (*accepts)(const TypeAttr&) = integers_only ? is_integer_operand : is_arithmetic_operand;
    if (accepts(l.type) && accepts(r.type))
        node.type = usual_arithmetic_type(run, arithmetic_operand(l), arithmetic_operand(r), true);
}

void type_shift(CompileRun& run, TreeNode& node)
{
    const TreeNode& l = *node.left;
    if (is_integer_operand(l.type) && is_integer_operand(node.right->type))
        node.type = shifted_type(run, arithmetic_operand(l), arithmetic_operand(*node.right));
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
            node.type = pointer_difference_type(run, left, right);
    } else if (left_pointer && is_integer_operand(right)) {
        node.type = left;
    } else if (right_pointer && is_integer_operand(left) && node.op == tree_op::kAdd) {
        node.type = right;
    } else {
        type_arithmetic(run, node, false);
    }
}

// A structure value that no object holds, a call's result or the value of ?:, lies in its room
// on the stack, in DATA, which a near address reaches: its members lie there too.
void held_in_room(TypeAttr& type)
{
    if (!is_struct_or_union(type))
        return;
    type.memSpace = space::kData;
    type.distance = distance::kNear;
}

void type_conditional(CompileRun& run, TreeNode& node)
{
    TypeAttr first = operand_value(run, *node.left);
    TypeAttr second = operand_value(run, *node.right);
    if (is_void(first) || is_void(second)) {
        if (is_void(first) && is_void(second))   // one void operand alone leaves the node untyped
            node.type = first;
    } else if (is_arithmetic_operand(first) && is_arithmetic_operand(second))
        node.type = usual_arithmetic_type(run, {first, node.left->field}, {second, node.right->field}, false);
    else if (tree_conditional_takes_second_pointer(run, node))
        node.type = second;
    else if (is_pointer_type_attr(first) && is_pointer_type_attr(second))
        node.type = pointee_qualified(run, first, pointee_qualifiers(run, second));   // both arms' qualifiers
    else if (is_pointer_type_attr(first))
        node.type = first;
    else if (is_struct_or_union(first) && is_struct_or_union(second))
        node.type = first;
    held_in_room(node.type);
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
    // What a pointer to void leads to is no object: void is no object type.
    if (element_type(run, operand, node.type))
        node.lvalue = !is_function_type(node.type) && !is_void(node.type);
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
    const FunctionRec* named = callee_function(node.left);
    const TreeNode* callee = node.left;
    while (!named && callee->op == tree_op::kIndirection && typed(callee->left) && is_function_type(callee->type))
        callee = callee->left;
    if (!call_result_type(run, value_type(run, callee->type), named, node.type))
        node.type = TypeAttr{};
    held_in_room(node.type);
}

void type_cast(CompileRun& run, TreeNode& node)
{
    if (!node.castType)
        return;
    TypeAttr value = typed(node.left) ? value_type(run, node.left->type) : TypeAttr{};
    int reached = is_pointer_type_attr(value) ? pointee_space(run, value) : space::kNone;
    node.type = cast_result_type(run, *node.castType, reached);
}

// The operators whose operands must all be typed first.
void type_of_operands(CompileRun& run, TreeNode& node)
{
    int op = node.op;
    if (is_relation_or_logic(op)) {
        node.type = int_type(run);
    } else if (tree_op_is_assignment(op) || is_increment_or_decrement(op)) {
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
        // The value of a bit field stays that of a bit field: the promotions of what it takes
        // part in follow its width, as they do for the field itself.
        node.type = operand_value(run, *node.right);
        node.field = node.right->field;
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

// The result of a unary operator is no object (L-value required, 333).
bool is_unary_result(int op)
{
    return (op >= tree_op::kPreIncrement && op <= tree_op::kAddress) ||
           (op >= tree_op::kMinus && op <= tree_op::kPostDecrement);
}

// A name declared register, or a member selected from one with '.'.
bool declared_register(const TreeNode* node)
{
    while (node && node->op == tree_op::kMember)
        node = node->left;
    if (!node || node->op != tree_op::kLeaf || node->left || node->right || !node->expr ||
        node->expr->kind != expr_kind::kVariable)
        return false;
    const auto* ref = static_cast<const VarRef*>(node->expr->payload);
    return ref && ref->symbol && ref->symbol->storageClass == storage::kRegister;
}

bool needs_right_operand(int op)
{
    return !(op == tree_op::kNot || is_increment_or_decrement(op) || op == tree_op::kAddress ||
             op == tree_op::kIndirection || op == tree_op::kPlus || op == tree_op::kMinus || op == tree_op::kComplement ||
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

ArithmeticOperandTypes tree_arithmetic_operand_types(const TreeNode& node)
{
    ArithmeticOperandTypes types;
    if (node.left) {
        types.left = node.left->type;
        types.left_field = node.left->field;
    }
    if (node.right) {
        types.right = node.right->type;
        types.right_field = node.right->field;
    }
    return types;
}

void tree_type_with_values(CompileRun& run, TreeNode& node, const ArithmeticOperandTypes& operands,
                           const ExprNode* left, const ExprNode* right)
{
    if (run.codegen.ansi_promotion || !typed(&node) || !is_arithmetic_operand(operands.left) ||
        !is_arithmetic_operand(operands.right) || !is_arithmetic_operand(node.type) ||
        !(is_immediate(left) || is_immediate(right)))
        return;
    QuietReports quiet(run);
    ArithmeticOperand l{operands.left, operands.left_field, is_immediate(left) ? left->operand : nullptr};
    ArithmeticOperand r{operands.right, operands.right_field, is_immediate(right) ? right->operand : nullptr};
    bool shift = node.op == tree_op::kShiftLeft || node.op == tree_op::kShiftRight;
    node.type = shift ? shifted_type(run, l, r) : usual_arithmetic_type(run, l, r, true);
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

ObjectFacts tree_object_facts(CompileRun& run, const TreeNode& node)
{
    ObjectFacts facts;
    facts.lvalue = node.lvalue;
    // A structure with a const member is no object to store into as a whole either.
    facts.is_const = node.lvalue && (is_const_object(node.type) || has_const_member(run, node.type));
    facts.cast = node.op == tree_op::kCast;
    return facts;
}

bool tree_selects_bit_field(const TreeNode& node)
{
    return node.field && (node.op == tree_op::kMember || node.op == tree_op::kPointerMember);
}

OperandRefusal tree_address_refusal(const TreeNode& operand)
{
    int op = operand.op;
    if (tree_op_gives_value_only(op))
        return {msg::kMemoryLocationRequired};
    if (is_unary_result(op))
        return {msg::kLvalueRequired};
    if (op == tree_op::kCall || op == tree_op::kCast || !typed(&operand))
        return {};
    if (tree_selects_bit_field(operand))
        return {msg::kAddressOf, "bit field"};
    if (declared_register(&operand))
        return {msg::kMemoryLocationRequired};
    if (op == tree_op::kIndirection && is_void(operand.type))
        return {msg::kMemoryLocationRequired, nullptr, true};
    if (!operand.lvalue && !is_function_type(operand.type))
        return {msg::kMemoryLocationRequired};
    return {};
}

OperandRefusal tree_incomplete_value_refusal(CompileRun& run, const TreeNode& value)
{
    if (typed(&value) && is_incomplete_struct_or_union(run, value.type))
        return {msg::kStructureOperation};
    return {};
}

OperandRefusal tree_array_value_refusal(const TreeNode& operand)
{
    const TreeNode* parent = operand.parent;
    bool cast_to_void = parent && parent->op == tree_op::kCast && parent->castType && is_void(*parent->castType);
    if (typed(&operand) && !operand.lvalue && is_array_type_attr(operand.type) && !cast_to_void)
        return {msg::kMemoryLocationRequired, nullptr, true};
    return {};
}

OperandRefusal tree_value_refusal(CompileRun& run, const TreeNode& operand)
{
    // The object a member is selected from is not read as a whole, and a callee is the call's
    // to tell (314).
    const TreeNode* parent = operand.parent;
    bool left = operand.side == tree_side::kLeft;
    if (parent && left && (parent->op == tree_op::kMember || parent->op == tree_op::kCall))
        return {};
    OperandRefusal refused = tree_incomplete_value_refusal(run, operand);
    return refused.number ? refused : tree_array_value_refusal(operand);
}
