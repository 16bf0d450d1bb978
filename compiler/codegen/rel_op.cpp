// Comparisons placed for the comparison emitter. Operands on the stack top are popped into
// registers and the stack released before the compare, so that both paths of the branch
// leave the stack as it was.
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/gen_error.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/assign_parts.h"
#include "codegen/assignments.h"
#include "codegen/const_fold.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

bool is_bit_constant_01(const OperandDesc& d, uint32_t& value)
{
    if (d.addrKind != ak::kConstant || !is_arith_type(d.typeCode) || d.typeCode == ot::kFloat ||
        d.typeCode == ot::kDouble)
        return false;
    value = d.typeCode == ot::kSignedChar || d.typeCode == ot::kUnsignedChar ? const_byte(d) : const_word(d);
    return value <= 1;
}

OperandDesc absent_bit()
{
    OperandDesc d{};
    operand_of_type(d, ot::kBit);
    d.addrKind = ak::kNoOperand;
    return d;
}

// A bit against 0 or 1 for (in)equality tests the bit alone.
void bit_alone(GenOp& relation, OperandDesc& bit, OperandDesc& other)
{
    uint32_t value = 0;
    if (bit.typeCode != ot::kBit || !is_equality_op(relation) || !is_bit_constant_01(other, value))
        return;
    other = absent_bit();
    if (value == 1)   // equal to 1 is not equal to 0, and the other way round
        relation = relation == gen_op::kEqual ? gen_op::kNotEqual
                 : relation == gen_op::kNotEqual ? gen_op::kEqual
                 : relation == gen_op::kNegatedEqual ? gen_op::kNegatedNotEqual : gen_op::kNegatedEqual;
}

// The XA branches on a bit only for being set or clear: in an ordering a bit is the int 0 or
// 1 it holds.
void ordered_bit_as_int(CompileRun& run, GenOp relation, OperandDesc& d)
{
    if (d.typeCode != ot::kBit || is_equality_op(relation))
        return;
    OperandDesc as_int{};
    operand_of_type(as_int, ot::kInt);
    d = cast_to(run, d, as_int);
}

bool is_float_pair(const OperandDesc& l, const OperandDesc& r)
{
    return l.typeCode == ot::kFloat || r.typeCode == ot::kFloat;
}

// A float left goes into R2:R3 for ?c_fcmp (or a new register when R2:R3 is taken), into R0:R1
// when it is the source's right operand, `exchanged`; a double is placed by the compare itself,
// which saves what R0-R3 holds. Equality goes through the routines too: +0.0 equals -0.0
// although their bits differ.
void place_float_operands(CompileRun& run, OperandDesc& l, bool exchanged)
{
    if (l.typeCode != ot::kFloat || l.addrKind == ak::kRegister)
        return;
    OperandDesc placed = register_place(run, l, float_place(4, exchanged));
    OperandDesc from = l;
    gen_move_to_reg(run, &from, &placed);
    l = placed;
}

// A double left on the stack top beside one elsewhere goes right, where the compare routine
// reads it in place.
bool should_swap(const OperandDesc& l, const OperandDesc& r)
{
    bool l_address = l.addrKind >= ak::kConstant && l.addrKind <= ak::kAddressOfParameter;
    bool double_left_on_top = l.typeCode == ot::kDouble && l.addrKind == ak::kStackTop && r.addrKind != ak::kStackTop;
    return (r.addrKind == ak::kRegister && l.addrKind != ak::kRegister) || l_address || double_left_on_top;
}

// Stack-top operands are popped into registers and the stack released before the compare.
// When both are on the stack the right one, pushed last, comes off first. Two doubles take
// R0-R3 for one of them, and the compare routine reads the other one on the stack top.
void pop_compared_operands(CompileRun& run, OperandDesc& l, OperandDesc& r)
{
    if (l.typeCode == ot::kDouble && r.typeCode == ot::kDouble) {
        pop_double_operands(run, l, r);
        if (r.addrKind == ak::kStackTop && !is_reg_operand(take_call_result(l), reg::kR0R3) &&
            l.addrKind != ak::kStackTop && quad_room(run))
            r = pop_stack_top_into(run, r, reg::kR0R3);
        return;
    }
    bool floats = is_float_pair(l, r);
    if (r.addrKind == ak::kStackTop && !stays_on_top(run, r, l))
        r = pop_stack_top_into(run, r, floats ? float_place(r.size, true) : reg::kNone);
    if (l.addrKind == ak::kStackTop && !stays_on_top(run, l, r))
        l = pop_stack_top_into(run, l, floats ? float_place(l.size, false) : reg::kNone);
}

}  // namespace

