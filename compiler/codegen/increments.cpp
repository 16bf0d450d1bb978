// Increments, decrements and compound assignments. Through a pointer the value is fetched
// with the pointer kept, combined, and stored back through the same pointer.
#include "codegen/assign_parts.h"
#include "codegen/assignments.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"

namespace {

OperandDesc one()
{
    OperandDesc d{};
    constant_operand_of(d, operand_type::kInt, 1);
    return d;
}

// A double object is stepped in R0-R3, where the sum would otherwise be made with the kept
// values there saved around it and left on the stack top, which the store could not take
// off into R0-R3 again: kept values leave R0-R3 first, for other registers or the stack top.
OperandDesc step_direct(CompileRun& run, GenOp op, OperandDesc x)
{
    if (x.typeCode == operand_type::kDouble)
        free_double_registers(run);
    OperandDesc by = one();
    return gen_math_assign(run, op, &x, &by);
}

// The pointer's register stays marked through the fetch, whatever the fetch releases; when the
// value is a double or is combined with one, the work is done in R0-R3, which the pointer
// leaves first. A value that found no register free but the result registers was pushed: it
// comes back into a register, where the operation can store its result in its type. A bit
// field's value is taken out of its unit, so the operation works on the value alone; the
// store through the pointer puts it back into the field.
OperandDesc fetch_keeping(CompileRun& run, OperandDesc& pointer, bool works_in_double = false)
{
    if (works_in_double || pointer.pointeeType == operand_type::kDouble)
        move_out_of_registers(run, pointer, reg::kR0R3);
    mark_register(run, pointer);
    OperandDesc v = pop_stack_top(run, gen_fetch(run, &pointer, 1));
    if (is_bitfield_type(v.typeCode))
        v = bitfield_extract(run, v);
    mark_register(run, pointer);
    return v;
}

// The combined value, which may have been pushed for the same reason, in a register to store.
OperandDesc combine_in_place(CompileRun& run, GenOp op, OperandDesc& v, const OperandDesc& right)
{
    return pop_stack_top(run, gen_math_assign(run, op, &v, &right));
}

// The value fetched through `pointer` combined with `right`, the pointer kept meanwhile for the
// store: when registers run short it goes to the stack top as any kept value does, and comes
// back into a register afterwards. A right operand waiting on the stack top is used first: the
// pointer is kept as of below it, so it goes to the stack top only once that operand is off.
// With no register free for that operand at all, the pointer is pushed at once and the
// operand read from under it.
OperandDesc combine_beside_pointer(CompileRun& run, GenOp op, OperandDesc& v, OperandDesc right, OperandDesc& pointer)
{
    if (right.addrKind == addr_kind::kStackTop && right.typeCode != operand_type::kDouble &&
        !reg_any_free(run, right.size))
        lift_from_under_pushed(run, right, pointer);
    long beneath = right.addrKind == addr_kind::kStackTop ? stack_bytes(right.size) : 0;
    OperandDesc r;
    {
        HeldOperand keep_pointer(run, &pointer, beneath);
        r = combine_in_place(run, op, v, right);
    }
    if (pointer.addrKind == addr_kind::kStackTop)
        pointer = pointer_to_register(run, pointer);
    return r;
}

GenOp inverse_of(GenOp op) { return op == gen_op::kAdd ? gen_op::kSub : gen_op::kAdd; }

OperandDesc step_indirect(CompileRun& run, GenOp op, OperandDesc pointer, const OperandDesc& info)
{
    OperandDesc v = fetch_keeping(run, pointer);
    v.pointeeType = info.pointeeType;
    v.pointeeSize = info.pointeeSize;
    v.space = info.space;
    OperandDesc r = combine_beside_pointer(run, op, v, one(), pointer);
    if (!is_bitfield_type(info.typeCode)) {
        store_at_pointer(run, r, pointer, false);
        mark_register(run, r);
        return r;
    }
    // A field's new value is what the field holds, cut to its width, and the store may move
    // the value's register into the field's place: the field is read back through the
    // pointer, whose register nothing has taken since the store released it.
    store_at_pointer(run, r, pointer, true);
    mark_register(run, pointer);
    return pop_stack_top(run, gen_fetch(run, &pointer, 0));
}

bool is_floating(OperandType t) { return t == operand_type::kFloat || t == operand_type::kDouble; }

// The value from before the step of an object reached directly. An integer or a pointer is
// taken into a register, stepped there and stored, and stepped back in its register, exact at
// the object's width. A floating value would not come back exactly, nor a bit field's, whose
// new value is cut to the field's width: it is kept, on the stack top when registers run
// short, while the object is stepped in its place.
OperandDesc step_direct_old(CompileRun& run, GenOp op, const OperandDesc& x)
{
    OperandDesc before = is_pointer_type(x.typeCode) ? pointer_to_register(run, x) : gen_load_reg(run, &x);
    mark_register(run, before);
    if (!is_floating(x.typeCode) && !is_bitfield_type(x.typeCode) && before.addrKind == addr_kind::kRegister) {
        OperandDesc after = combine_in_place(run, op, before, one());
        gen_store(run, &after, &x);
        mark_register(run, after);
        return combine_in_place(run, inverse_of(op), after, one());
    }
    keep_where_room_allows(run, before);
    {
        HeldOperand held(run, &before);
        operand_release_reg(run, step_direct(run, op, x));
    }
    return before;
}

// The value from before the step. For an integer or a pointer it is the new value stepped
// back in its register, exact at the object's width. A floating value would not come back
// exactly, nor a bit field's, whose new value is cut to the field's width: it is fetched
// first and kept, on the stack top when registers run short, while the object is fetched
// again and stepped.
OperandDesc step_indirect_old(CompileRun& run, GenOp op, OperandDesc pointer, const OperandDesc& info)
{
    if (!is_floating(info.typeCode) && !is_bitfield_type(info.typeCode)) {
        OperandDesc r = step_indirect(run, op, pointer, info);
        return combine_in_place(run, inverse_of(op), r, one());
    }
    OperandDesc before = fetch_keeping(run, pointer);
    keep_where_room_allows(run, before);
    {
        HeldOperand held(run, &before);
        drop_value(run, step_indirect(run, op, pointer, info));
    }
    return before;
}

}  // namespace

