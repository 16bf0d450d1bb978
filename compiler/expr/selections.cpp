// Subscripts and member selections. The selected object keeps being addressed (the node is
// pending a load) until its value is needed, so that it can also be stored to.
#include "expr/operators.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "codegen/operand_builders.h"
#include "codegen/operand_desc.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"
#include "expr/derivation_steps.h"
#include "expr/expressions.h"
#include "expr/object_types.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/qualified_types.h"
#include "expr/type_helpers.h"
#include "memory/tracked_heap.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

bool is_pointer_or_array_node(const ExprNode* node)
{
    const TypeAttr* type = node_type(node);
    if (!type)
        return false;
    TypeAttr t = type_attr_resolve(*type);
    return t.derivation && (t.derivation->kind == deriv_kind::kPointer || t.derivation->kind == deriv_kind::kArray);
}

// The element's address in the node's operand, typed as a pointer to it; `kept_in` is the
// space the element is kept in. An array element stands for that address itself, a pointer to
// its own first element.
void address_of_element(CompileRun& run, ExprNode& value, int kept_in)
{
    OperandDesc& d = *value.operand;
    if (value.type->typeClass == type_class::kArray) {
        operand_pointee_from(run, d, *value.type);
    } else {
        d.pointeeType = type_code_of(run, *value.type);
        d.pointeeSize = static_cast<int32_t>(value.type->size < 0 ? 1 : value.type->size);
    }
    d.space = space_to_operand_space(run, kept_in);
}

// Where an element of an array or pointer is kept: a pointer element is kept where its
// first derivation says.
int element_kept_in(CompileRun& run, const TypeAttr& element)
{
    if (element.typeClass != type_class::kPointer || !element.derivation)
        return element.memSpace;
    int named = element.derivation->memSpace;
    return named != space::kNone ? named : default_data_space(run);
}

ExprNode* refuse_selection(CompileRun& run, ExprNode* node, int number, const MessageArgs& args = {})
{
    op_error(run, number, args);
    expr_free(run, node);
    return nullptr;
}

// 0 when `type` is a structure or union with a member `name` (found in `member`), else the
// message.
int lookup(const TypeAttr& type, const char* name, const MemberRec*& member)
{
    TypeAttr t = type_attr_resolve(type);
    if (!t.baseType || t.baseType->kind != base_kind::kComplex ||
        (t.baseType->code != complex_code::kStruct && t.baseType->code != complex_code::kUnion))
        return msg::kReferencingBasic;
    const auto* tag = static_cast<const TagInfo*>(t.baseType->detail);
    if (!tag || !tag->members)
        return msg::kUndefinedStruct;
    member = find_member(t, name);
    return member ? 0 : msg::kIllegalReferencing;
}

long member_offset(const MemberRec& m)
{
    return std::labs(m.endOffset - (m.size < 0 ? 0 : m.size));
}

// The value node now describes the member, kept in `object_space` at `object_distance` with
// its structure, and qualified as the structure is (`qualifiers`).
void take_member_type(CompileRun& run, ExprNode& value, const MemberRec& m, int object_space, int object_distance,
                      int qualifiers)
{
    TypeAttr& t = *value.type;
    t = kept_member_type(run, m, object_space, object_distance, qualifiers);
    t.size = type_size(run, t);
}

// Where a member is kept: with its structure, which a pointer member's first derivation
// names.
int member_kept_in(const TypeAttr& member, int object_space)
{
    if (!holds_pointers(member.derivation))
        return member.memSpace;
    return member.derivation->memSpace != space::kNone ? member.derivation->memSpace : object_space;
}

// An array member of a directly addressed object stands for its address, as an array
// variable does: the member's place becomes the address of that place.
void array_member_address(CompileRun& run, ExprNode& value)
{
    OperandDesc& d = *value.operand;
    switch (d.addrKind) {
    case addr_kind::kLocal:
        d.addrKind = addr_kind::kAddressOfLocal;
        break;
    case addr_kind::kParameter:
        d.addrKind = addr_kind::kAddressOfParameter;
        break;
    case addr_kind::kData: case addr_kind::kDirectData: case addr_kind::kXdata: case addr_kind::kCode:
        d.addrKind = addr_kind::kAddressOfName;
        break;
    default:
        return;
    }
    d.space = space_to_operand_space(run, pointee_space(run, *value.type));
}

