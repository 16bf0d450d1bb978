// The unary operators: increments, address, indirection, signs, complement, not and sizeof.
#include "expr/operators.h"

#include <string>

#include "codegen/assignments.h"
#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "expr/derivation_steps.h"
#include "expr/expressions.h"
#include "expr/made_types.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;
constexpr long kPlaceUnaryOperator = 831;
constexpr long kPlaceUnaryOperand = 832;

ExprNode* refuse(CompileRun& run, ExprNode* node, int number, const MessageArgs& args = {})
{
    if (number)
        op_error(run, number, args);
    expr_free(run, node);
    return nullptr;
}

// The descriptor of the object a pending node addresses, for the generators that go through
// the pointer. An object that is itself a pointer steps by what it points to, which its own
// type tells.
OperandDesc pointee_info(CompileRun& run, const ExprNode& node)
{
    const OperandDesc& pointer = *node.operand;
    OperandDesc info = pointer;
    info.typeCode = pointer.pointeeType;
    info.size = pointer.pointeeSize;
    info.name = nullptr;
    const TypeAttr* type = node_type(&node);
    if (type && is_pointer_code(info.typeCode) && type_attr_class(*type) == type_class::kPointer) {
        info.pointeeType = pointee_type_code(run, *type);
        info.pointeeSize = static_cast<int32_t>(pointee_size(run, *type));
        info.space = space_to_operand_space(run, pointee_space(run, *type));
    }
    return info;
}

bool is_increment(int op)
{
    return op == unary_op::kPreIncrement || op == unary_op::kPostIncrement;
}

// ++x and --x, and x++ and x-- whose old value is not needed.
ExprNode* prefix_incdec(CompileRun& run, int mode, ExprNode* node, int op)
{
    OperandDesc& d = *node->operand;
    OperandDesc result;
    if (node->pendingLoad) {
        OperandDesc pointer = d;
        OperandDesc object = pointee_info(run, *node);
        result = is_increment(op) ? gen_increment_indirect(run, pointer, object)
                                  : gen_decrement_indirect(run, pointer, object);
        node->pendingLoad = 0;
    } else {
        result = is_increment(op) ? gen_increment(run, d) : gen_decrement(run, d);
        if (mode != kDiscardMode)
            result = gen_load_reg(run, &result);
    }
    replace_operand(run, *node, result, nullptr);
    return expr_to_value(run, node, nullptr);
}

// (*p)++ and (*p)-- whose value is used: the object is stepped through the pointer at once,
// as the pointer's register cannot wait for the end of the expression, and the node takes
// the value from before the step.
ExprNode* postfix_indirect(CompileRun& run, ExprNode* node, int prefix_op)
{
    OperandDesc pointer = *node->operand;
    OperandDesc object = pointee_info(run, *node);
    OperandDesc result = is_increment(prefix_op) ? gen_increment_indirect(run, pointer, object, true)
                                                 : gen_decrement_indirect(run, pointer, object, true);
    node->pendingLoad = 0;
    replace_operand(run, *node, result, nullptr);
    return expr_to_value(run, node, nullptr);
}

// x++ and x-- whose value is used, written out where they stand: the value from before the
// step is taken into a register and the object is stepped. The node becomes that value.
ExprNode* postfix_incdec(CompileRun& run, int mode, ExprNode* node, int op)
{
    int prefix_op = op == unary_op::kPostIncrement ? unary_op::kPreIncrement : unary_op::kPreDecrement;
    if (mode == kDiscardMode)
        return prefix_incdec(run, mode, node, prefix_op);
    if (node->pendingLoad)
        return postfix_indirect(run, node, prefix_op);
    const OperandDesc object = *node->operand;
    OperandDesc before = is_increment(op) ? gen_increment_old(run, object) : gen_decrement_old(run, object);
    replace_operand(run, *node, before, nullptr);
    return expr_to_value(run, node, nullptr);
}


