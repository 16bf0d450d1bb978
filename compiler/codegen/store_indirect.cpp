// Assignment through a pointer. The pointer is brought into a register unless it names its
// target itself: the address of a bit, or a constant address, which becomes an object named
// by its decimal number (with its full address when the pointer is far).
#include <string>

#include "codegen/assign_parts.h"
#include "codegen/assignments.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

void make_int_pointer(OperandDesc& p)
{
    p.typeCode = ot::kNearPointer;
    p.size = 2;
    p.pointeeType = ot::kInt;
    p.pointeeSize = 2;
    p.space = operand_space::kData;
}

bool is_bit_address(const OperandDesc& p)
{
    return p.space == 1 && p.pointeeType == ot::kBit && p.addrKind == ak::kAddressOfName;
}

// The pointee as an object of its own: its type and size, no pointer fields.
OperandDesc pointee_place(const OperandDesc& p)
{
    OperandDesc d = p;
    d.typeCode = p.pointeeType;
    d.size = p.pointeeSize;
    d.pointeeType = 0;
    d.pointeeSize = 0;
    d.space = 0;
    return d;
}

// A field reached through the pointer: AND or OR in place where the value allows, else the
// unit is fetched, the field's bits replaced, and the unit stored back.
void write_field_through(CompileRun& run, const OperandDesc& s, OperandDesc p)
{
    uint32_t mask = field_mask(p.bitWidth, p.bitPos);
    OperandDesc bits = field_bits(run, s, p.bitPos, mask);
    OperandDesc keep = unsigned_constant(~mask & 0xFFFFu);
    p = bitfield_base_operand(p);
    p.pointeeType = ot::kUnsignedInt;   // the unit is bits: a signed field's too
    if (is_constant_value(bits, 0)) {
        gen_compound_assign(run, gen_op::kAnd, p, keep, p);
        return;
    }
    if (is_constant_value(bits, mask)) {
        gen_compound_assign(run, gen_op::kOr, p, unsigned_constant(mask), p);
        return;
    }
    OperandDesc unit = gen_fetch(run, &p, 1);
    OperandDesc rest = gen_math_op(run, gen_op::kAnd, &unit, &keep);
    OperandDesc merged = gen_math_op(run, gen_op::kOr, &rest, &bits);
    gen_move_to_mem(run, &merged, &p);
    operand_release_reg(run, merged);
    operand_release_reg(run, bits);
}

// A double in memory or on the stack top goes to its place through R0-R3.
bool is_staged_double(const OperandDesc& d)
{
    return d.typeCode == ot::kDouble && d.addrKind != ak::kRegister && d.addrKind != ak::kConstant &&
           d.addrKind != ak::kCallResult && d.addrKind != ak::kCallResultThroughR0;
}

// A value that is converted to the double the pointer points to, in R0-R3.
bool widened_to_double(const OperandDesc& value, const OperandDesc& pointer)
{
    return pointer.pointeeType == ot::kDouble && value.typeCode != ot::kDouble && value.addrKind != ak::kConstant &&
           is_arith_type(value.typeCode);
}

}  // namespace

OperandDesc pointer_to_register(CompileRun& run, const OperandDesc& p)
{
    if (p.addrKind == ak::kRegister || p.addrKind == ak::kConstant || is_bit_address(p))
        return p;
    OperandDesc source = pop_stack_top(run, p);
    if (source.addrKind == ak::kRegister)
        return source;
    OperandDesc r = gen_reg_alloc(run, source);
    gen_move_to_reg(run, &source, &r);
    return r;
}

void store_at_pointer(CompileRun& run, OperandDesc s, OperandDesc p, bool release_source)
{
    std::string absolute;
    OperandDesc dest = p;
    if (is_bit_address(p)) {
        dest = pointee_place(p);
        dest.addrKind = ak::kBitVariable;
    } else if (p.addrKind == ak::kConstant) {
        dest = pointee_place(p);
        absolute = is_pointer_type(p.typeCode) || is_arith_type(p.typeCode) ? std::to_string(const_word(p)) : "!ERROR!";
        dest.name = absolute.data();
        dest.addrKind = p.space;
        dest.fixedPlace = is_far_pointer_type(p.typeCode) ? 1 : 0;
    } else {
        p = pointer_to_register(run, p);
        dest = p;
    }
    if (is_bitfield_type(p.pointeeType) && dest.addrKind == ak::kRegister)
        write_field_through(run, s, p);
    else
        gen_move_to_mem(run, &s, &dest);
    if (release_source)
        operand_release_reg(run, s);
    operand_release_reg(run, dest);
}

void gen_store_indirect(CompileRun& run, const OperandDesc* source, OperandDesc* pointer)
{
    if (!source || !pointer) {
        gen_error(run, " src/dest exp must not be NULL\n");
        return;
    }
    bool structure_result = source->typeCode == ot::kStruct && source->addrKind == ak::kCallResult;
    // The value was made before the pointer: when both were pushed the pointer is on top. A
    // pointer taken off the stack stays named by its register, where the assignment's value
    // is read back through it.
    OperandDesc p = pop_stack_top(run, *pointer);
    // A double staged in R0-R3, or a value converted to double there: a pointer held there
    // makes room first, for another register, or for the stack top while the value is
    // converted when no register is free.
    bool widened = widened_to_double(*source, p);
    bool pointer_pushed = false;
    if (is_staged_double(*source) || widened) {
        move_out_of_registers(run, p, reg::kR0R3);
        pointer_pushed = widened && p.addrKind == ak::kRegister && reg_overlaps(p.reg, reg::kR0R3);
        if (pointer_pushed)
            push_register_value(run, p);
    }
    OperandDesc s = prepare_operand(run, *source);
    if (!is_pointer_type(p.typeCode))
        make_int_pointer(p);
    if (p.pointeeType != ot::kStruct) {
        OperandDesc target = pointee_place(bitfield_base_operand(p));
        if (!is_bitfield_type(p.pointeeType) && target.size == 0)
            target.size = operand_type_size(target.typeCode);
        s = convert_for_store(run, s, target);
    }
    if (pointer_pushed)
        p = pop_stack_top(run, p);
    if (pointer->addrKind == ak::kStackTop || pointer->addrKind == ak::kRegister)
        *pointer = p;
    store_at_pointer(run, s, p, true);
    if (structure_result)
        gen_stack_adjust(run, stack_bytes(source->size));
}
