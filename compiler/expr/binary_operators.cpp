// The two-operand arithmetic builders: additive, multiplicative, shifts and bitwise. Mixed
// operands are converted by the generator; a builder decides legality and which operand's
// node carries the result.
#include "expr/operators.h"

#include <utility>

#include "codegen/calls.h"
#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "model/memory_spaces.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

// Builds the result node for two-operand arithmetic. Each builder checks its operator, has
// load_pair turn both operands into values, tests their type codes and passes the pair to
// binary_result with the generator's operation. Addition and subtraction send pointers another
// way, to pointer_difference or pointer_arithmetic. Refusals go through refuse_pair, with an error
// number or with 0 where this code adds no message; the place numbers here tell op_internal which
// test failed.
constexpr long kPlaceAdditiveOperands = 811;
constexpr long kPlaceAdditiveOperator = 812;
constexpr long kPlaceMultiplicativeOperands = 813;
constexpr long kPlaceMultiplicativeOperator = 814;
constexpr long kPlaceShiftOperands = 815;
constexpr long kPlaceShiftOperator = 816;
constexpr long kPlaceBitwiseOperands = 817;
constexpr long kPlaceBitwiseOperator = 818;

// An operand of + or -: arithmetic, or a pointer to something with a size.
bool additive_operand_ok(CompileRun& run, const OperandDesc& d)
{
    if (is_arith_code(d.typeCode))
        return true;
    // A pointer also has to be able to step, which depends on the size of what it points to.
    if (is_pointer_code(d.typeCode))
        return pointer_steps(run, d);
    op_error(run, msg::kAddSubtractType);
    return false;
}

// p - q: the pointed-to spaces and types are compared; the result is an int.
ExprNode* pointer_difference(CompileRun& run, ExprNode* left, ExprNode* right)
{
    const OperandDesc& l = *left->operand;
    const OperandDesc& r = *right->operand;
    // As in an assignment, the outcome is not used here: differing spaces do not stop the
    // subtraction.
    spaces_compatible(run, node_pointee_space(run, left), node_pointee_space(run, right), false);
    // Both the pointee's code and its size must agree, so pointers to two structures of different
    // size are suspicious. A void pointer on either side excuses a mismatch.
    bool same = l.pointeeType == r.pointeeType && l.pointeeSize == r.pointeeSize;
    bool void_involved = l.pointeeType == operand_type::kVoid || r.pointeeType == operand_type::kVoid;
    if (!same && !void_involved)
        op_warning(run, msg::kSuspiciousPointerConversion);
    OperandDesc result = gen_math_op(run, gen_op::kSub, &l, &r);
    // Both operand nodes have pointer types, so a fresh int node carries the result and the two
    // are freed.
    ExprNode* value = expr_int_value(run);
    replace_operand(run, *value, result, nullptr);
    // The result may have taken over an operand's name. Clearing it in that operand has to come
    // before the frees below, or expr_free would release a name the result still uses.
    if (result.name == l.name)
        left->operand->name = nullptr;
    else if (result.name == r.name)
        right->operand->name = nullptr;
    expr_free(run, left);
    expr_free(run, right);
    return value;
}

// p + i, i + p and p - i: the generator scales the integer; the pointer's node carries the sum.
ExprNode* pointer_arithmetic(CompileRun& run, GenOp op, ExprNode* pointer, ExprNode* integer)
{
    if (is_string_literal(pointer))   // the string's literal stays the unit's, unchanged
        pointer = string_as_pointer(run, pointer);
    // The operand is read only now, because the string step above may have put another node in
    // pointer.
    OperandDesc result = gen_math_op(run, op, pointer->operand, integer->operand);
    replace_operand(run, *pointer, result, integer);
    ExprNode* value = expr_to_value(run, pointer, integer);
    // Freed last: the two calls above still take the integer's node.
    expr_free(run, integer);
    return value;
}

}  // namespace

ExprNode* expr_additive(CompileRun& run, ExprNode* left, ExprNode* right, char op)
{
    if (op != '+' && op != '-') {
        op_internal(run, kPlaceAdditiveOperator);
        return refuse_pair(run, left, right, 0);
    }
    // An array of a call's result keeps the result's room while its address is stepped: the
    // sum still points into it. (Only an array reaches here with a room.)
    long room = std::exchange(left->resultRoom, 0) + std::exchange(right->resultRoom, 0);
    // The references below are taken after loading, so the type tests see the operands' values.
    if (!load_pair(run, left, right, kPlaceAdditiveOperands))
        return refuse_pair(run, left, right, 0);
    const OperandDesc& l = *left->operand;
    const OperandDesc& r = *right->operand;
    // The right operand is not tested once the left has failed. additive_operand_ok reports a
    // wrong type itself, so no number is passed on.
    if (!additive_operand_ok(run, l) || !additive_operand_ok(run, r))
        return refuse_pair(run, left, right, 0);
    GenOp gen = op == '+' ? gen_op::kAdd : gen_op::kSub;
    bool left_pointer = is_pointer_code(l.typeCode);
    bool right_pointer = is_pointer_code(r.typeCode);
    if (left_pointer && right_pointer) {
        // The sum of two addresses means nothing in C; only their difference goes on.
        if (op == '+')
            return refuse_pair(run, left, right, msg::kPointerAddition);
        ExprNode* difference = pointer_difference(run, left, right);
        // The difference is an int and no longer points into the call's result, so the room is
        // given back, but only after the subtraction has used the addresses.
        if (room != 0)
            gen_give_back_room(run, *difference->operand, room);
        return difference;
    }
    if (left_pointer || right_pointer) {
        const OperandDesc& other = left_pointer ? r : l;
        // Exactly one operand is a pointer here, and the other must be an integer: p + 1.5 is
        // refused.
        if (!is_integer_code(other.typeCode))
            return refuse_pair(run, left, right, msg::kPointerOperation);
        // p - i is allowed, i - p is not. This must come before the operands are swapped below,
        // which would turn i - p into p - i.
        if (right_pointer && op == '-')
            return refuse_pair(run, left, right, msg::kPointerSubtracted);
        // i + p is passed on as p + i, since pointer_arithmetic expects the pointer first.
        ExprNode* sum = left_pointer ? pointer_arithmetic(run, gen, left, right) : pointer_arithmetic(run, gen, right, left);
        // The sum still points into the result, so it carries the room on; it is 0 when neither
        // operand had one.
        sum->resultRoom = room;
        return sum;
    }
    return binary_result(run, gen, left, right, right_is_wider(l, r, true), false);
}

