// The operand checks of comparisons, logical operators and the conditional operator, whose
// code the tree walk makes as jumps.
#include "expr/operators.h"

#include <cstring>

#include "expr/operator_messages.h"
#include "expr/object_types.h"
#include "expr/operator_support.h"
#include "expr/pointer_conversions.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

constexpr int kFirstRelation = 18;
constexpr int kLastRelation = 23;
constexpr int kEqualityLast = 19;
constexpr long kPlaceRelationOperator = 821;
constexpr long kPlaceRelationOperands = 822;

bool is_struct_pointee(const OperandDesc& d)
{
    return d.pointeeType == operand_type::kStruct;
}

// Whether the two nodes are, or point to, structures of one tag.
bool same_tag(const ExprNode* a, const ExprNode* b)
{
    const TypeAttr* ta = node_type(a);
    const TypeAttr* tb = node_type(b);
    if (!ta || !tb)
        return ta == tb;
    return same_tagged_type(*ta, *tb);
}

// Two pointers compared or joined: their spaces, then their descriptions. `tag_warning` is
// given for structures of different tags, `other_warning` (when not 0) for other differences
// unless a void pointer is involved.
void compare_pointers(CompileRun& run, const ExprNode* a, const ExprNode* b, int tag_warning, int other_warning)
{
    const OperandDesc& l = *a->operand;
    const OperandDesc& r = *b->operand;
    spaces_compatible(run, node_pointee_space(run, a), node_pointee_space(run, b), false);
    bool equal = l.typeCode == r.typeCode && l.size == r.size && l.pointeeType == r.pointeeType &&
                 l.pointeeSize == r.pointeeSize;
    if (equal) {
        if (is_struct_pointee(l) && !same_tag(a, b))
            op_warning(run, tag_warning);
        return;
    }
    bool void_involved = l.pointeeType == operand_type::kVoid || r.pointeeType == operand_type::kVoid;
    if (other_warning && l.pointeeType != r.pointeeType && !void_involved)
        op_warning(run, other_warning);
}

// What a pointer operand leads to, typedef names looked through; false for an operand whose
// type is unknown.
bool pointee_type_of(CompileRun& run, const ExprNode& operand, TypeAttr& pointee)
{
    QuietReports quiet(run);   // the rules of spaces the typing asks report where code is made
    // A function's name stands for its address: what it leads to is the function.
    if (const FunctionRec* f = designated_function(operand)) {
        pointee = function_designator_type(run, const_cast<FunctionRec&>(*f));
        return true;
    }
    const TypeAttr* type = node_type(&operand);
    if (!type)
        return false;
    pointee = pointed_to_type(value_type(run, *type));
    return true;
}

bool is_unsized_array(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    return is_array_type_attr(t) && t.derivation->arg == 0;
}

// Whether a comparison of two pointers breaks the rules of C where compare_pointers finds
// nothing to say: an order needs two objects both complete or both not, of one type (no
// function, no void beside another type, no array of unknown size beside a sized one); an
// equality takes a function pointer with a void pointer only as the null pointer constant.
bool pointer_relation_breaks_rules(CompileRun& run, int tree_op, const ExprNode& left, const ExprNode& right)
{
    TypeAttr a;
    TypeAttr b;
    if (!pointee_type_of(run, left, a) || !pointee_type_of(run, right, b))
        return false;
    bool function_a = is_function_type(a);
    bool function_b = is_function_type(b);
    bool void_a = is_void_object(a);
    bool void_b = is_void_object(b);
    if (tree_op <= kEqualityLast) {
        const ExprNode& void_side = void_a ? left : right;
        bool null_pointer = is_zero_constant(run, void_side);
        return ((function_a && void_b) || (void_a && function_b)) && !null_pointer;
    }
    if ((function_a && function_b) || void_a != void_b)
        return true;
    return is_array_type_attr(a) && is_array_type_attr(b) && is_unsized_array(a) != is_unsized_array(b);
}

// The code a logical operand is judged by. An element or member not yet loaded holds its
// address: a structure there is a structure here. Every other element is accepted through its
// address's code as its loaded value would be (an array element decays to its address).
OperandType value_code(const ExprNode* node)
{
    if (node && node->pendingLoad && node->operand && node->operand->pointeeType == operand_type::kStruct)
        return operand_type::kStruct;
    return node_code(node);
}

