// The common type of two operands, char promotion, narrowing of small int constants, and the
// bit-field views that arithmetic works on.
#include "codegen/assign_parts.h"
#include "codegen/operation_generators.h"
#include "run.h"

namespace {

namespace ot = operand_type;

bool either(const OperandDesc& l, const OperandDesc& r, OperandType t) { return l.typeCode == t || r.typeCode == t; }

bool is_small_int_constant(const OperandDesc& d)
{
    return d.addrKind == addr_kind::kConstant && d.typeCode >= ot::kSignedChar && d.typeCode <= ot::kUnsignedInt;
}

OperandDesc retyped_constant(OperandDesc d, OperandType type, uint8_t byte)
{
    d.typeCode = type;
    d.size = 1;
    std::fill(std::begin(d.constValue), std::end(d.constValue), uint8_t{0});
    d.constValue[0] = byte;
    return d;
}

// The bit is tested as a bit: a char or int constant 0 or 1 against it becomes a bit
// constant. Any other constant keeps its value, and the bit meets it as the int 0 or 1 it is:
// b & 2 is 0 and b == 2 is false, which the bit constant 1 would not give.
bool bit_takes_constant(const OperandDesc& bit, const OperandDesc& other)
{
    int32_t value = 0;
    return bit.typeCode == ot::kBit && is_small_int_constant(other) && const_operand_int(value, other) &&
           (value == 0 || value == 1);
}

bool bit_against_constant(CompileRun& run, OperandDesc& bit, OperandDesc& other)
{
    if (!bit_takes_constant(bit, other))
        return false;
    other = cast_to(run, other, bit);
    return true;
}

// The first of C's ranks that either operand has: with a 16-bit int a long holds every
// unsigned int; an unsigned char outranks a signed one.
OperandType common_type(const OperandDesc& l, const OperandDesc& r)
{
    if (either(l, r, ot::kDouble)) return ot::kDouble;
    if (either(l, r, ot::kFloat)) return ot::kFloat;
    if (either(l, r, ot::kUnsignedLong)) return ot::kUnsignedLong;
    if (either(l, r, ot::kLong)) return ot::kLong;   // long with unsigned int too
    if (either(l, r, ot::kUnsignedInt)) return ot::kUnsignedInt;
    if (either(l, r, ot::kInt)) return ot::kInt;
    if (either(l, r, ot::kUnsignedChar)) return ot::kUnsignedChar;
    if (either(l, r, ot::kSignedChar)) return ot::kSignedChar;
    return ot::kNone;
}

bool is_floating_pair(const OperandDesc& l, const OperandDesc& r)
{
    return either(l, r, ot::kDouble) || either(l, r, ot::kFloat);
}

}  // namespace

OperandType balanced_type(const OperandDesc& left, const OperandDesc& right)
{
    if (!is_floating_pair(left, right) && (bit_takes_constant(left, right) || bit_takes_constant(right, left)))
        return ot::kBit;
    return common_type(left, right);
}

void balance_types(CompileRun& run, OperandDesc& left, OperandDesc& right)
{
    if (!is_floating_pair(left, right) &&
        (bit_against_constant(run, left, right) || bit_against_constant(run, right, left)))
        return;
    OperandType common = common_type(left, right);
    if (common == ot::kNone)
        return;
    OperandDesc target{};
    operand_of_type(target, common);
    if (left.typeCode != common)
        left = cast_to(run, left, target);
    if (right.typeCode != common)
        right = cast_to(run, right, target);
}

OperandDesc promote_char_operand(CompileRun& run, OperandDesc d)
{
    if (d.typeCode != ot::kSignedChar && d.typeCode != ot::kUnsignedChar)
        return d;
    OperandDesc target{};
    operand_of_type(target, ot::kInt);
    return cast_to(run, d, target);
}

OperandDesc shrink_constant_always(OperandDesc d)
{
    if (d.addrKind != addr_kind::kConstant)
        return d;
    auto word = static_cast<int32_t>(const_word(d));
    if (d.typeCode == ot::kInt && word >= -128 && word <= 127)
        return retyped_constant(d, ot::kSignedChar, static_cast<uint8_t>(word));
    if (d.typeCode == ot::kInt && word >= 128 && word <= 255)
        return retyped_constant(d, ot::kUnsignedChar, static_cast<uint8_t>(word));
    if (d.typeCode == ot::kUnsignedInt && (const_word(d) & 0xFFFF) < 256)
        return retyped_constant(d, ot::kUnsignedChar, static_cast<uint8_t>(word));
    return d;
}

