// Arithmetic: operands placed for the arithmetic emitter, pointer arithmetic scaled, and the
// double-width registers of 8- and 16-bit multiply, divide and remainder.
#include <utility>

#include "codegen/calls.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/operation_generators.h"
#include "codegen/assignments.h"
#include "codegen/quad_guard.h"
#include "codegen/registers.h"
#include "codegen/runtime_routines.h"
#include "codegen/function_frame.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

// A structure operand is worked on through its address.
void structure_to_address(CompileRun& run, OperandDesc& d)
{
    if (d.typeCode != ot::kStruct)
        return;
    bool far_model = d.addrKind == ak::kCode ? run.params.genCodeModel >= 4 : run.params.genDataModel >= 4;
    int32_t size = d.size;
    AddrKind kind = d.addrKind;
    d.typeCode = far_model ? ot::kFarPointer : ot::kNearPointer;
    d.size = far_model ? 4 : 2;
    d.pointeeType = ot::kStruct;
    d.pointeeSize = size;
    d.space = kind == ak::kLocal ? operand_space::kData : kind;
    d.addrKind = kind == ak::kLocal ? ak::kAddressOfLocal : kind == ak::kParameter ? ak::kAddressOfParameter
                                                                                   : ak::kAddressOfName;
}

// Multiply, divide and remainder work in a register twice the operand's width; a stack-top
// operand is popped into the low half of one whose other half stays free.
OperandDesc pop_for_muldiv(CompileRun& run, const OperandDesc& d, bool narrow)
{
    OperandDesc wide = d;
    wide.size = narrow ? 2 : 4;
    wide = gen_reg_alloc(run, wide);
    RegisterNumber low = reg_part(wide.reg, d.size);
    reg_set_state(run, wide.reg, RegisterState::kFree);
    return pop_stack_top_into(run, d, low);
}

bool uses_routine_registers(GenOp op, const OperandDesc& l, const OperandDesc& r)
{
    bool is_float = l.typeCode == ot::kFloat || r.typeCode == ot::kFloat;
    return is_float || (is_long_code(l.typeCode) && is_muldiv_op(op) && long_multiply_shift(op, r) == 0);
}

// Whether the emitter reads a right operand on the stack top where it is: the one- and
// two-word integer forms into a register. The operands of the routines are popped.
bool reads_right_on_stack(GenOp op, const OperandDesc& l, const OperandDesc& r)
{
    bool integer = (l.typeCode >= ot::kSignedChar && l.typeCode <= ot::kUnsignedLong) || is_pointer_type(l.typeCode);
    return integer && r.typeCode != ot::kFloat && r.typeCode != ot::kDouble && !uses_routine_registers(op, l, r);
}

void pop_left(CompileRun& run, GenOp op, OperandDesc& l, const OperandDesc& r)
{
    if (uses_routine_registers(op, l, r))
        l = pop_stack_top_into(run, l, float_place(l.size, false));
    else if (is_muldiv_op(op))
        l = pop_for_muldiv(run, l, !run.codegen.ansi_promotion && l.size == 1 && r.size == 1);
    else
        l = pop_stack_top_into(run, l, reg::kNone);
}

void pop_right(CompileRun& run, GenOp op, const OperandDesc& l, OperandDesc& r)
{
    r = pop_stack_top_into(run, r, uses_routine_registers(op, l, r) ? float_place(r.size, true) : reg::kNone);
}

// Stack-top operands are popped; when both are there the right one, pushed last, comes off
// first. With `right_may_stay` a right operand that the emitter reads on the stack top stays
// there until the operation is done.
void pop_stack_operands(CompileRun& run, GenOp op, OperandDesc& l, OperandDesc& r, bool right_may_stay)
{
    if (l.typeCode == ot::kDouble && r.typeCode == ot::kDouble) {
        pop_double_operands(run, l, r);
        return;
    }
    bool left_on_top = l.addrKind == ak::kStackTop && !stays_on_top(run, l, r);
    bool right_on_top = r.addrKind == ak::kStackTop && !stays_on_top(run, r, l);
    // A right double above a left operand of another type, with R0-R3 held by values that
    // can neither leave it nor go to the stack (a branch runs): the left one comes out from
    // under the double, which waits on the stack top while the left one is converted (see
    // double_stays_on_top).
    if (left_on_top && right_on_top && r.typeCode == ot::kDouble && l.typeCode != ot::kDouble &&
        !quad_room(run) && !free_double_registers(run) && lift_from_under(run, l, r))
        return;
    if (right_on_top && (left_on_top || !right_may_stay || !reads_right_on_stack(op, l, r)))
        pop_right(run, op, l, r);
    // With the right one off the stack the left one may be the one that stays.
    if (left_on_top && !stays_on_top(run, l, r))
        pop_left(run, op, l, r);
}