OperandDesc gen_increment(CompileRun& run, OperandDesc x) { return step_direct(run, gen_op::kAdd, x); }

OperandDesc gen_decrement(CompileRun& run, OperandDesc x) { return step_direct(run, gen_op::kSub, x); }

OperandDesc gen_increment_old(CompileRun& run, const OperandDesc& x) { return step_direct_old(run, gen_op::kAdd, x); }

OperandDesc gen_decrement_old(CompileRun& run, const OperandDesc& x) { return step_direct_old(run, gen_op::kSub, x); }

OperandDesc gen_increment_indirect(CompileRun& run, OperandDesc pointer, OperandDesc info, bool old_value)
{
    pointer = pointer_to_register(run, pointer);
    return old_value ? step_indirect_old(run, gen_op::kAdd, pointer, info)
                     : step_indirect(run, gen_op::kAdd, pointer, info);
}

OperandDesc gen_decrement_indirect(CompileRun& run, OperandDesc pointer, OperandDesc info, bool old_value)
{
    pointer = pointer_to_register(run, pointer);
    return old_value ? step_indirect_old(run, gen_op::kSub, pointer, info)
                     : step_indirect(run, gen_op::kSub, pointer, info);
}

OperandDesc gen_compound_assign(CompileRun& run, GenOp op, OperandDesc pointer, OperandDesc right, OperandDesc info)
{
    pointer = pointer_to_register(run, pointer);
    OperandDesc v;
    {
        HeldOperand keep_right(run, &right);   // it may have to leave the registers v needs
        v = fetch_keeping(run, pointer, right.typeCode == operand_type::kDouble);
    }
    v.pointeeSize = info.pointeeSize;
    v.space = info.space;
    OperandDesc r = combine_beside_pointer(run, op, v, right, pointer);
    store_at_pointer(run, r, pointer, true);
    return pointer;
}
