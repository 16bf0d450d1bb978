// Type codes and sizes of C types as the code generator sees them, and the typing of a
// descriptor from the type of its expression.
#include "codegen/gen_error.h"
#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "model/enum_types.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;

// Turns C type attributes into the type codes, sizes and memory spaces that operand descriptors
// carry. A type is resolved, then sorted by type_class_of: pointers and arrays get a pointer code
// plus their pointee's code and size, while other types get a code from their base type.
// operand_type_from does this for a descriptor; operand_value_from and operand_refresh_from build
// on it, adding the space or making the result the pointee of a pending address. The numbers below
// go into internal-error reports and tell which check was hit.
constexpr long kPlaceNamedCode = 14101;
constexpr long kPlaceTypeClass = 14102;
constexpr long kPlacePointeeClass = 14103;
constexpr long kPlaceOperandClass = 14104;
constexpr long kPlaceOperandNamed = 14105;
constexpr long kPlacePointeeKind = 14106;

// A pointer's distance is the distance of what it points to.
bool pointer_is_far(CompileRun& run, const TypeAttr& type)
{
    return far_in_data_model(run, pointee_distance(run, type));
}

// The type one derivation step in, such as an array's element. Only the copy's head pointer moves
// on; the nodes stay shared with the original, so they must not be changed through it.
TypeAttr without_first(const TypeAttr& type)
{
    TypeAttr rest = type;
    rest.derivation = type.derivation ? type.derivation->next : nullptr;
    return rest;
}

// `place` tells the callers apart in the internal error, reported for a base that is neither
// struct, union, enum nor typedef name.
OperandType named_type_code(CompileRun& run, const BaseTypeRec& base, long place)
{
    switch (base.code) {
    case complex_code::kStruct:
    case complex_code::kUnion:
        return ot::kStruct;
    case complex_code::kEnum:
        return enumeration_is_int(run, static_cast<const EnumInfo*>(base.detail)) ? ot::kInt : ot::kSignedChar;
    case complex_code::kTypedefName:
        return ot::kNamed;
    default:
        operand_internal(run, place);
        return ot::kNone;
    }
}

OperandType basic_code(const BaseTypeRec* base)
{
    static const BasicTypeRec kPlainInt{base_code::kInt, size_modifier::kNone, signedness::kNone};
    if (!base)
        return ot::kNone;
    // A basic base without detail reads as int.
    const auto* basic = static_cast<const BasicTypeRec*>(base->detail);
    return type_code_of_basic(basic ? *basic : kPlainInt);
}

void type_pointer_operand(CompileRun& run, OperandDesc& d, const TypeAttr& type, bool far)
{
    d.typeCode = far ? ot::kFarPointer : ot::kNearPointer;
    operand_pointee_from(run, d, type);
}

}  // namespace

OperandType type_code_of_basic(const BasicTypeRec& basic)
{
    // Only an explicit unsigned counts, so a plain char gets the signed code. The long modifier
    // matters for int alone, and the byte and word bases are unsigned whatever their sign says.
    bool is_unsigned = basic.sign == signedness::kUnsigned;
    switch (basic.base) {
    case base_code::kVoid: return ot::kVoid;
    case base_code::kChar: return is_unsigned ? ot::kUnsignedChar : ot::kSignedChar;
    case base_code::kTwoByteInt: return is_unsigned ? ot::kUnsignedField : ot::kSignedField;
    case base_code::kInt:
        if (basic.modifier == size_modifier::kLong)
            return is_unsigned ? ot::kUnsignedLong : ot::kLong;
        return is_unsigned ? ot::kUnsignedInt : ot::kInt;
    case base_code::kFloat: return ot::kFloat;
    case base_code::kDouble: return ot::kDouble;
    case base_code::kBit: return ot::kBit;
    case base_code::kByte: return ot::kUnsignedChar;
    case base_code::kWord: return ot::kUnsignedInt;
    default: return ot::kNone;
    }
}

OperandType type_code_of(CompileRun& run, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    if (type.derivation && type.derivation->kind == deriv_kind::kFunction)
        return ot::kFunction;
    switch (type_class_of(run, type)) {
    case type_class::kPointer:
        return pointer_is_far(run, type) ? ot::kFarPointer : ot::kNearPointer;
    case type_class::kArray:
        // The code is near wherever the array lies; operand_type_from is the one that looks at its
        // distance.
        return ot::kNearPointer;
    case type_class::kBasic:
        return basic_code(type.baseType);
    case type_class::kAggregate:
        return named_type_code(run, *type.baseType, kPlaceNamedCode);
    default:
        operand_internal(run, kPlaceTypeClass);
        return ot::kNone;
    }
}

