// Literals to constant descriptors and folded constants back to literals. A literal's value
// is checked against its type's range before it becomes a descriptor; a string becomes the
// address of its "?CS_" object.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "codegen/gen_error.h"
#include "codegen/operand_builders.h"
#include "diagnostics/diagnostics.h"
#include "memory/tracked_heap.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr long kPlaceNullLiteral = 14201;
constexpr long kPlaceLiteralCode = 14202;
constexpr long kPlaceRangeCode = 14203;
constexpr long kPlaceStringElement = 14204;
constexpr long kPlaceLiteralOfType = 14205;

// FLT_MAX and half its last place: from here on a value rounds to infinity as a float.
constexpr double kFloatRoundsToInfinity = 0x1.ffffffp127;


const BasicTypeRec* literal_basic(const LiteralValue& lit)
{
    if (!lit.baseType || lit.baseType->kind != base_kind::kBasic)
        return nullptr;
    return static_cast<const BasicTypeRec*>(lit.baseType->detail);
}

// Checks the literal's value against `type` and stores it into `d`; false when out of range
// (nothing stored) or for a type no literal has (reported).
bool store_literal_value(CompileRun& run, OperandDesc& d, OperandType type, const LiteralValue& lit)
{
    int32_t v = lit.integer;
    switch (type) {
    case ot::kSignedField: case ot::kInt:
        if (v < -32768 || v > 32767)
            return false;
        set_const_word(d, static_cast<uint32_t>(v));
        return true;
    case ot::kUnsignedField: case ot::kUnsignedInt:
        if (v >= 65536)
            return false;
        set_const_word(d, narrowed_word(type, static_cast<uint32_t>(v)));
        return true;
    case ot::kSignedChar:
        if (v < -128 || v > 127)
            return false;
        set_const_byte(d, static_cast<uint8_t>(v));
        return true;
    case ot::kUnsignedChar:
        if (v > 255)
            return false;
        set_const_byte(d, static_cast<uint8_t>(v));
        return true;
    case ot::kLong:
        set_const_word(d, static_cast<uint32_t>(v));
        return true;
    case ot::kUnsignedLong:
        if (!(lit.real <= 4294967295.0))
            return false;
        set_const_word(d, double_to_word(lit.real));
        return true;
    case ot::kFloat:
        // Every smaller value rounds to a float: up to FLT_MAX, down to a denormal or zero.
        if (!(std::fabs(lit.real) < kFloatRoundsToInfinity))
            return false;
        set_const_float(d, static_cast<float>(lit.real));
        return true;
    case ot::kDouble:
        if (!std::isfinite(lit.real))
            return false;
        set_const_double(d, lit.real);
        return true;
    default:
        operand_internal(run, kPlaceRangeCode);
        return false;
    }
}

OperandDesc* string_operand(CompileRun& run, const LiteralValue& lit, long string_number)
{
    const BasicTypeRec* basic = literal_basic(lit);
    OperandType element = basic ? type_code_of_basic(*basic) : ot::kNone;
    bool wide = element == ot::kInt;   // a wide string's wchar_t elements
    if (element != ot::kSignedChar && element != ot::kUnsignedChar && !wide) {
        operand_internal(run, kPlaceStringElement);
        return nullptr;
    }
    bool far = effective_distance(run, distance::kNone, ObjectKind::kData) == distance::kFar;
    OperandDesc* d = new_operand(run);
    d->typeCode = far ? ot::kFarPointer : ot::kNearPointer;
    d->size = far ? 4 : 2;
    d->pointeeType = element;
    d->pointeeSize = wide ? 2 : 1;   // the scale of arithmetic on the string's address
    d->addrKind = addr_kind::kAddressOfName;
    d->space = space_to_operand_space(run, default_data_space(run));
    std::string name = "?CS_" + std::to_string(std::labs(string_number));
    d->name = tracked_strdup(run, name);
    return d;
}

}  // namespace

OperandDesc* constant_operand(CompileRun& run, const LiteralValue* lit, bool strict, long string_number)
{
    if (!lit) {
        operand_internal(run, kPlaceNullLiteral);
        return nullptr;
    }
    if (lit->kind == literal_kind::kString)
        return string_operand(run, *lit, string_number);
    const BasicTypeRec* basic = literal_basic(*lit);
    OperandType type = basic ? type_code_of_basic(*basic) : ot::kNone;
    if (type < ot::kSignedField || type > ot::kDouble) {
        operand_internal(run, kPlaceLiteralCode);
        return nullptr;
    }
    OperandDesc value{};
    if (!store_literal_value(run, value, type, *lit)) {
        if (strict) {
            report_diagnostic(run, msg::kConstantOutOfRange, DiagnosticKind::kError);
            return nullptr;
        }
        value = OperandDesc{};   // out of range: a constant 0 of the type
    }
    OperandDesc* d = new_operand(run);
    int cls = type_class::kUnknown;
    d->typeCode = type;
    d->size = static_cast<int32_t>(std::labs(base_type_size(run, lit->baseType, cls)));
    d->addrKind = addr_kind::kConstant;
    std::copy(std::begin(value.constValue), std::end(value.constValue), d->constValue);
    return d;
}

bool operand_to_literal(CompileRun& run, LiteralValue& lit, const OperandDesc& d)
{
    SharedBaseTypes& shared = run.declare.shared;
    auto set = [&](int kind, int base, int modifier, int sign) {
        lit.kind = kind;
        lit.baseType = shared.find(0, base, modifier, sign);
    };
    const int plain = size_modifier::kPlain;
    const int is = signedness::kSigned;
    const int un = signedness::kUnsigned;
    int32_t word = static_cast<int32_t>(const_word(d));
    switch (d.typeCode) {
    case ot::kBit: case ot::kInt:
        set(literal_kind::kDecimal, base_code::kInt, plain, is);
        lit.integer = word;
        return true;
    case ot::kSignedField: case ot::kUnsignedField:
        set(literal_kind::kDecimal, base_code::kTwoByteInt, plain, d.typeCode == ot::kSignedField ? is : un);
        lit.integer = word;
        return true;
    case ot::kSignedChar:
        set(literal_kind::kCharacter, base_code::kChar, plain, is);
        lit.integer = static_cast<int8_t>(const_byte(d));
        return true;
    case ot::kUnsignedChar:
        // The byte's value as the type reads it: whatever takes the literal's integer (a
        // dimension, an enumerator) sees 255 for (unsigned char)-1.
        set(literal_kind::kCharacter, base_code::kChar, plain, un);
        lit.integer = const_byte(d);
        return true;
    case ot::kUnsignedInt: case ot::kFunction: case ot::kNearPointer: case ot::kNearPointerNoSpace:
        set(literal_kind::kDecimal, base_code::kInt, plain, un);
        lit.integer = word;
        return true;
    case ot::kLong:
        set(literal_kind::kDecimal, base_code::kInt, size_modifier::kLong, is);
        lit.integer = word;
        return true;
    case ot::kUnsignedLong: case ot::kFarPointer: case ot::kFarPointerNoSpace:
        set(literal_kind::kDecimal, base_code::kInt, size_modifier::kLong, un);
        lit.real = static_cast<double>(const_word(d));
        return true;
    case ot::kFloat:
        set(literal_kind::kDecimal, base_code::kFloat, plain, is);
        lit.real = const_float(d);
        return true;
    case ot::kDouble:
        set(literal_kind::kDecimal, base_code::kDouble, plain, is);
        lit.real = const_double(d);
        return true;
    default:
        operand_internal(run, kPlaceLiteralOfType);
        return false;
    }
}
