// The value a node's type stands for is the one the walk's builders make for an operand of that
// type: an array or a function stands for the pointer value_type gives it, and a bit field
// selected as an object is its 16-bit unit, signed or unsigned as the field is declared. A value
// still pending a load holds the address of the object, which its pointee code and size
// describe; what that object points to, if it is a pointer, the address does not tell.
#include "expr/tree_type_check.h"

#include <string>

#include "codegen/gen_error.h"
#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "expr/arithmetic_types.h"
#include "expr/object_types.h"
#include "expr/tree_node.h"
#include "model/memory_spaces.h"
#include "run.h"

namespace {

namespace ot = operand_type;

// What a value is as far as the code goes: the type code, the bytes, and for a pointer the
// bytes a step moves by (`pointee_known` false where the operand does not carry them).
struct ValueShape {
    OperandType code = ot::kNone;
    long size = 0;
    long pointee_size = 0;
    bool pointee_known = false;
};

// The pointer codes that tell the operand spaceless are the same values to the type.
OperandType plain_code(OperandType code)
{
    if (code == ot::kNearPointerNoSpace)
        return ot::kNearPointer;
    if (code == ot::kFarPointerNoSpace)
        return ot::kFarPointer;
    return code;
}

ValueShape shape_of(const OperandDesc& d, bool pending)
{
    ValueShape shape;
    if (pending) {
        shape.code = plain_code(d.pointeeType);
        shape.size = d.pointeeSize;
        return shape;
    }
    shape.code = plain_code(d.typeCode);
    shape.size = d.size;
    shape.pointee_size = d.pointeeSize;
    shape.pointee_known = is_pointer_type(shape.code);
    return shape;
}

// The field's unit, as the member node's value holds it until it is read.
ValueShape field_shape(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    const auto* basic = t.baseType && t.baseType->kind == base_kind::kBasic
                            ? static_cast<const BasicTypeRec*>(t.baseType->detail)
                            : nullptr;
    ValueShape shape;
    shape.code = basic && basic->sign == signedness::kUnsigned ? ot::kUnsignedField : ot::kSignedField;
    shape.size = 2;
    return shape;
}

ValueShape shape_of_value_type(CompileRun& run, const TypeAttr& given)
{
    TypeAttr type = given;
    if (is_function_type(type) || is_array_type_attr(type))
        type = value_type(run, type);
    OperandDesc d{};
    operand_type_from(run, d, type);
    return shape_of(d, false);
}

bool same_shape(const ValueShape& want, const ValueShape& have)
{
    if (want.code != have.code || want.size != have.size)
        return false;
    return !want.pointee_known || !have.pointee_known || want.pointee_size == have.pointee_size;
}

bool is_char_or_bit(OperandType code)
{
    return code == ot::kSignedChar || code == ot::kUnsignedChar || code == ot::kBit;
}

// Whether `have` is a value of the node's type, or stands for one as the walk leaves it:
// - a value cast to void keeps the place of what it discards, which is dropped by its size;
// - the bit field a node names is its unit until it is read, and its value once read;
// - an int the promotions make of a char or a bit may stay in that width where the promotion
//   cannot change it (a right shift or the signed complement of a char, the bitwise operators
//   of bits): the generator widens it where it is used as an int;
// - a bit that cannot stay in the carry (the left operand of a bitwise operator of two bit
//   values) is held in a byte as 0 or 1, an unsigned char, and so is what it is combined into.
bool agrees(CompileRun& run, const TreeNode& node, const ValueShape& want, const ValueShape& have)
{
    if (want.code == ot::kVoid)
        return have.code == ot::kVoid;
    if (node.field) {
        return same_shape(field_shape(node.type), have) ||
               same_shape(shape_of_value_type(run, promoted_type(run, node.type, node.field)), have);
    }
    if (same_shape(want, have))
        return true;
    if (want.code == ot::kBit)
        return have.code == ot::kUnsignedChar;
    return run.codegen.ansi_promotion && want.code == ot::kInt && is_char_or_bit(have.code);
}

const char* code_name(OperandType code)
{
    switch (code) {
    case ot::kVoid: return "void";
    case ot::kBit: return "bit";
    case ot::kSignedField: return "signed field";
    case ot::kUnsignedField: return "unsigned field";
    case ot::kSignedChar: return "signed char";
    case ot::kUnsignedChar: return "unsigned char";
    case ot::kInt: return "int";
    case ot::kUnsignedInt: return "unsigned int";
    case ot::kLong: return "long";
    case ot::kUnsignedLong: return "unsigned long";
    case ot::kFloat: return "float";
    case ot::kStruct: return "structure";
    case ot::kNamed: return "typedef name";
    case ot::kFunction: return "function";
    case ot::kNearPointer: return "near pointer";
    case ot::kFarPointer: return "far pointer";
    case ot::kDouble: return "double";
    default: return "no type";
    }
}

std::string shape_text(const ValueShape& shape)
{
    std::string text = std::string(code_name(shape.code)) + " of " + std::to_string(shape.size) + " bytes";
    if (shape.pointee_known)
        text += " stepping " + std::to_string(shape.pointee_size);
    return text;
}

const char* space_keyword(int mem_space)
{
    switch (mem_space) {
    case space::kSfr: return "sfr ";
    case space::kDataDirect: return "ddata ";
    case space::kData: return "data ";
    case space::kXdata: return "xdata ";
    case space::kCode: return "code ";
    case space::kDataBit: return "bdata ";
    default: return "";
    }
}

std::string base_text(const TypeAttr& type)
{
    const BaseTypeRec* base = type.baseType;
    if (!base)
        return "no type";
    if (base->kind == base_kind::kComplex) {
        switch (base->code) {
        case complex_code::kStruct: return "struct";
        case complex_code::kUnion: return "union";
        case complex_code::kEnum: return "enum";
        default: return "typedef name";
        }
    }
    static const BasicTypeRec kPlainInt{base_code::kInt, size_modifier::kNone, signedness::kNone};
    const auto* basic = static_cast<const BasicTypeRec*>(base->detail);
    return code_name(type_code_of_basic(basic ? *basic : kPlainInt));
}

// The C type in words, outermost derivation first: "far pointer to code array[4] of char".
std::string type_text(const TypeAttr& given)
{
    TypeAttr type = type_attr_resolve(given);
    std::string text;
    for (const DerivNode* d = type.derivation; d; d = d->next) {
        if (d->kind == deriv_kind::kPointer)
            text += d->distance == distance::kFar ? "far pointer to " : d->distance == distance::kNear ? "near pointer to "
                                                                                                     : "pointer to ";
        else if (d->kind == deriv_kind::kArray)
            text += "array[" + std::to_string(d->arg) + "] of ";
        else
            text += "function returning ";
    }
    const char* reach = type.distance == distance::kFar ? "far " : type.distance == distance::kNear ? "near " : "";
    return text + reach + space_keyword(type.memSpace) + base_text(type) + " (" + std::to_string(given.size) + " bytes)";
}

}  // namespace

bool tree_type_check_built()
{
#ifdef XA_TREE_TYPE_CHECK
    return true;
#else
    return false;
#endif
}

void tree_check_value_type(CompileRun& run, const TreeNode& node)
{
    const ExprNode* value = node.expr;
    if (!tree_type_check_built() || !value || !value->operand || !node.type.baseType)
        return;
    ValueShape want;
    ValueShape have = shape_of(*value->operand, value->pendingLoad == 1);
    {
        QuietReports quiet(run);   // the type's own rules report where code is made
        want = shape_of_value_type(run, node.type);
        if (agrees(run, node, want, have))
            return;
    }
    gen_error(run, " (tree typing) the node's type " + type_text(node.type) + " against its value: " +
                       shape_text(have) + ", where the type makes " + shape_text(want) + "\n");
}