// Whether the operands go to the emitter as they are: no conversion, no pointer arithmetic and
// no bit field destination to extract, nothing that could push a value above a right operand
// left on the stack top.
bool taken_as_they_are(const CompileRun& run, GenOp op, const OperandDesc& l, const OperandDesc& r)
{
    bool chars = l.typeCode == ot::kSignedChar || l.typeCode == ot::kUnsignedChar;
    bool same = is_shift_op(op) || (l.typeCode == r.typeCode && !(chars && run.codegen.ansi_promotion)) ||
                same_width_integers(l.typeCode, r.typeCode);
    return same && !is_pointer_type(l.typeCode) && !is_pointer_type(r.typeCode) && !is_bitfield_type(l.typeCode);
}

void pop_operands(CompileRun& run, GenOp op, OperandDesc& l, OperandDesc& r)
{
    carry_beside_value(run, l, r);
    pop_stack_operands(run, op, l, r, taken_as_they_are(run, op, l, r));
    // A bit field on the left is the destination of a compound assignment, whose value the
    // operation reads before it stores the result back; values come read (expr/field_values.h).
    l = bitfield_extract(run, take_call_result(l));
    if (r.addrKind != ak::kNoOperand) {
        r = take_call_result(r);
        return;
    }
    // The absent operand of a one-operand operation has the type of the value it goes with.
    r.typeCode = l.typeCode;
    r.size = l.size;
}

OperandDesc fitting_unsigned_constant(int32_t value)
{
    OperandDesc c{};
    constant_operand_of(c, value > 65535 ? ot::kUnsignedLong : ot::kUnsignedInt, value);
    return c;
}

OperandDesc of_type(OperandType type)
{
    OperandDesc d{};
    operand_of_type(d, type);
    return d;
}

// An integer added to or taken from a pointer counts in elements.
void scale_index(CompileRun& run, const OperandDesc& pointer, OperandDesc& index)
{
    bool far = pointer.typeCode == ot::kFarPointer;
    index = cast_to(run, index, of_type(far ? ot::kUnsignedLong : ot::kUnsignedInt));
    if (pointer.pointeeSize != 1) {
        bool saved = run.codegen.ansi_promotion;
        run.codegen.ansi_promotion = true;
        OperandDesc scale = fitting_unsigned_constant(pointer.pointeeSize);
        if (far)
            scale = cast_to(run, scale, of_type(ot::kUnsignedLong));
        index = math_of(run, gen_op::kMul, index, scale);
        run.codegen.ansi_promotion = saved;
    }
    index.typeCode = pointer.typeCode;   // the same width: the value is the byte offset
    index.pointeeType = pointer.pointeeType;
    index.pointeeSize = pointer.pointeeSize;
    index.space = pointer.space;
}

// Whether a one-operand operation or a shift gives another value on a char operand than on
// the int it is promoted to. A right shift and the complement of a signed char give the same
// value in the byte, so they stay byte-wide; a left shift, a negation and the complement of
// an unsigned char reach beyond it.
bool promotion_changes_value(GenOp op, const OperandDesc& l)
{
    if (l.typeCode != ot::kSignedChar && l.typeCode != ot::kUnsignedChar)
        return false;
    if (op == gen_op::kShiftRight)
        return false;
    return !(op == gen_op::kCpl && l.typeCode == ot::kSignedChar);
}