// A member or element selected from an object is a value node that still names its place:
// in memory or in the frame, or addressed through a pointer.
bool is_selected_object(const ExprNode* node)
{
    if (node->kind != expr_kind::kValue || !node->operand)
        return false;
    if (node->pendingLoad)
        return true;
    switch (node->operand->addrKind) {
    case addr_kind::kBitVariable: case addr_kind::kBitData: case addr_kind::kSfr: case addr_kind::kData:
    case addr_kind::kDirectData: case addr_kind::kXdata: case addr_kind::kCode: case addr_kind::kLocal:
    case addr_kind::kParameter:
        return true;
    default:
        return false;
    }
}

bool is_sfr_variable(const ExprNode* node)
{
    return node->kind == expr_kind::kVariable && node->type && node->type->memSpace == space::kSfr &&
           node->type->typeClass == type_class::kBasic;
}

bool is_bitfield_member(const ExprNode* node)
{
    if (node->kind != expr_kind::kVariable)
        return false;
    const auto* ref = static_cast<const VarRef*>(node->payload);
    return ref && ref->members && ref->members->member && ref->members->member->isBitField;
}

// An array selected as an element or a member: its operand is the array's address already.
bool is_selected_array(const ExprNode* node)
{
    const TypeAttr* type = node_type(node);
    return node->kind == expr_kind::kValue && !node->castType && type &&
           type_attr_class(*type) == type_class::kArray;
}

// An object has an address when it has a size, and also while its structure or union type is
// still incomplete: only its value and its size need the completed type.
bool has_address(const ExprNode* node)
{
    const TypeAttr* type = node_type(node);
    return node->operand->size > 0 || (type && is_struct_or_union(*type));
}

// &x: the node becomes a pointer value to the object, of the type the address of an object of
// its type has (address_type).
ExprNode* address_of_variable(CompileRun& run, ExprNode* node)
{
    if (node->operand->addrKind == addr_kind::kBitVariable)
        return refuse(run, node, msg::kAddressOperator);
    bool was_pending = node->pendingLoad != 0 || is_selected_array(node);
    node->pendingLoad = 0;
    ExprNode* value = expr_to_value(run, node, nullptr);
    if (!value || !value->type)
        return refuse(run, value, 0);
    TypeAttr& t = *value->type;
    t = address_type(run, t);
    OperandDesc pointer{};
    operand_type_from(run, pointer, t);
    OperandDesc address = was_pending ? *value->operand : gen_address_op_as(run, value->operand, pointer.typeCode);
    replace_operand(run, *value, address, nullptr);
    OperandDesc& d = *value->operand;
    d.typeCode = pointer.typeCode;
    d.size = pointer.size;
    d.pointeeType = pointer.pointeeType;
    d.pointeeSize = pointer.pointeeSize;
    return value;
}

ExprNode* address_of(CompileRun& run, ExprNode* node)
{
    if (is_sfr_variable(node))
        return refuse(run, node, msg::kAddressOf, MessageArgs("SFR variable"));
    if (is_bitfield_member(node))
        return refuse(run, node, msg::kAddressOf, MessageArgs("bit field"));
    if (node->kind == expr_kind::kFunction) {
        const auto* ref = static_cast<const FuncRef*>(node->payload);
        if (ref && ref->flags == 1)
            return refuse(run, node, msg::kCodeLocationRequired);
        return node;
    }
    if (is_string_literal(node))
        return string_address(run, node);
    if (node->operand->addrKind == addr_kind::kAddressOfName && node->kind == expr_kind::kConstant)
        return node;
    // A selected array's register holds its address, not the array.
    bool array = is_selected_array(node);
    bool object = node->kind == expr_kind::kVariable || is_selected_object(node) || array;
    bool addressable = (object && !node->castType && has_address(node)) || node->pendingLoad;
    bool register_variable = !node->pendingLoad && !array && node->operand->addrKind == addr_kind::kRegister;
    if (!addressable || register_variable)
        return refuse(run, node, msg::kMemoryLocationRequired);
    return address_of_variable(run, node);
}