void gen_rel_op(CompileRun& run, GenOp relation, const OperandDesc* left, const OperandDesc* right,
                const std::string& label)
{
    if (!left) {
        gen_error(run, " (gen_rel_op) Left exp must not be NULL\n");
        return;
    }
    if (!right) {
        gen_error(run, " (gen_rel_op) Right exp must not be NULL\n");
        return;
    }
    OperandDesc l = *left;
    OperandDesc r = *right;
    // Under the integer promotions both sides compare as ints; bytes serve where they give the
    // same answer. Without them, constants that fit are compared as chars.
    bool promoted = run.codegen.ansi_promotion;
    if (promoted) {
        narrow_compared_constants(l, r);
    } else {
        l = shrink_constant_always(l);
        r = shrink_constant_always(r);
    }
    bit_alone(relation, l, r);
    bit_alone(relation, r, l);
    carry_beside_value(run, l, r);
    l = frame_address_in_register(run, l);
    r = frame_address_in_register(run, r);
    pop_compared_operands(run, l, r);
    l = take_call_result(l);
    r = take_call_result(r);
    ordered_bit_as_int(run, relation, l);
    ordered_bit_as_int(run, relation, r);
    if (is_pointer_type(l.typeCode) && is_pointer_type(r.typeCode) && l.typeCode != r.typeCode) {
        OperandDesc& near = l.typeCode == ot::kNearPointer ? l : r;
        near = cast_to(run, near, l.typeCode == ot::kNearPointer ? r : l);
    }
    for (OperandDesc* d : {&l, &r})
        if (is_pointer_type(d->typeCode))
            d->typeCode = d->typeCode == ot::kFarPointer ? ot::kUnsignedLong : ot::kUnsignedInt;
    if (promoted)
        promote_mixed_chars(run, l, r);
    if (r.addrKind != ak::kNoOperand) {
        bool right_waited = r.addrKind == ak::kStackTop && l.addrKind != ak::kStackTop;
        balance_types(run, l, r);
        right_double_on_top(run, right_waited, l, r);
    }
    // A conversion above pushes its result when no register is free to take it from R0-R3.
    pop_compared_operands(run, l, r);
    bool exchanged = should_swap(l, r);
    if (exchanged) {
        std::swap(l, r);
        relation = swap_relation(relation);
    }
    place_float_operands(run, l, exchanged);
    gen_rel(run, relation, &l, &r, label, exchanged);
    operand_release_reg(run, l);
    operand_release_reg(run, r);
}

namespace {

// A constant of a type a comparison folds: chars, ints, longs, float and double.
bool is_foldable_constant(const OperandDesc& d)
{
    bool arithmetic = (d.typeCode >= ot::kSignedChar && d.typeCode <= ot::kFloat) || d.typeCode == ot::kDouble;
    return d.addrKind == ak::kConstant && arithmetic;
}

}  // namespace

bool gen_rel_constants(CompileRun& run, GenOp relation, const OperandDesc& left, const OperandDesc& right,
                       bool& holds)
{
    if (!is_foldable_constant(left) || !is_foldable_constant(right))
        return false;
    // The conversions gen_rel_op makes of two constants, which make no code.
    OperandDesc l = left;
    OperandDesc r = right;
    if (run.codegen.ansi_promotion) {
        promote_mixed_chars(run, l, r);
    } else {
        l = shrink_constant_always(l);
        r = shrink_constant_always(r);
    }
    balance_types(run, l, r);
    holds = constant_relation_holds(run, relation, l, r);
    return true;
}