namespace {

// The value of a char or int constant as C reads it; false for other operands.
bool small_constant_value(const OperandDesc& d, int32_t& value)
{
    if (d.addrKind != addr_kind::kConstant)
        return false;
    switch (d.typeCode) {
    case ot::kSignedChar: value = static_cast<int8_t>(const_byte(d)); return true;
    case ot::kUnsignedChar: value = const_byte(d); return true;
    case ot::kInt: value = static_cast<int16_t>(const_word(d)); return true;
    case ot::kUnsignedInt: value = static_cast<uint16_t>(const_word(d)); return true;
    default: return false;
    }
}

// A constant against a char value becomes a constant of that char type when the byte
// comparison then gives C's result: its value lies in the char type's range, and an
// unsigned int constant only meets an unsigned char (a signed char would become unsigned int).
void narrow_against(OperandDesc& constant, const OperandDesc& other)
{
    int32_t value = 0;
    if (other.addrKind == addr_kind::kConstant || !is_char_code(other.typeCode) ||
        !small_constant_value(constant, value))
        return;
    bool is_signed = other.typeCode == ot::kSignedChar;
    if (constant.typeCode == ot::kUnsignedInt && is_signed)
        return;
    bool fits = is_signed ? value >= -128 && value <= 127 : value >= 0 && value <= 255;
    if (fits)
        constant = retyped_constant(constant, other.typeCode, static_cast<uint8_t>(value));
}

}  // namespace

void narrow_compared_constants(OperandDesc& left, OperandDesc& right)
{
    narrow_against(left, right);
    narrow_against(right, left);
}

void promote_mixed_chars(CompileRun& run, OperandDesc& left, OperandDesc& right)
{
    if (!is_char_code(left.typeCode) || !is_char_code(right.typeCode) || left.typeCode == right.typeCode)
        return;
    left = promote_char_operand(run, left);
    right = promote_char_operand(run, right);
}

OperandDesc shrink_constant(const CompileRun& run, OperandDesc d)
{
    return run.codegen.char_constants_off ? d : shrink_constant_always(d);
}

OperandDesc bitfield_base_operand(OperandDesc d)
{
    if (is_bitfield_type(d.typeCode)) {
        d.typeCode = d.typeCode == ot::kSignedField ? ot::kInt : ot::kUnsignedInt;
        d.size = 2;
    } else if (is_pointer_type(d.typeCode) && is_bitfield_type(d.pointeeType)) {
        d.pointeeType = d.pointeeType == ot::kSignedField ? ot::kInt : ot::kUnsignedInt;
        d.pointeeSize = 2;
    }
    return d;
}

// The integral promotions: a field whose values an int holds all of (a signed one, or an
// unsigned one narrower than int) is read as an int; an unsigned field of int's whole width
// as unsigned int. Without the promotions an unsigned field stays unsigned.
OperandType field_value_code(bool ansi_promotion, OperandType code, int width)
{
    if (code == ot::kSignedField)
        return ot::kInt;
    if (code != ot::kUnsignedField)
        return code;
    return ansi_promotion && width < kIntBits ? ot::kInt : ot::kUnsignedInt;
}

OperandType bitfield_value_type(const CompileRun& run, const OperandDesc& d)
{
    return field_value_code(run.codegen.ansi_promotion, d.typeCode, d.bitWidth);
}

OperandDesc bitfield_extract(CompileRun& run, OperandDesc d)
{
    if (!is_bitfield_type(d.typeCode))
        return d;
    bool is_signed = d.typeCode == ot::kSignedField;
    int width = d.bitWidth;
    int pos = d.bitPos;
    OperandDesc unit = bitfield_base_operand(d);
    OperandDesc mask{};
    constant_operand_of(mask, ot::kUnsignedInt, static_cast<int32_t>(field_mask(width, pos)));
    // In a register the unit is masked in place; from memory the AND takes a new register.
    OperandDesc place = unit;
    OperandDesc value = gen_math_result_op(run, gen_op::kAnd, &unit, &mask,
                                           unit.addrKind == addr_kind::kRegister ? &place : nullptr);
    auto shift = [&](GenOp op, int by) {
        if (by == 0)
            return;
        OperandDesc amount{};
        constant_operand_of(amount, ot::kUnsignedInt, by);
        value = math_of(run, op, value, amount);
    };
    if (!is_signed) {
        shift(gen_op::kShiftRight, pos);
        value.typeCode = bitfield_value_type(run, d);
        return value;
    }
    value.typeCode = ot::kInt;   // the right shift is arithmetic
    shift(gen_op::kShiftLeft, kIntBits - width - pos);
    shift(gen_op::kShiftRight, kIntBits - width);
    return value;
}

bool gen_field_compared(CompileRun& run, GenOp relation, OperandDesc& field, OperandDesc& other)
{
    if (!is_bitfield_type(field.typeCode))
        return false;
    int32_t value = 0;
    // A bit constant 0 reads as no integer; a floating constant never takes the field's unit.
    bool constant = const_operand_int(value, other) ||
                    (other.addrKind == addr_kind::kConstant && other.typeCode == ot::kBit);
    bool fits = constant && value >= 0 && static_cast<uint32_t>(value) <= field_mask(field.bitWidth, 0);
    bool in_place = constant && ((is_equality_op(relation) && value == 0) ||
                                 (field.typeCode == ot::kUnsignedField && fits));
    if (!in_place) {
        field = bitfield_extract(run, field);
        return true;
    }
    auto mask = static_cast<int32_t>(field_mask(field.bitWidth, field.bitPos));
    OperandDesc unit = bitfield_base_operand(field);
    unit.typeCode = ot::kUnsignedInt;
    OperandDesc mask_constant{};
    constant_operand_of(mask_constant, ot::kUnsignedInt, mask);
    field = math_of(run, gen_op::kAnd, unit, mask_constant);
    constant_operand_of(other, ot::kUnsignedInt, (value << field.bitPos) & mask);
    return false;
}