// Whether `type` (with the operand `d`) points to void.
bool points_to_void_object(const TypeAttr& type, const OperandDesc& d)
{
    return type.derivation && type.derivation->kind == deriv_kind::kPointer && is_pointer_code(d.typeCode) &&
           is_void_type(pointed_to_type(type));
}

// *p of a pointer to void is a void expression: nothing is read through the pointer. Like the
// call of a void function it stands where a value is discarded, and wherever its value is
// used that use is refused.
ExprNode* void_pointee(CompileRun& run, ExprNode* node)
{
    ExprNode* value = expr_to_value(run, node, nullptr);
    expr_step_into(run, *value);
    OperandDesc nothing{};
    operand_of_type(nothing, ot::kVoid);
    replace_operand(run, *value, cast_to(run, *value->operand, nothing), nullptr);
    return value;
}

// *p: the type loses its first derivation and the value is fetched through the pointer. A
// string literal is an array that stands for the address of its first character.
ExprNode* indirection(CompileRun& run, ExprNode* node)
{
    if (is_string_literal(node))
        node = string_as_pointer(run, node);
    if (!expr_load(run, node))
        return refuse(run, node, 0);
    // *f is the function f, and so is *&f.
    if (node->kind == expr_kind::kFunction)
        return node;
    // A value cast to a typedef name has its pointer behind the name.
    const TypeAttr* named = node_type(node);
    const TypeAttr type = named ? type_attr_resolve(*named) : TypeAttr{};
    const OperandDesc& d = *node->operand;
    // An array of unknown size pointed to has no size, but it stands for its address.
    bool reaches = d.pointeeSize > 0 || d.pointeeType == ot::kFunction || points_to_array(type);
    bool through_pointer = type.derivation && type.derivation->kind != deriv_kind::kFunction &&
                           is_pointer_code(d.typeCode) && reaches;
    if (!through_pointer && points_to_void_object(type, d))
        return void_pointee(run, node);
    if (!through_pointer)
        return refuse(run, node, msg::kIllegalIndirection);
    if (points_to_function(type))
        return node;   // the function, which stands for the same pointer, of the same width
    ExprNode* value = expr_to_value(run, node, nullptr);
    expr_step_into(run, *value);
    const TypeAttr& t = *value->type;
    if (t.typeClass == type_class::kArray || d.pointeeType == ot::kFunction) {
        operand_type_from(run, *value->operand, t);
        return value;
    }
    OperandDesc pointer = *value->operand;
    OperandDesc fetched = gen_fetch_value(run, &pointer);
    replace_operand(run, *value, fetched, nullptr);
    // A fetched pointer reaches the space its own type points into.
    if (is_pointer_code(value->operand->typeCode))
        operand_value_from(run, *value->operand, t);
    return value;
}

// A one-operand generator operation on the node's value; constants fold into their literal.
ExprNode* unary_math(CompileRun& run, ExprNode* node, GenOp gen)
{
    bool constant = node->kind == expr_kind::kConstant;
    OperandDesc result = operator_math(run, gen, node->operand, nullptr);
    replace_operand(run, *node, result, nullptr);
    return expr_to_value(run, node, constant ? node : nullptr);
}

ExprNode* sign(CompileRun& run, ExprNode* node, int op)
{
    if (is_string_literal(node) || !expr_load(run, node) || !is_arith_code(node_code(node)))
        return refuse(run, node, msg::kIllegalSign);
    if (op == unary_op::kPlus)
        return node;
    return unary_math(run, node, gen_op::kNeg);
}

ExprNode* complement(CompileRun& run, ExprNode* node)
{
    if (!expr_load(run, node))
        return refuse(run, node, 0);
    OperandType t = node_code(node);
    if (node->kind == expr_kind::kConstant) {
        if (is_string_literal(node) || t < ot::kSignedField || t > ot::kUnsignedLong)
            return refuse(run, node, msg::kComplementConstant);
    } else if (node->kind == expr_kind::kFunction) {
        return refuse(run, node, msg::kComplementFunction);
    } else if (is_pointer_code(t)) {
        return refuse(run, node, msg::kComplementPointer);
    } else if (t < ot::kBit || t > ot::kUnsignedLong) {
        return refuse(run, node, msg::kComplementType);
    }
    return unary_math(run, node, gen_op::kCpl);
}

