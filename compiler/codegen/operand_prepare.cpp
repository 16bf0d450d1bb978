// Operand preparation shared by the assignment, fetch and address generators.
#include "codegen/operand_prepare.h"

#include "codegen/emitters.h"
#include "codegen/held_operands.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"

namespace ak = addr_kind;

long stack_bytes(int32_t size) { return (static_cast<long>(size) + 1) & ~1L; }

void mark_register(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind == ak::kRegister)
        reg_set_state(run, d.reg, 3);
}

OperandDesc pop_stack_top(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != ak::kStackTop)
        return d;
    OperandDesc source = d;
    OperandDesc r = gen_reg_alloc(run, d);
    if (r.reg != reg::kNone)
        gen_move_to_reg(run, &source, &r);
    gen_stack_adjust(run, stack_bytes(d.size));
    return r;
}

OperandDesc take_result_registers(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind != ak::kCallResult && d.addrKind != ak::kCallResultThroughR0)
        return d;
    OperandDesc r = take_call_result(d);
    mark_register(run, r);
    return r;
}

OperandDesc prepare_operand(CompileRun& run, const OperandDesc& d)
{
    OperandDesc r = take_result_registers(run, pop_stack_top(run, d));
    if (is_bitfield_type(r.typeCode))
        r = bitfield_extract(run, r);
    return r;
}

void drop_value(CompileRun& run, const OperandDesc& d)
{
    if (d.addrKind == ak::kStackTop)
        gen_stack_adjust(run, stack_bytes(d.size));
    else if (d.typeCode != operand_type::kStruct)
        operand_release_reg(run, take_call_result(d));
    else if (d.addrKind == ak::kRegister)
        operand_release_reg(run, d);   // a structure in a register is its address there
}

namespace {

// A structure in a register is its address there: the address moves to a register of its
// width, and stays where it is when none is free.
OperandDesc structure_address_moved(CompileRun& run, const OperandDesc& d)
{
    bool far = is_double_reg(d.reg);
    OperandDesc address = d;
    address.typeCode = far ? operand_type::kFarPointer : operand_type::kNearPointer;
    address.size = far ? 4 : 2;
    if (!reg_any_free(run, address.size))
        return d;
    OperandDesc moved = gen_reg_alloc(run, address);
    gen_move_to_reg(run, &address, &moved);
    reg_set_state(run, d.reg, 0);
    moved.typeCode = d.typeCode;
    moved.size = d.size;
    return moved;
}

}  // namespace

OperandDesc leave_return_registers(CompileRun& run, OperandDesc d)
{
    if (d.addrKind != ak::kRegister || !is_return_reg(d.reg))
        return d;
    if (d.typeCode == operand_type::kStruct)
        return structure_address_moved(run, d);
    int width = d.size;
    OperandDesc source = d;
    OperandDesc moved = d;
    // Kept values that can leave their registers for the stack do so first: pushed, this
    // result would sit above them and hold them in their registers until it came off.
    if (spill_for_register(run, width)) {
        moved = gen_reg_alloc(run, d);
        gen_move_to_reg(run, &source, &moved);
    } else {
        moved.addrKind = ak::kStackTop;
        moved.reg = reg::kNone;
        gen_move_to_mem(run, &source, &moved);
    }
    reg_set_state(run, d.reg, 0);
    return moved;
}
