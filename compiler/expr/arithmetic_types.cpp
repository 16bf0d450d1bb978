// Arithmetic types are worked on as the code generator's type codes, which tell the sign and
// width C's rules need, and turned back into the shared basic types.
#include "expr/arithmetic_types.h"

#include "codegen/operand_builders.h"
#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

namespace ot = operand_type;

// The code of an arithmetic type; none for any other type.
OperandType arithmetic_code(CompileRun& run, const TypeAttr& type)
{
    TypeAttr t = type_attr_resolve(type);
    if (t.derivation || !t.baseType)
        return ot::kNone;
    // Of the complex types only an enumeration counts as arithmetic; a structure gives no code.
    if (t.baseType->kind == base_kind::kComplex)
        return t.baseType->code == complex_code::kEnum ? type_code_of(run, t) : ot::kNone;
    const auto* basic = static_cast<const BasicTypeRec*>(t.baseType->detail);
    // Stands in for a basic type without a detail record, which is_integer_operand takes as an int
    // as well.
    static const BasicTypeRec kPlainInt{base_code::kInt, size_modifier::kNone, signedness::kNone};
    OperandType code = type_code_of_basic(basic ? *basic : kPlainInt);
    // Void is a basic type with a code of its own, so it has to be turned into none here.
    return code == ot::kVoid ? ot::kNone : code;
}

// The base type comes from shared_basic_type and may serve other expressions, so a caller must not
// change the record through the result. The size is worked out last because it depends on the base
// type just set.
TypeAttr basic_type(CompileRun& run, int base, int modifier, int sign)
{
    TypeAttr t{};
    t.baseType = shared_basic_type(run, base, modifier, sign);
    t.size = type_size(run, t);
    return t;
}

// A bit field's value, read as the generator reads it (field_value_code).
OperandType promoted_code(const CompileRun& run, OperandType code, const MemberRec* field)
{
    // A value that is no bit field passes kIntBits as its width. The promotion below is judged on
    // the code this returns, so the two steps cannot change places.
    code = field_value_code(run.codegen.ansi_promotion, code, field ? field->bitWidth : kIntBits);
    // With the promotions an unsigned char becomes a signed int, as an int holds all its values;
    // without them it keeps its char code.
    if (run.codegen.ansi_promotion && (code == ot::kBit || is_char_code(code)))
        return ot::kInt;
    return code;
}

// An operand as the generator balances it: its promoted code, and a constant's value too.
OperandDesc balanced_operand(CompileRun& run, const TypeAttr& type, const MemberRec* field,
                             const OperandDesc* constant)
{
    OperandDesc d{};
    if (constant && constant->addrKind == addr_kind::kConstant) {
        // The whole descriptor is copied because shrink_constant and balanced_type need the value
        // as well as the code. Any other operand carries just a type code.
        d = *constant;
        // The name stays with the caller's descriptor; this copy serves only to work out a type.
        d.name = nullptr;
        d.typeCode = promoted_code(run, constant->typeCode, nullptr);
        return d;
    }
    d.typeCode = promoted_code(run, arithmetic_code(run, type), field);
    return d;
}

}  // namespace

// Gives back a shared basic type, so an enumeration that went through arithmetic_code does not
// return as that enumeration. Callers that want to keep the original type compare codes first and
// skip this call.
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
    // A derived type such as a pointer or an array is refused before its base type is looked at,
    // so a pointer to int is not taken for an int.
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
    // An absent detail record can fail here without harm: a basic type without one was already
    // accepted above as an int.
    if (t.derivation || !t.baseType || t.baseType->kind != base_kind::kBasic || !t.baseType->detail)
        return false;
    int base = static_cast<const BasicTypeRec*>(t.baseType->detail)->base;
    return base == base_code::kFloat || base == base_code::kDouble;
}

TypeAttr promoted_type(CompileRun& run, const TypeAttr& type, const MemberRec* field)
{
    OperandType code = arithmetic_code(run, type);
    OperandType promoted = promoted_code(run, code, field);
    // An unchanged code returns the resolved type itself, so an enumeration whose code needs no
    // promotion stays that enumeration instead of becoming a basic type.
    if (promoted == code)
        return type_attr_resolve(type);
    return type_of_code(run, promoted);
}

// Without the promotions, a char plus the int constant 5 starts with two different codes; 5 fits a
// char, so it is narrowed before balancing and the sum can stay a char. With them the char is
// promoted to int first and the sum is an int.
TypeAttr usual_arithmetic_type(CompileRun& run, const ArithmeticOperand& left, const ArithmeticOperand& right,
                               bool narrows_constants)
{
    OperandDesc l = balanced_operand(run, left.type, left.field, left.constant);
    OperandDesc r = balanced_operand(run, right.type, right.field, right.constant);
    // Without the promotions an operation narrows an int constant that fits a char beside an
    // operand of another type (gen_math_result_op).
    if (narrows_constants && !run.codegen.ansi_promotion && l.typeCode != r.typeCode) {
        l = shrink_constant(run, l);
        r = shrink_constant(run, r);
    }
    OperandType common = balanced_type(l, r);
    // With no common type the left operand's promoted code decides, and if that is none as well,
    // type_of_code falls back to int.
    return type_of_code(run, common != ot::kNone ? common : l.typeCode);
}

// The right operand only decides whether a constant on the left is narrowed; its width never
// reaches the result. With the promotions, an int shifted by a long is still an int.
TypeAttr shifted_type(CompileRun& run, const ArithmeticOperand& left, const ArithmeticOperand& right)
{
    OperandDesc l = balanced_operand(run, left.type, left.field, left.constant);
    OperandDesc r = balanced_operand(run, right.type, right.field, right.constant);
    if (!run.codegen.ansi_promotion && l.typeCode != r.typeCode)
        l = shrink_constant(run, l);
    // Compared with the unpromoted code, so a left operand that neither promotion nor narrowing
    // changed keeps its own type.
    if (l.typeCode == arithmetic_code(run, left.type))
        return type_attr_resolve(left.type);
    return type_of_code(run, l.typeCode);
}

TypeAttr int_type(CompileRun& run)
{
    // The same three values as the default case of type_of_code, so both ask for the same shared
    // type.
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