// Pointer arithmetic, or the usual conversions; true when a signed char multiply was widened
// and its product goes back to a signed char (without the integer promotions only).
bool convert_operands(CompileRun& run, GenOp op, OperandDesc& l, OperandDesc& r)
{
    if (op == gen_op::kAdd && is_pointer_type(r.typeCode) && is_arith_type(l.typeCode))
        std::swap(l, r);
    bool additive = op == gen_op::kAdd || op == gen_op::kSub;
    if (additive && is_pointer_type(l.typeCode) && is_arith_type(r.typeCode)) {
        scale_index(run, l, r);
        return false;
    }
    if (op == gen_op::kSub && is_pointer_type(l.typeCode) && is_pointer_type(r.typeCode)) {
        if (l.typeCode != r.typeCode) {
            OperandDesc& near = l.typeCode == ot::kNearPointer ? l : r;
            near = cast_to(run, near, l.typeCode == ot::kNearPointer ? r : l);
        }
        OperandType as = l.typeCode == ot::kFarPointer ? ot::kUnsignedLong : ot::kUnsignedInt;
        l = cast_to(run, l, of_type(as));
        r = cast_to(run, r, of_type(as));
        return false;
    }
    if (is_unary_op(op) || is_shift_op(op)) {
        if (run.codegen.ansi_promotion && promotion_changes_value(op, l)) {
            l = promote_char_operand(run, l);
            if (is_unary_op(op)) {   // the absent operand goes with the promoted one
                r.typeCode = l.typeCode;
                r.size = l.size;
            }
        }
        return false;
    }
    bool signed_char_mul = op == gen_op::kMul && l.typeCode == ot::kSignedChar && r.typeCode == ot::kSignedChar;
    if (run.codegen.ansi_promotion || signed_char_mul) {
        l = promote_char_operand(run, l);
        r = promote_char_operand(run, r);
    }
    balance_types(run, l, r);
    return signed_char_mul && !run.codegen.ansi_promotion;   // promoted, the product is an int
}

bool only_return_pair_free(const CompileRun& run)
{
    if (!reg_is_free(run, reg::kR0R1))
        return false;
    for (RegisterNumber r = reg::kR0R1 + 1; r <= reg::kR0R1 + 7; ++r)
        if (reg_is_free(run, r))
            return false;
    return true;
}

// 8- and 16-bit multiply, divide and remainder: the left operand in a register twice its width.
OperandDesc widened_left(CompileRun& run, OperandDesc l)
{
    int wide = l.size * 2;
    // In place only when the value is the low half of the wider register.
    RegisterNumber r = wide == 2 ? reg_low_word(l.reg) : reg_double_of(l.reg);
    bool low_half = wide == 2 ? reg_low_byte(r) == l.reg : reg_low_word(r) == l.reg;
    if (l.addrKind == ak::kRegister && low_half && reg_can_widen(run, l.reg, wide)) {
        reg_set_state(run, r, RegisterState::kTaken);
        OperandDesc placed = l;
        placed.reg = r;
        return placed;
    }
    OperandType wider = l.typeCode == ot::kSignedChar ? ot::kInt
                       : l.typeCode == ot::kUnsignedChar ? ot::kUnsignedInt
                       : l.typeCode == ot::kInt ? ot::kLong : ot::kUnsignedLong;
    OperandDesc target = of_type(wider);
    // The R0:R1 pair is used when the value is in R1 and R0 is free, and when it is the only
    // free pair: a conversion into it would hand the return registers on to the stack top,
    // where the operation cannot take its left operand.
    bool in_r1 = l.reg == reg::kR0 + 1 && reg_is_free(run, reg::kR0);
    if (wide == 4 && l.addrKind == ak::kRegister && (in_r1 || only_return_pair_free(run))) {
        OperandDesc pair = l;
        pair.reg = reg::kR0R1;
        pair.typeCode = wider;
        pair.size = 4;
        reg_set_state(run, reg::kR0R1, RegisterState::kTaken);
        OperandDesc from = l;
        gen_cast(run, &from, &pair);
        if (!in_r1)
            operand_release_reg(run, l);
        pair.typeCode = l.typeCode;
        pair.size = l.size;
        return pair;
    }
    // With no pair free but the return pair, the conversion hands its value to the stack top.
    OperandDesc converted = pop_stack_top_into(run, cast_to(run, l, target), reg::kNone);
    if (converted.addrKind == ak::kConstant) {
        // A constant converts without code; the operation still needs it in the wide register.
        OperandDesc placed = gen_reg_alloc(run, converted);
        gen_move_to_reg(run, &converted, &placed);
        converted = placed;
    }
    converted.typeCode = l.typeCode;   // the value keeps its type; the register is the wide one
    converted.size = l.size;
    return converted;
}

// False for an operation the emitter folds: a constant with a constant or nothing.
bool result_needs_code(const OperandDesc& l, const OperandDesc& r)
{
    return !(l.addrKind == ak::kConstant && (r.addrKind == ak::kConstant || r.addrKind == ak::kNoOperand));
}

// The XA combines bits in the carry flag alone: a bit result is made there. A right operand
// already in the carry changes places with the left one (& and | are commutative), which is
// then combined into it rather than loaded over it.
OperandDesc carry_place(OperandDesc& l, OperandDesc& r)
{
    if (r.addrKind == ak::kCarry && l.addrKind != ak::kCarry)
        std::swap(l, r);
    return carry_operand(l);
}