// A structure that is no object of its own, the value of a call or of ?:, is held by its
// address in a register (a call's result in the room reserved for it on the stack top, through
// R0); so is a structure fetched through a pointer.
bool held_by_address(const OperandDesc& d)
{
    return d.typeCode == operand_type::kStruct &&
           (d.addrKind == addr_kind::kCallResult || d.addrKind == addr_kind::kCallResultThroughR0 ||
            d.addrKind == addr_kind::kRegister);
}

// Such a structure is reached through its address, as through a pointer: the node holds the
// pointer, pending, and a call's result marks the node with its room. Returns the memory
// space the structure is kept in.
int reach_by_address(ExprNode& value)
{
    OperandDesc& d = *value.operand;
    if (d.addrKind == addr_kind::kCallResult)
        value.resultRoom = stack_bytes(d.size);
    OperandDesc address = take_call_result(d);
    bool far = is_double_reg(address.reg);
    address.typeCode = far ? operand_type::kFarPointer : operand_type::kNearPointer;
    address.size = far ? 4 : 2;
    address.pointeeType = operand_type::kStruct;
    address.pointeeSize = d.size;
    if (address.space == addr_kind::kLocal)   // the room: the stack, in DATA
        address.space = operand_space::kData;
    d = address;
    value.pendingLoad = 1;
    return operand_space_to_space(address.space);
}

bool is_aggregate(const TypeAttr& type)
{
    if (type.typeClass == type_class::kArray)
        return true;
    TypeAttr t = type_attr_resolve(type);
    return !t.derivation && t.baseType && t.baseType->kind == base_kind::kComplex &&
           (t.baseType->code == complex_code::kStruct || t.baseType->code == complex_code::kUnion);
}

// A member or element of a call's result that is no aggregate is read at once: the room it
// lies in is given back then, while it is still the stack top. A structure or array in it
// stays addressed, for a member or element of its own to be selected.
ExprNode* take_from_result(CompileRun& run, ExprNode* value)
{
    if (value->resultRoom == 0 || is_aggregate(*value->type))
        return value;
    if (!expr_load(run, value))
        return refuse_selection(run, value, 0);
    return value;
}

// A pointer or array node whose value is taken while what it reaches stays in a call's room:
// the room passes on to that.
bool load_keeping_room(CompileRun& run, ExprNode* node, long& room)
{
    room = std::exchange(node->resultRoom, 0);
    return expr_load(run, node);
}

ExprNode* select_member(CompileRun& run, ExprNode* node, const char* name, bool through_pointer, long room)
{
    const MemberRec* member = nullptr;
    TypeAttr object = resolved_with_qualifiers(run, *node_type(node));
    if (through_pointer) {
        object.derivation = object.derivation->next;
        object.memSpace = node_pointee_space(run, node);
        object = resolved_with_qualifiers(run, object);
    }
    if (int refused = lookup(object, name, member))
        return refuse_selection(run, node, refused,
                                refused == msg::kIllegalReferencing ? MessageArgs({}, name) : MessageArgs());
    // An element or member reached through its address stays so: the value node made here
    // must not take that address for the object itself.
    bool addressed = node->pendingLoad != 0;
    ExprNode* value = expr_to_value(run, node, nullptr);
    if (room != 0)
        value->resultRoom = room;
    int object_space = through_pointer ? object.memSpace : value->type->memSpace;
    int object_distance = object.distance;
    if (!addressed && !through_pointer && held_by_address(*value->operand)) {
        object_space = reach_by_address(*value);
        object_distance = value->operand->typeCode == operand_type::kFarPointer ? distance::kFar : distance::kNear;
        addressed = true;
    }
    take_member_type(run, *value, *member, object_space, object_distance, object_qualifiers(object));
    long offset = member_offset(*member);
    OperandDesc& d = *value->operand;
    if (!addressed && !through_pointer) {
        // A directly addressed object: the member is the same place further on.
        d.displacement += static_cast<int32_t>(offset);
        operand_type_from(run, d, *value->type);
        if (value->type->typeClass == type_class::kPointer)   // it can be followed
            d.space = space_to_operand_space(run, pointee_space(run, *value->type));
        if (value->type->typeClass == type_class::kArray)
            array_member_address(run, *value);
        if (member->isBitField) {
            d.bitWidth = member->bitWidth;
            d.bitPos = member->bitOffset;
        }
        return value;
    }
    OperandDesc address = d;
    address.pointeeSize = 1;
    OperandDesc step{};
    constant_operand_of(step, operand_type::kLong, static_cast<int32_t>(offset));
    OperandDesc moved = gen_math_op(run, gen_op::kAdd, &address, &step);
    replace_operand(run, *value, moved, nullptr);
    value->pendingLoad = value->type->typeClass == type_class::kArray ? 0 : 1;
    address_of_element(run, *value, member_kept_in(*value->type, object_space));
    if (member->isBitField) {
        value->operand->bitWidth = member->bitWidth;
        value->operand->bitPos = member->bitOffset;
    }
    return take_from_result(run, value);
}

}  // namespace