// A pointer is compared with an integer only for equality with the null pointer constant 0;
// any other comparison with an integer is taken, warned about as its assignment is (359).
int pointer_with_integer(CompileRun& run, int tree_op, const ExprNode& integer)
{
    bool null_constant = is_zero_constant(run, integer);
    if (!null_constant || tree_op > kEqualityLast)
        op_warning(run, msg::kNonportablePointer);
    return 1;
}

}  // namespace

int expr_relation_check(CompileRun& run, int tree_op, const ExprNode* left, const ExprNode* right)
{
    if (tree_op < kFirstRelation || tree_op > kLastRelation) {
        op_internal(run, kPlaceRelationOperator);
        return 0;
    }
    if (!left || !right || !left->operand || !right->operand) {
        op_internal(run, kPlaceRelationOperands);
        return 0;
    }
    OperandType l = left->operand->typeCode;
    OperandType r = right->operand->typeCode;
    if (tree_op > kEqualityLast && r == operand_type::kBit && !is_immediate(right)) {
        op_error(run, msg::kRelationType);
        return 0;
    }
    bool right_number = is_bit_or_integer_code(r) || is_floating_code(r);
    if (is_pointer_code(l) != is_pointer_code(r) && (is_integer_code(l) || is_integer_code(r)))
        return pointer_with_integer(run, tree_op, is_pointer_code(l) ? *right : *left);
    if (is_bit_or_integer_code(l) && right_number)
        return 1;
    if (is_floating_code(l) && right_number)
        return 1;
    if ((is_floating_code(l) && is_pointer_code(r)) || (is_pointer_code(l) && is_floating_code(r))) {
        op_error(run, msg::kFloatingPointUse);
        return 0;
    }
    if (is_pointer_code(l) && is_pointer_code(r)) {
        compare_pointers(run, left, right, msg::kIncompatiblePointerComparison, msg::kSuspiciousPointerComparison);
        if (pointer_relation_breaks_rules(run, tree_op, *left, *right))
            op_warning(run, msg::kSuspiciousPointerComparison);
        return 1;
    }
    op_error(run, msg::kRelationType);
    return 0;
}

int expr_logical_check(CompileRun& run, const ExprNode* node)
{
    OperandType t = value_code(node);
    if (t == operand_type::kBit || is_arith_code(t) || is_pointer_code(t))
        return 1;
    op_error(run, t == operand_type::kStruct ? msg::kStructureOperation : msg::kLogicType);
    return 0;
}

int expr_conditional_check(CompileRun& run, const ExprNode* first, const ExprNode* second)
{
    namespace ot = operand_type;
    OperandType a = node_code(first);
    OperandType b = node_code(second);
    bool accepted = false;
    if (a == ot::kVoid)
        accepted = b == ot::kVoid;   // both operands void, or neither
    else if (is_integer_code(a))
        accepted = is_arith_code(b) || is_pointer_code(b);
    else if (a == ot::kFloat)
        accepted = is_arith_code(b);   // a double arm too: both meet in double
    else if (a == ot::kDouble)
        accepted = is_arith_code(b);
    else if (a == ot::kStruct)
        accepted = b == ot::kStruct && same_tag(first, second);
    else if (is_pointer_code(a))
        accepted = is_integer_code(b) || is_pointer_code(b);
    if (!accepted) {
        bool pointer_with_other = (is_pointer_code(a) && !is_integer_code(b) && !is_pointer_code(b)) ||
                                  (is_pointer_code(b) && !is_integer_code(a) && !is_pointer_code(a));
        op_error(run, pointer_with_other ? msg::kPointerOperation : msg::kConditionalType);
        return 0;
    }
    if (a == ot::kVoid)
        return 1;
    if (is_pointer_code(a) && is_pointer_code(b))
        compare_pointers(run, first, second, msg::kSuspiciousPointerConversion, 0);
    // A pointer meets an integer only as the null pointer constant, as in its assignment.
    const ExprNode* integer = is_pointer_code(a) && is_integer_code(b)   ? second
                            : is_integer_code(a) && is_pointer_code(b) ? first
                                                                       : nullptr;
    if (integer && !is_zero_constant(run, *integer))
        op_warning(run, msg::kNonportablePointer);
    const OperandDesc& l = *first->operand;
    const OperandDesc& r = *second->operand;
    bool void_near_pointer = a == ot::kNearPointer && l.pointeeType == ot::kVoid &&
                             (is_floating_code(b) || is_pointer_code(b));
    if (void_near_pointer)
        return 1;
    return right_is_wider(l, r, true) ? 2 : 1;
}