ExprNode* logical_not(CompileRun& run, ExprNode* node)
{
    if (node->kind == expr_kind::kConstant && !is_string_literal(node)) {
        bool zero = operand_const_value(run, *node->operand) == 0.0;
        expr_free(run, node);
        return integer_constant(run, literal_kind::kDecimal, zero ? "1" : "0");
    }
    if (!expr_load(run, node))
        return refuse(run, node, 0);
    if (node_code(node) == ot::kStruct)
        return refuse(run, node, msg::kStructureOperation);
    ExprNode* value = expr_int_value(run);
    replace_operand(run, *value, *node->operand, nullptr);
    node->operand->name = nullptr;
    expr_free(run, node);
    return value;
}

}  // namespace

ExprNode* expr_unary(CompileRun& run, ExprNode* node, int op)
{
    if (!node || !node->operand) {
        op_internal(run, kPlaceUnaryOperand);
        return refuse(run, node, 0);
    }
    switch (op) {
    case unary_op::kAddress:
        return address_of(run, node);
    case unary_op::kIndirection:
        return indirection(run, node);
    case unary_op::kPlus:
    case unary_op::kMinus:
        return sign(run, node, op);
    case unary_op::kComplement:
        return complement(run, node);
    case unary_op::kNot:
        return logical_not(run, node);
    default:
        op_internal(run, kPlaceUnaryOperator);
        return refuse(run, node, 0);
    }
}

ExprNode* expr_incdec(CompileRun& run, int mode, ExprNode* node, int op, const ObjectFacts& facts)
{
    if (!node || !node->operand) {
        op_internal(run, kPlaceUnaryOperand);
        return refuse(run, node, 0);
    }
    if (!expr_incdec_check(run, node, facts))
        return refuse(run, node, 0);
    if (op == unary_op::kPreIncrement || op == unary_op::kPreDecrement)
        return prefix_incdec(run, mode, node, op);
    return postfix_incdec(run, mode, node, op);
}

int expr_incdec_check(CompileRun& run, const ExprNode* node, const ObjectFacts& facts)
{
    // A cast stands for its operand's object while it is still that object's place. A string
    // literal is an array that no step may change, told as no object.
    bool object = facts.cast ? casts_stand_for_objects(run) && node && !node->castType &&
                                   (node->kind == expr_kind::kVariable || is_selected_object(node))
                             : facts.lvalue && !is_string_literal(node);
    if (!object) {
        op_error(run, msg::kIncDecNeedsLvalue);
        return 0;
    }
    // The dialect steps the cast's operand, which C does not let a cast stand for: warned of.
    if (facts.cast)
        op_warning(run, msg::kIncDecNeedsLvalue);
    if (!node || !node->operand)
        return 0;
    const OperandDesc& d = *node->operand;
    if (is_pointer_code(d.typeCode) && !node->pendingLoad && !pointer_steps(run, d))
        return 0;
    const TypeAttr* type = node_type(node);
    if (!type)
        return 1;
    if (object_in_code_space(*type)) {
        op_error(run, msg::kCodeObjectModified);
        return 0;
    }
    int cls = type_attr_class(*type);
    if (cls == type_class::kArray || (cls == type_class::kAggregate && !is_enumeration(*type))) {
        op_error(run, msg::kIncDecType);
        return 0;
    }
    if (facts.is_const) {
        op_error(run, msg::kConstModified);
        return 0;
    }
    // A bit takes "=", "&=", "^=" and "|=" only: ++ and -- are its other compound assignments.
    if (d.typeCode == operand_type::kBit) {
        op_error(run, msg::kBitAssignment);
        return 0;
    }
    return 1;
}