OperandDesc result_place(CompileRun& run, GenOp op, OperandDesc& l, OperandDesc& r)
{
    if (!result_needs_code(l, r))
        return l;
    if (l.typeCode == ot::kBit && !is_unary_op(op))
        return carry_place(l, r);
    if (is_muldiv_op(op) && l.size <= 2 && is_arith_type(l.typeCode) && l.typeCode != ot::kFloat) {
        l = widened_left(run, l);
        return l;
    }
    RegisterNumber pair = reg::kNone;
    if (is_muldiv_op(op) && is_long_code(l.typeCode) && long_multiply_shift(op, r) == 0)
        pair = float_place(4, false);
    else if (l.typeCode == ot::kFloat)
        pair = float_place(4, false);
    if (pair != reg::kNone && reg_is_free(run, pair)) {
        OperandDesc placed = l;
        placed.addrKind = ak::kRegister;
        placed.reg = pair;
        reg_set_state(run, pair, RegisterState::kTaken);
        return placed;
    }
    if (l.addrKind == ak::kRegister)
        return l;
    return gen_reg_alloc(run, l);
}

// The low part (multiply, divide) or the high part (remainder) of the wide register.
void narrow_muldiv_result(CompileRun& run, GenOp op, OperandDesc& result)
{
    if (result.addrKind != ak::kRegister)
        return;
    RegisterNumber wide = result.reg;
    bool words = is_double_reg(wide);
    if (!words && !is_word_reg(wide))
        return;
    reg_set_state(run, wide, RegisterState::kFree);
    if (op == gen_op::kMod)
        result.reg = words ? reg_high_word(wide) : reg_high_byte(wide);
    else
        result.reg = words ? reg_low_word(wide) : reg_low_byte(wide);
    reg_set_state(run, result.reg, RegisterState::kTaken);
}

OperandDesc constant_of(OperandType type, int32_t value)
{
    OperandDesc c{};
    constant_operand_of(c, type, value);
    return c;
}

// Negation and complement forms that are not one instruction; false when the plain
// operation is to be written.
bool special_unary(CompileRun& run, GenOp op, OperandDesc& l, OperandDesc& result)
{
    if (l.addrKind == ak::kConstant)
        return false;
    if (op == gen_op::kNeg && l.typeCode == ot::kDouble) {
        OperandDesc from = l;
        if (!is_reg_operand(l, reg::kR0R3))
            gen_move_to_reg(run, &from, &result);
        gen_call_insn(run, double_routine(run, gen_op::kNeg, false));
        return true;
    }
    if (op == gen_op::kNeg &&
        (is_long_code(l.typeCode) || (result.addrKind != ak::kRegister && l.typeCode != ot::kFloat))) {
        OperandDesc absent = l;
        absent.addrKind = ak::kNoOperand;
        gen_math(run, gen_op::kCpl, &l, &absent, &result);
        OperandDesc one = constant_of(l.typeCode, 1);
        OperandDesc again = result;
        gen_math(run, gen_op::kAdd, &again, &one, &result);
        return true;
    }
    if (op == gen_op::kNeg && l.typeCode == ot::kFloat) {
        OperandDesc from = l;
        if (!is_reg_operand(l, result.reg))
            gen_move_to_reg(run, &from, &result);
        OperandDesc sign = result;
        sign.typeCode = ot::kUnsignedChar;
        sign.size = 1;
        sign.reg = reg_high_byte(result.reg);
        OperandDesc mask = constant_of(ot::kUnsignedChar, 128);
        OperandDesc same = sign;
        gen_math(run, gen_op::kXor, &same, &mask, &sign);
        return true;
    }
    if (op == gen_op::kCpl && l.typeCode == ot::kBit && l.addrKind != ak::kCarry) {
        // A bit is complemented in the carry flag, which the emitter has no other form for.
        OperandDesc carry = carry_operand(l);
        gen_move_to_reg(run, &l, &carry);
        l = carry;
    }
    if (op == gen_op::kCpl && l.addrKind == ak::kCarry) {
        operand_release_reg(run, result);   // the flag holds the result, not a register
        OperandDesc psw{};
        operand_of_type(psw, ot::kUnsignedChar);
        static char kPswl[] = "?C_PSWL";
        psw.addrKind = ak::kDirectData;
        psw.name = kPswl;
        OperandDesc mask = constant_of(ot::kUnsignedChar, 128);
        OperandDesc same = psw;
        gen_math(run, gen_op::kXor, &same, &mask, &psw);
        result = l;
        return true;
    }
    if (op == gen_op::kCpl && result.addrKind != ak::kRegister && l.typeCode != ot::kBit) {
        OperandDesc all = constant_of(l.typeCode, -1);
        gen_math(run, gen_op::kXor, &l, &all, &result);
        return true;
    }
    return false;
}

