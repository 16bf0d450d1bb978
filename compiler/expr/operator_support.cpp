// The shared steps of the operator builders.
#include "expr/operator_support.h"

#include <utility>

#include "codegen/assignments.h"
#include "codegen/calls.h"
#include "codegen/held_operands.h"
#include "codegen/operand_builders.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "expr/expression_messages.h"
#include "expr/tree_node.h"
#include "expr/expressions.h"
#include "expr/fold_messages.h"
#include "expr/made_types.h"
#include "expr/object_types.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceLoadWithoutOperand = 801;

bool signed_unsigned_pair(OperandType l, OperandType r)
{
    namespace ot = operand_type;
    return (l == ot::kSignedChar && r == ot::kUnsignedChar) || (l == ot::kInt && r == ot::kUnsignedInt) ||
           (l == ot::kSignedField && r == ot::kUnsignedField) || (l == ot::kLong && r == ot::kUnsignedLong);
}

}  // namespace

void op_error(CompileRun& run, int number, const MessageArgs& args)
{
    report_diagnostic(run, number, DiagnosticKind::kError, args);
}

void op_warning(CompileRun& run, int number, const MessageArgs& args)
{
    report_diagnostic(run, number, DiagnosticKind::kWarning, args);
}

void op_internal(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kExpressionInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
}

bool pointer_steps(CompileRun& run, const OperandDesc& pointer)
{
    if (pointer.pointeeSize != 0)
        return true;
    op_error(run, msg::kZeroTypeSize, MessageArgs("pointed"));
    return false;
}

const TypeAttr* node_type(const ExprNode* node)
{
    if (!node)
        return nullptr;
    return node->castType ? node->castType : node->type;
}

namespace {

// A member or element of a call's structure result leaves the room it lies in: a structure
// becomes a call's result of its own, in place of the room; any other value is read (an
// array's address taken) and the room given back.
bool take_result_part(CompileRun& run, ExprNode& node)
{
    long room = std::exchange(node.resultRoom, 0);
    if (!expr_load(run, &node))
        return false;
    const OperandDesc& value = *node.operand;
    if (value.typeCode == operand_type::kStruct && value.addrKind == addr_kind::kRegister)
        replace_operand(run, node, gen_result_part(run, value, room), nullptr);
    else
        gen_give_back_room(run, value, room);
    return true;
}

}  // namespace

bool expr_load(CompileRun& run, ExprNode* node)
{
    if (!node || !node->operand) {
        op_internal(run, kPlaceLoadWithoutOperand);
        return false;
    }
    if (node->resultRoom != 0)
        return take_result_part(run, *node);
    if (!node->pendingLoad || node->operand->size <= 0)
        return true;
    expr_resolve_type(run, node, true);
    OperandDesc address = *node->operand;
    node->pendingLoad = 0;
    if (const TypeAttr* type = node_type(node))
        operand_refresh_from(run, *node->operand, *type, true, nullptr);
    address = *node->operand;
    if (address.size < 1 || address.pointeeSize < 1)
        return true;
    OperandDesc value = gen_fetch_value(run, &address);
    replace_operand(run, *node, value, nullptr);
    // A fetched pointer (an element or member of pointer type) points where its own type
    // says, so that it can be followed.
    const TypeAttr* type = node_type(node);
    if (type && is_pointer_code(node->operand->typeCode))
        operand_value_from(run, *node->operand, *type);
    return true;
}

