// Arithmetic types are worked on as the code generator's type codes, which tell the sign and
// width C's rules need, and turned back into the shared basic types.
#include "expr/arithmetic_types.h"

#include "codegen/operand_builders.h"
#include "expr/expressions.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;

constexpr int kIntBits = 16;

// The code of an arithmetic type; none for any other type.
OperandType arithmetic_code(CompileRun& run, const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation || !t.baseType)
        return ot::kNone;
    if (t.baseType->kind == base_kind::kComplex)
        return t.baseType->code == complex_code::kEnum ? type_code_of(run, t) : ot::kNone;
    const auto* basic = static_cast<const BasicTypeRec*>(t.baseType->detail);
    static const BasicTypeRec kPlainInt{base_code::kInt, size_modifier::kNone, signedness::kNone};
    OperandType code = type_code_of_basic(basic ? *basic : kPlainInt);
    return code == ot::kVoid ? ot::kNone : code;
}

TypeAttr basic_type(CompileRun& run, int base, int modifier, int sign)
{
    TypeAttr t{};
    t.baseType = shared_basic_type(run, base, modifier, sign);
    t.size = type_size(run, t);
    return t;
}

bool is_char_code(OperandType code)
{
    return code == ot::kSignedChar || code == ot::kUnsignedChar;
}

// A bit field's value: an int, or an unsigned int for an unsigned field that the promotions
// leave alone (one as wide as an int, or any without the promotions).
OperandType field_value_code(const CompileRun& run, OperandType code, const MemberRec* field)
{
    if (code == ot::kSignedField)
        return ot::kInt;
    if (code != ot::kUnsignedField)
        return code;
    bool narrow = field && field->bitWidth < kIntBits;
    return run.codegen.ansi_promotion && narrow ? ot::kInt : ot::kUnsignedInt;
}

OperandType promoted_code(const CompileRun& run, OperandType code, const MemberRec* field)
{
    code = field_value_code(run, code, field);
    if (run.codegen.ansi_promotion && (code == ot::kBit || is_char_code(code)))
        return ot::kInt;
    return code;
}

// The common code of two promoted codes, by C's ranks: with a 16-bit int a long holds every
// unsigned int. A bit meets any other code as that code.
OperandType common_code(OperandType a, OperandType b)
{
    for (OperandType code : {ot::kDouble, ot::kFloat, ot::kUnsignedLong, ot::kLong, ot::kUnsignedInt, ot::kInt,
                             ot::kUnsignedChar, ot::kSignedChar})
        if (a == code || b == code)
            return code;
    return a;
}

}  // namespace

TypeAttr type_of_code(CompileRun& run, OperandType code)
{
    namespace bc = base_code;
    namespace sm = size_modifier;
    namespace sg = signedness;
    switch (code) {
    case ot::kBit: return basic_type(run, bc::kBit, sm::kPlain, sg::kSigned);
    case ot::kSignedChar: return basic_type(run, bc::kChar, sm::kPlain, sg::kSigned);
    case ot::kUnsignedChar: return basic_type(run, bc::kChar, sm::kPlain, sg::kUnsigned);
    case ot::kUnsignedInt: return basic_type(run, bc::kInt, sm::kPlain, sg::kUnsigned);
    case ot::kLong: return basic_type(run, bc::kInt, sm::kLong, sg::kSigned);
    case ot::kUnsignedLong: return basic_type(run, bc::kInt, sm::kLong, sg::kUnsigned);
    case ot::kFloat: return basic_type(run, bc::kFloat, sm::kPlain, sg::kSigned);
    case ot::kDouble: return basic_type(run, bc::kDouble, sm::kPlain, sg::kSigned);
    default: return basic_type(run, bc::kInt, sm::kPlain, sg::kSigned);
    }
}

bool is_integer_operand(const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation || !t.baseType)
        return false;
    if (t.baseType->kind == base_kind::kComplex)
        return t.baseType->code == complex_code::kEnum;
    const auto* basic = static_cast<const BasicTypeRec*>(t.baseType->detail);
    int base = basic ? basic->base : base_code::kInt;
    return base == base_code::kChar || base == base_code::kTwoByteInt || base == base_code::kInt ||
           base == base_code::kBit || base == base_code::kByte || base == base_code::kWord;
}

bool is_arithmetic_operand(const TypeAttr& type)
{
    if (is_integer_operand(type))
        return true;
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation || !t.baseType || t.baseType->kind != base_kind::kBasic || !t.baseType->detail)
        return false;
    int base = static_cast<const BasicTypeRec*>(t.baseType->detail)->base;
    return base == base_code::kFloat || base == base_code::kDouble;
}

TypeAttr promoted_type(CompileRun& run, const TypeAttr& type, const MemberRec* field)
{
    OperandType code = arithmetic_code(run, type);
    OperandType promoted = promoted_code(run, code, field);
    if (promoted == code)
        return type_attr_resolve(type);
    return type_of_code(run, promoted);
}

TypeAttr usual_arithmetic_type(CompileRun& run, const TypeAttr& left, const MemberRec* left_field,
                               const TypeAttr& right, const MemberRec* right_field)
{
    OperandType a = promoted_code(run, arithmetic_code(run, left), left_field);
    OperandType b = promoted_code(run, arithmetic_code(run, right), right_field);
    if (is_char_code(a) && is_char_code(b) && a != b)
        return int_type(run);
    if (a == b)
        return type_of_code(run, a);
    if (a == ot::kBit)
        return type_of_code(run, b);
    return type_of_code(run, common_code(a, b));
}

TypeAttr int_type(CompileRun& run)
{
    return basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kSigned);
}

TypeAttr long_type(CompileRun& run)
{
    return basic_type(run, base_code::kInt, size_modifier::kLong, signedness::kSigned);
}

TypeAttr unsigned_int_type(CompileRun& run)
{
    return basic_type(run, base_code::kInt, size_modifier::kPlain, signedness::kUnsigned);
}