OperandType pointee_type_code(CompileRun& run, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    int cls = type_class_of(run, type);
    if (cls != type_class::kPointer && cls != type_class::kArray) {
        operand_internal(run, kPlacePointeeClass);
        return ot::kNone;
    }
    if (type.derivation && type.derivation->kind == deriv_kind::kFunction)
        return ot::kFunction;
    return type_code_of(run, without_first(type));
}

void operand_pointee_from(CompileRun& run, OperandDesc& d, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    d.pointeeType = pointee_type_code(run, type);
    d.pointeeSize = static_cast<int32_t>(pointee_size(run, type));
    // An array has the code of the address it stands for, but the pointer steps over the
    // whole array: its size stays.
    if (type_class_of(run, type_attr_resolve(without_first(type))) != type_class::kArray)
        type_code_size(d.pointeeType, d.pointeeSize);
}

// The bytes one step of the pointer or array covers. For int a[3][4] the first derivation is taken
// off and the row of four 2-byte ints gives 8; for a plain int pointer no second derivation
// exists, so the base type's size is the answer. A function, or a pointer to one, gives 0.
long pointee_size(CompileRun& run, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    const DerivNode* first = type.derivation;
    if (!first || first->kind == deriv_kind::kFunction)
        return 0;
    const DerivNode* next = first->next;
    if (next && next->kind == deriv_kind::kFunction)
        return 0;
    if (!next) {
        int cls = type_class::kUnknown;
        return base_type_size(run, type.baseType, cls);
    }
    TypeAttr rest = without_first(type);
    long size = type_size(run, rest);   // a negative size has been reported there (257)
    if (size < 0)
        return size;
    switch (next->kind) {
    case deriv_kind::kPointer:
    case deriv_kind::kArray:
        return size;
    default:
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlacePointeeKind));
        return 0;
    }
}

void operand_type_from(CompileRun& run, OperandDesc& d, const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    // A type's size can be negative; the descriptor takes its magnitude.
    d.size = static_cast<int32_t>(type.size < 0 ? -type.size : type.size);
    d.pointeeType = ot::kNone;
    d.pointeeSize = 0;
    switch (type_class_of(run, type)) {
    case type_class::kPointer:
        type_pointer_operand(run, d, type, pointer_is_far(run, type));
        break;
    case type_class::kArray: {
        // The address of the first element, as near or far as the array lies: for an array of
        // pointers that is the pointers' own place, not what they point to.
        bool far = far_in_data_model(run, type_distance(run, type));
        type_pointer_operand(run, d, type, far);
        // Replaces the size taken from the type above, because the operand is now the array's
        // address: 4 bytes far, 2 near.
        d.size = far ? 4 : 2;
        break;
    }
    case type_class::kBasic:
        d.typeCode = basic_code(type.baseType);
        if (d.typeCode == ot::kBit)
            d.size = 1;
        break;
    case type_class::kAggregate:
        d.typeCode = named_type_code(run, *type.baseType, kPlaceOperandNamed);
        break;
    default:
        operand_internal(run, kPlaceOperandClass);
        break;
    }
}

void operand_value_from(CompileRun& run, OperandDesc& d, const TypeAttr& type)
{
    operand_type_from(run, d, type);
    // Values other than pointers keep the space the descriptor already has.
    if (d.typeCode == ot::kNearPointer || d.typeCode == ot::kFarPointer)
        d.space = space_to_operand_space(run, pointee_space(run, type));
}

void operand_refresh_from(CompileRun& run, OperandDesc& d, const TypeAttr& type, bool pending,
                          const MemberRec* member)
{
    // When `pending` is set, the descriptor holds the object's address, which operand_type_from
    // would overwrite. The saved copy is put back afterwards with the value's code and size as its
    // pointee: for a long, the pointee size becomes 4 while the pointer's own code and size stay.
    OperandDesc address = d;
    operand_type_from(run, d, type);
    if (pending) {
        OperandDesc value = d;
        d = address;
        d.pointeeType = value.typeCode;
        d.pointeeSize = value.size;
        bool array = type_class_of(run, type_attr_resolve(type)) == type_class::kArray;
        // An array's value is itself an address, so the space of its elements is taken; any other
        // object gives the space it lies in.
        d.space = space_to_operand_space(run, array ? pointee_space(run, type) : type_space(run, type));
    }
    // Set last, since putting the saved address back would discard the field's position.
    if (member && member->isBitField) {
        d.bitWidth = member->bitWidth;
        d.bitPos = member->bitOffset;
    }
}