ExprNode* expr_multiplicative(CompileRun& run, ExprNode* left, ExprNode* right, char op)
{
    GenOp gen = op == '*' ? gen_op::kMul : op == '/' ? gen_op::kDiv : op == '%' ? gen_op::kMod : gen_op::kNone;
    if (gen == gen_op::kNone) {
        op_internal(run, kPlaceMultiplicativeOperator);
        return refuse_pair(run, left, right, 0);
    }
    if (!load_pair(run, left, right, kPlaceMultiplicativeOperands))
        return refuse_pair(run, left, right, 0);
    const OperandDesc& l = *left->operand;
    const OperandDesc& r = *right->operand;
    // Pointers are refused here, so the remainder test below only has to tell integers from
    // floating values: 5 % 2.0 fails there with its own message.
    if (!is_arith_code(l.typeCode) || !is_arith_code(r.typeCode))
        return refuse_pair(run, left, right, msg::kMulDivType);
    if (gen == gen_op::kMod && (!is_integer_code(l.typeCode) || !is_integer_code(r.typeCode)))
        return refuse_pair(run, left, right, msg::kRemainderNotInteger);
    // Elsewhere than where its value is needed while compiling it may never be evaluated.
    bool zero_divisor = gen != gen_op::kMul && is_immediate(right) && operand_const_value(run, r) == 0.0;
    // When fold_message_met returns false, the division is built like any other, zero divisor
    // included.
    if (zero_divisor && fold_message_met(run, fold_message::kZeroDivisor))
        return refuse_pair(run, left, right, 0);
    // Asked for only in a product, where the order of the operands does not change the value: 2 *
    // d with a double d qualifies, 2 / d does not.
    bool swap = gen == gen_op::kMul && is_immediate(left) && r.typeCode == operand_type::kDouble;
    return binary_result(run, gen, left, right, right_is_wider(l, r, false), swap);
}

ExprNode* expr_shift(CompileRun& run, ExprNode* left, ExprNode* right, int token)
{
    if (token != kShiftLeftToken && token != kShiftRightToken) {
        op_internal(run, kPlaceShiftOperator);
        return refuse_pair(run, left, right, 0);
    }
    if (!load_pair(run, left, right, kPlaceShiftOperands))
        return refuse_pair(run, left, right, 0);
    const OperandDesc& l = *left->operand;
    const OperandDesc& r = *right->operand;
    // Stricter than expr_bitwise: both operands must be integers, and a bit is not accepted.
    if (!is_integer_code(l.typeCode) || !is_integer_code(r.typeCode))
        return refuse_pair(run, left, right, msg::kShiftType);
    // The sign plays no part in this choice; signed and unsigned right shifts get the same
    // operation.
    GenOp gen = token == kShiftLeftToken ? gen_op::kShiftLeft : gen_op::kShiftRight;
    return binary_result(run, gen, left, right, right_is_wider(l, r, false), false);
}

ExprNode* expr_bitwise(CompileRun& run, ExprNode* left, ExprNode* right, char op)
{
    GenOp gen = op == '&' ? gen_op::kAnd : op == '^' ? gen_op::kXor : op == '|' ? gen_op::kOr : gen_op::kNone;
    if (gen == gen_op::kNone) {
        op_internal(run, kPlaceBitwiseOperator);
        return refuse_pair(run, left, right, 0);
    }
    if (!load_pair(run, left, right, kPlaceBitwiseOperands))
        return refuse_pair(run, left, right, 0);
    const OperandDesc& l = *left->operand;
    const OperandDesc& r = *right->operand;
    // Tested before the general check, which would let two bits through. A bit ^ an integer is
    // still built, the same rule assign_check keeps for ^=.
    if (gen == gen_op::kXor && l.typeCode == operand_type::kBit && r.typeCode == operand_type::kBit)
        return refuse_pair(run, left, right, msg::kBitXor);
    if (!is_bit_or_integer_code(l.typeCode) || !is_bit_or_integer_code(r.typeCode))
        return refuse_pair(run, left, right, msg::kBitwiseType);
    return binary_result(run, gen, left, right, right_is_wider(l, r, false), false);
}