// A pointer difference counts elements; otherwise a pointer operand types the result.
void pointer_result(CompileRun& run, const OperandDesc& l, const OperandDesc& r, bool pointer_difference,
                    OperandDesc& result)
{
    if (pointer_difference) {
        // The byte distance is signed: an element count below zero divides toward zero.
        result.typeCode = result.size == 4 ? ot::kLong : ot::kInt;
        if (r.pointeeSize != 1 && r.pointeeSize != 0) {
            bool saved = run.codegen.ansi_promotion;
            run.codegen.ansi_promotion = true;
            OperandType divisor = result.size == 4 || r.pointeeSize > 32767 ? ot::kLong : ot::kInt;
            result = math_of(run, gen_op::kDiv, result, constant_of(divisor, r.pointeeSize));
            run.codegen.ansi_promotion = saved;
        }
        result.pointeeType = 0;
        result.pointeeSize = 0;
        result.space = 0;
        return;
    }
    const OperandDesc* pointer = is_pointer_type(l.typeCode) ? &l : is_pointer_type(r.typeCode) ? &r : nullptr;
    if (!pointer)
        return;
    result.typeCode = pointer->typeCode;
    result.size = pointer->size;
    result.pointeeType = pointer->pointeeType;
    result.pointeeSize = pointer->pointeeSize;
    result.space = pointer->space;
}

bool is_integer_constant(const OperandDesc& d)
{
    return d.addrKind == ak::kConstant && d.typeCode >= ot::kSignedField && d.typeCode <= ot::kUnsignedLong;
}

// A named object's address moved by a constant number of elements is the same name further
// on: no code, so that it also serves where only constant addresses may stand (file-level
// initial values). False when the pair is not of that form.
bool moved_name(CompileRun& run, GenOp op, const OperandDesc& l, const OperandDesc& r, OperandDesc& moved)
{
    if (op != gen_op::kAdd && op != gen_op::kSub)
        return false;
    bool swapped = op == gen_op::kAdd && is_integer_constant(l);
    const OperandDesc& address = swapped ? r : l;
    const OperandDesc& count = swapped ? l : r;
    if (address.addrKind != ak::kAddressOfName || !address.name || !is_pointer_type(address.typeCode) ||
        !is_integer_constant(count))
        return false;
    auto elements = static_cast<int64_t>(operand_const_value(run, count));
    int64_t step = address.pointeeSize > 0 ? address.pointeeSize : 1;
    moved = address;
    // Summed wide: a far step from a displaced name wraps in the 32-bit field, not in the sum.
    int64_t displacement = address.displacement + (op == gen_op::kSub ? -elements : elements) * step;
    moved.displacement = static_cast<int32_t>(displacement);
    return true;
}

}  // namespace