namespace {

bool is_pending_double(const ExprNode& node)
{
    return node.pendingLoad && node.operand && node.operand->pointeeType == operand_type::kDouble;
}

// The other operand's address leaves R0-R3 before a double is fetched there: for a free
// register, or, when none is, for the stack top; true when it was pushed.
bool clear_double_registers(CompileRun& run, OperandDesc& other)
{
    if (move_out_of_registers(run, other, reg::kR0R3) || other.addrKind != addr_kind::kRegister ||
        !reg_overlaps(other.reg, reg::kR0R3))
        return false;
    push_register_value(run, other);
    return true;
}

// The value of `other` may be kept while `pending` is fetched unless the address to fetch
// through is on the stack top, where the kept value, pushed, would cover it. A double's
// address comes off the stack first, so that the other value can make room in R0-R3; so does
// any other address that finds a register free, so that the other value can make room for
// the one fetched. With none free, the other value is pushed and the address read from under
// it.
OperandDesc* keepable_beside(CompileRun& run, ExprNode& pending, ExprNode& other)
{
    if (!pending.pendingLoad || !pending.operand || other.pendingLoad)
        return other.pendingLoad ? nullptr : other.operand;
    OperandDesc& address = *pending.operand;
    if (address.addrKind == addr_kind::kStackTop &&
        (is_pending_double(pending) || reg_any_free(run, address.size)))
        address = pop_stack_top(run, address);
    else if (address.addrKind == addr_kind::kStackTop && other.operand)
        lift_from_under_pushed(run, address, *other.operand);
    return address.addrKind == addr_kind::kStackTop ? nullptr : other.operand;
}

bool on_stack_top(const OperandDesc* d) { return d && d->addrKind == addr_kind::kStackTop; }

// Whether R0-R3 are free and, taken, leave a register of `width` bytes free.
bool room_beside_quad(CompileRun& run, int width)
{
    if (!reg_is_free(run, reg::kR0R3))
        return false;
    uint32_t mask = run.codegen.reg_mask;
    reg_set_state(run, reg::kR0R3, RegisterState::kTaken);
    bool room = reg_any_free(run, width);
    run.codegen.reg_mask = mask;
    return room;
}

// `above`, a value on the stack top, covers `buried`, an address pushed before it: the value
// comes off, the address after it into a register, and a double goes back to the stack top
// (R0-R3, where it came off, is where the other operand, a double too, is fetched).
void uncover(CompileRun& run, OperandDesc& buried, OperandDesc& above)
{
    bool is_double = above.typeCode == operand_type::kDouble;
    // A double stays where it is when R0-R3 are not free for it or, taken by it, would leave no
    // register for the address: the address is read from under it instead.
    if (is_double && !room_beside_quad(run, buried.size) && lift_from_under(run, buried, above))
        return;
    above = pop_stack_top_into(run, above, is_double ? reg::kR0R3 : reg::kNone);
    buried = pop_stack_top(run, buried);
    if (is_double && above.addrKind == addr_kind::kRegister)
        push_register_value(run, above);
}

}  // namespace

bool load_operands(CompileRun& run, ExprNode* left, ExprNode* right)
{
    // The left address, kept while the right operand was made, went to the stack top before
    // the right value did.
    if (left->pendingLoad && on_stack_top(left->operand) && !right->pendingLoad && on_stack_top(right->operand))
        uncover(run, *left->operand, *right->operand);
    bool right_pushed = is_pending_double(*left) && right->operand && right->pendingLoad &&
                        clear_double_registers(run, *right->operand);
    {
        // An address still to be followed is never kept: a value kept after it would lie
        // above it on the stack when it is followed. A pushed one comes back at once, from
        // under the left value when that was left on the stack top.
        HeldOperand keep_right(run, keepable_beside(run, *left, *right));
        bool right_double_on_top = left->pendingLoad && on_stack_top(right->operand) &&
                                   right->operand->typeCode == operand_type::kDouble;
        if (!expr_load(run, left))
            return false;
        // A left double fetched onto the stack top (R0-R3 held by kept values) lies above a
        // right one there: they change places, so that the right one is on top.
        if (right_double_on_top && on_stack_top(left->operand) && left->operand->typeCode == operand_type::kDouble)
            exchange_stacked_doubles(run);
        if (right_pushed && on_stack_top(left->operand))
            uncover(run, *right->operand, *left->operand);
        else if (right_pushed)
            *right->operand = pop_stack_top(run, *right->operand);
    }
    HeldOperand keep_left(run, keepable_beside(run, *right, *left));
    return expr_load(run, right);
}

bool load_pair(CompileRun& run, ExprNode* left, ExprNode* right, long place)
{
    if (!left || !right || !left->operand || !right->operand) {
        op_internal(run, place);
        return false;
    }
    return load_operands(run, left, right);
}

ExprNode* refuse_pair(CompileRun& run, ExprNode* left, ExprNode* right, int number, const MessageArgs& args)
{
    if (number)
        op_error(run, number, args);
    expr_free(run, left);
    expr_free(run, right);
    return nullptr;
}