ExprNode* expr_index(CompileRun& run, ExprNode* base, ExprNode* index, bool keep_address)
{
    if (!base || !index || !base->operand || !index->operand) {
        op_error(run, msg::kIllegalIndirection);
        return refuse_pair(run, base, index, 0);
    }
    if (is_string_literal(base))
        base = string_as_pointer(run, base);
    else if (is_string_literal(index))
        index = string_as_pointer(run, index);
    if (!is_pointer_or_array_node(base)) {
        if (!is_pointer_or_array_node(index))
            return refuse_pair(run, base, index, msg::kIllegalIndexation);
        std::swap(base, index);
    }
    long room = 0;
    if (!load_keeping_room(run, base, room) || !expr_load(run, index))
        return refuse_pair(run, base, index, 0);
    // The index is an integer: a bit or an enumeration is one; a floating value, a structure
    // and void are not, and a pointer beside a pointer is no index either.
    OperandType index_code = index->operand->typeCode;
    if (is_pointer_code(index_code))
        return refuse_pair(run, base, index, msg::kNonportablePointer);
    if (!is_bit_or_integer_code(index_code))
        return refuse_pair(run, base, index, msg::kIncompatibleIndex);
    ExprNode* value = expr_to_value(run, base, nullptr);
    value->resultRoom = room;
    OperandDesc pointer = *value->operand;
    pointer.pointeeSize = static_cast<int32_t>(pointee_size(run, *value->type));
    // p[i] is *(p + i): the pointer steps over whole objects, which must have a size.
    if (!pointer_steps(run, pointer))
        return refuse_pair(run, value, index, 0);
    OperandDesc element = gen_math_op(run, gen_op::kAdd, &pointer, index->operand);
    element.pointeeSize = pointer.pointeeSize;
    replace_operand(run, *value, element, index);
    expr_free(run, index);
    expr_step_into(run, *value);
    address_of_element(run, *value, element_kept_in(run, *value->type));
    // An element that is an array is not fetched: it stands for its address, the one found.
    value->pendingLoad = value->type->typeClass == type_class::kArray ? 0 : 1;
    if (!keep_address && !expr_load(run, value))
        return refuse_selection(run, value, 0);
    return take_from_result(run, value);
}

ExprNode* expr_member(CompileRun& run, ExprNode* node, const char* member)
{
    if (!node || !node->operand || !member)
        return refuse_selection(run, node, msg::kIllegalDirectReferencing);
    const TypeAttr* type = node_type(node);
    bool object = node->kind == expr_kind::kVariable || node->kind == expr_kind::kValue;
    if (!object || !type || type_attr_resolve(*type).derivation)
        return refuse_selection(run, node, msg::kIllegalDirectReferencing);
    return select_member(run, node, member, false, 0);
}

ExprNode* expr_pointer_member(CompileRun& run, ExprNode* node, const char* member)
{
    long room = 0;
    if (!node || !node->operand || !member || !load_keeping_room(run, node, room))
        return refuse_selection(run, node, msg::kIllegalPointerReferencing);
    const TypeAttr* type = node_type(node);
    TypeAttr t = type ? type_attr_resolve(*type) : TypeAttr{};
    // An array of structures stands for a pointer to its first element.
    bool to_structure = t.derivation &&
                        (t.derivation->kind == deriv_kind::kPointer || t.derivation->kind == deriv_kind::kArray) &&
                        !t.derivation->next && t.baseType && t.baseType->kind == base_kind::kComplex;
    if (!to_structure)
        return refuse_selection(run, node, msg::kIllegalPointerReferencing);
    return select_member(run, node, member, true, room);
}