OperandDesc gen_math_result_op(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right,
                               const OperandDesc* destination)
{
    if (!left) {
        gen_error(run, " (gen_math_result_op) Left exp must not be NULL\n");
        return OperandDesc{};
    }
    if (!right && !is_unary_op(op)) {
        gen_error(run, " Right exp must not be NULL\n");
        return OperandDesc{};
    }
    OperandDesc l = *left;
    OperandDesc r = right ? *right : l;
    OperandDesc moved{};
    if (!destination && right && moved_name(run, op, l, r, moved))
        return moved;
    structure_to_address(run, l);
    structure_to_address(run, r);
    if (is_unary_op(op)) {
        r = l;
        r.addrKind = ak::kNoOperand;
        r.name = nullptr;
    } else if (!run.codegen.ansi_promotion && l.typeCode != r.typeCode) {
        l = shrink_constant(run, l);
        r = shrink_constant(run, r);
    }
    // The emitter takes a frame object's address only as the left operand of a register
    // result (an LEA into it): as the right operand it is computed into a register first. A
    // sum with an integer on the left is turned round below.
    bool turned_round = op == gen_op::kAdd && is_arith_type(l.typeCode);
    if (!turned_round)
        r = frame_address_in_register(run, r);
    pop_operands(run, op, l, r);
    OperandDesc original_l = l;
    OperandDesc original_r = r;
    bool pointer_difference = op == gen_op::kSub && is_pointer_type(l.typeCode) && is_pointer_type(r.typeCode);
    bool right_waited = r.addrKind == ak::kStackTop && l.addrKind != ak::kStackTop;
    bool narrow_back = convert_operands(run, op, l, r);
    right_double_on_top(run, right_waited, l, r);
    // A conversion that found no register free left its value on the stack top.
    pop_stack_operands(run, op, l, r, true);
    if (op == gen_op::kXor && l.typeCode == ot::kBit && r.typeCode == ot::kBit &&
        (l.addrKind == ak::kConstant || r.addrKind == ak::kConstant)) {
        OperandDesc& constant = l.addrKind == ak::kConstant ? l : r;
        OperandDesc other = l.addrKind == ak::kConstant ? r : l;
        if (const_word(constant) == 0)
            return other;
        return gen_math_result_op(run, gen_op::kCpl, &other, nullptr, destination);
    }
    // A double works in R0-R3: in the operand that is already there, else in the group taken
    // with its live parts saved.
    bool in_quad = is_reg_operand(l, reg::kR0R3) || is_reg_operand(r, reg::kR0R3);
    bool takes_quad = l.typeCode == ot::kDouble && !in_quad && result_needs_code(l, r);
    QuadGuard guard{0};
    OperandDesc result = l;
    if (takes_quad) {
        bool left_on_top = l.addrKind == ak::kStackTop;
        bool right_on_top = r.addrKind == ak::kStackTop;
        if (left_on_top && right_on_top)
            guard = quad_take_over_pair(run, l, r);
        else if (left_on_top || right_on_top)
            guard = quad_take_over(run, left_on_top ? l : r);
        else
            guard = quad_take(run);
        result.addrKind = ak::kRegister;
        result.reg = reg::kR0R3;
    } else if (l.typeCode == ot::kDouble && in_quad) {
        result.addrKind = ak::kRegister;
        result.reg = reg::kR0R3;
    } else {
        result = result_place(run, op, l, r);
    }
    // The emitter may stage a right operand it reads on the stack top into a register, and
    // change `r` to name that register: what the stack holds is known from before.
    long right_on_stack = r.addrKind == ak::kStackTop && r.typeCode != ot::kDouble ? stack_bytes(r.size) : 0;
    if (!(is_unary_op(op) && special_unary(run, op, l, result)))
        gen_math(run, op, &l, &r, &result);
    if (right_on_stack != 0)
        gen_stack_adjust(run, right_on_stack);   // read where it was: now it is done with
    if (takes_quad)
        result = quad_give_back(run, guard, result);
    if (is_muldiv_op(op) && l.size <= 2 && result.addrKind == ak::kRegister && l.typeCode != ot::kFloat)
        narrow_muldiv_result(run, op, result);
    if (narrow_back) {
        OperandDesc signed_char{};
        operand_of_type(signed_char, ot::kSignedChar);
        result = cast_to(run, result, signed_char);
    }
    if (destination && destination->addrKind != ak::kConstant && destination->addrKind != ak::kStackTop) {
        gen_store(run, &result, destination);
        if (!is_reg_operand(*destination, result.reg))
            operand_release_reg(run, result);
        result = *destination;
    }
    pointer_result(run, original_l, original_r, pointer_difference, result);
    if (!is_reg_operand(l, result.reg))
        operand_release_reg(run, l);
    if (!is_reg_operand(r, result.reg))
        operand_release_reg(run, r);
    if (result.addrKind == ak::kRegister)
        reg_set_state(run, result.reg, RegisterState::kTaken);
    reserve_fixed_regs(run);
    return leave_return_registers(run, result);
}

OperandDesc gen_math_op(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right)
{
    return gen_math_result_op(run, op, left, right, nullptr);
}

OperandDesc gen_math_assign(CompileRun& run, GenOp op, const OperandDesc* left, const OperandDesc* right)
{
    // The destination keeps the low bits of the result. Those of a sum, difference, product,
    // bitwise result or shift do not depend on the high bits the promotions would add, so the
    // operation is worked at the operands' width; those of a quotient or remainder do.
    bool saved = run.codegen.ansi_promotion;
    if (op != gen_op::kDiv && op != gen_op::kMod)
        run.codegen.ansi_promotion = false;
    OperandDesc result = gen_math_result_op(run, op, left, right, left);
    run.codegen.ansi_promotion = saved;
    return result;
}