bool right_is_wider(const OperandDesc& left, const OperandDesc& right, bool additive)
{
    bool left_floating = is_floating_code(left.typeCode);
    bool right_floating = is_floating_code(right.typeCode);
    if (left_floating != right_floating)
        return right_floating;
    if (additive) {
        bool left_pointer = is_pointer_code(left.typeCode);
        bool right_pointer = is_pointer_code(right.typeCode);
        if (left_pointer != right_pointer)
            return right_pointer;
    }
    if (left.size != right.size)
        return right.size > left.size;
    return signed_unsigned_pair(left.typeCode, right.typeCode);
}

void replace_operand(CompileRun& run, ExprNode& node, const OperandDesc& result, ExprNode* other)
{
    OperandDesc* d = node.operand;
    if (other && other->operand && other->operand->name && other->operand->name == result.name)
        other->operand->name = nullptr;
    if (d->name && d->name != result.name)
        tracked_free(run, d->name);
    *d = result;
}

bool value_needed_while_compiling(const CompileRun& run)
{
    const ExprState& state = run.parse.expressions;
    return state.constant_expression > 0 && state.unevaluated == 0;
}

OperandDesc operator_math(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right)
{
    run.codegen.fold_out_of_range = false;
    OperandDesc result = gen_math_op(run, op, left, right);
    // An operand that is not evaluated (that of sizeof, an arm a constant condition does not
    // choose) has no value to lack.
    if (std::exchange(run.codegen.fold_out_of_range, false))
        fold_message_met(run, fold_message::kWithoutValue);
    return result;
}

ExprNode* binary_result(CompileRun& run, GenOp op, ExprNode* left, ExprNode* right, bool right_wider, bool swap)
{
    const OperandDesc* first = swap ? right->operand : left->operand;
    const OperandDesc* second = swap ? left->operand : right->operand;
    OperandDesc result = operator_math(run, op, first, second);
    ExprNode* wider = right_wider ? right : left;
    ExprNode* other = right_wider ? left : right;
    replace_operand(run, *wider, result, other);
    ExprNode* value = expr_to_value(run, wider, other);
    expr_free(run, other);
    return value;
}

int node_pointee_space(CompileRun& run, const ExprNode* node)
{
    const TypeAttr* named = node_type(node);
    if (!named)
        return space::kNone;
    // A typedef name of a pointer has its class behind the name.
    TypeAttr type = type_attr_resolve(*named);
    int cls = type_class_of(run, type);
    if (cls != type_class::kPointer && cls != type_class::kArray)
        return space::kNone;
    return pointee_space(run, type);
}

bool is_string_literal(const ExprNode* node)
{
    const LiteralValue* lit = node_literal(*node);
    return lit && lit->kind == literal_kind::kString;
}

namespace {

// The string constant's node as a value: its address, a pointer to `pointee` (a derivation, or
// null for a char) in the space the string is placed in.
ExprNode* string_pointer(CompileRun& run, ExprNode* node, DerivNode* pointee)
{
    ExprNode* value = expr_to_value(run, node, nullptr);
    TypeAttr& t = *value->type;
    const OperandDesc& d = *value->operand;
    DerivNode* pointer = made_derivation(run, nullptr, pointee);
    pointer->kind = deriv_kind::kPointer;
    pointer->memSpace = default_data_space(run);
    pointer->distance = d.typeCode == operand_type::kFarPointer ? distance::kFar : distance::kNear;
    t.derivation = pointer;
    t.memSpace = operand_space_to_space(d.space);
    t.typeClass = type_class::kPointer;
    t.size = type_size(run, t);
    return value;
}

}  // namespace

// A string constant has no type of its own: as the base of a subscript it is the address of
// its first character, a pointer to char in the space the string is placed in.
ExprNode* string_as_pointer(CompileRun& run, ExprNode* node)
{
    return string_pointer(run, node, nullptr);
}

ExprNode* string_address(CompileRun& run, ExprNode* node)
{
    DerivNode* array = string_constant_type(run, *node).derivation;
    ExprNode* value = string_pointer(run, node, array);
    operand_pointee_from(run, *value->operand, *value->type);
    return value;
}

GenOp relation_gen_op(int relation)
{
    switch (relation) {
    case tree_op::kEqual: return gen_op::kEqual;
    case tree_op::kEqual + 1: return gen_op::kNotEqual;
    case tree_op::kEqual + 2: return gen_op::kLess;
    case tree_op::kEqual + 3: return gen_op::kGreater;
    case tree_op::kEqual + 4: return gen_op::kLessEqual;
    default: return gen_op::kGreaterEqual;
    }
}
