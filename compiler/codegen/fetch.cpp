// Fetching what a pointer refers to: a bit named by its address, a structure named by the
// register that holds its address, or any other value loaded into a new register.
#include "codegen/assignments.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/held_operands.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/quad_guard.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

void clear_pointer_fields(OperandDesc& d)
{
    d.pointeeType = 0;
    d.pointeeSize = 0;
}

// A pointer on the stack top goes to the return registers of its width when they are free.
OperandDesc pop_into_return_registers(CompileRun& run, const OperandDesc& p)
{
    RegisterNumber r = p.size == 4 ? reg::kR0R1 : p.size == 1 ? reg::kR0L : reg::kR0;
    if (p.addrKind != ak::kStackTop || !reg_is_free(run, r))
        return p;
    OperandDesc source = p;
    OperandDesc into = p;
    into.addrKind = ak::kRegister;
    into.reg = r;
    gen_move_to_reg(run, &source, &into);
    gen_stack_adjust(run, stack_bytes(p.size));
    reg_set_state(run, r, RegisterState::kTaken);
    return into;
}

OperandDesc fetch_structure(CompileRun& run, OperandDesc p)
{
    OperandDesc r = p;
    if (p.addrKind != ak::kRegister) {
        OperandDesc source = p;
        r = gen_reg_alloc(run, p);
        gen_move_to_reg(run, &source, &r);
        if (p.addrKind == ak::kStackTop)
            gen_stack_adjust(run, stack_bytes(p.size));
    }
    r.typeCode = ot::kStruct;
    r.addrKind = ak::kRegister;
    r.size = p.pointeeSize;
    r.space = p.space;
    clear_pointer_fields(r);
    return r;
}

// Whether R0-R3 would be free with the pointer's register given up.
bool quad_free_beside(CompileRun& run, const OperandDesc& p)
{
    uint32_t mask = run.codegen.reg_mask;
    operand_release_reg(run, p);
    bool free = reg_is_free(run, reg::kR0R3);
    run.codegen.reg_mask = mask;
    return free;
}

// Before a double is fetched: kept values leave R0-R3 where they can, and a pointer there
// beside a value that cannot leaves it itself, for the fetch to save the value around it.
void clear_for_double(CompileRun& run, OperandDesc& p)
{
    make_double_room(run);
    if (p.addrKind == ak::kRegister && reg_overlaps(p.reg, reg::kR0R3) && !quad_free_beside(run, p))
        move_out_of_registers(run, p, reg::kR0R3);
}

// A double is fetched into R0-R3. When values live there that neither move nor go to the
// stack top in order, they are saved around the fetch, and the double ends on the stack top
// (see quad_guard.h); the pointer must then lie below the stack top, and outside R0-R3 unless
// it is not kept: the loads read the word that lands on the pointer last.
bool needs_quad_guard(CompileRun& run, const OperandDesc& p, int keep)
{
    bool in_quad = p.addrKind == ak::kRegister && reg_overlaps(p.reg, reg::kR0R3);
    if (p.addrKind == ak::kStackTop || (in_quad && keep != 0))
        return false;
    return !free_double_registers(run);
}

OperandDesc fetch_value(CompileRun& run, OperandDesc p, OperandType field_type, int keep)
{
    p = pop_into_return_registers(run, p);
    bool on_top = p.addrKind == ak::kStackTop;
    long pointer_bytes = stack_bytes(p.size);
    OperandDesc shape{};
    shape.typeCode = p.pointeeType;
    shape.size = p.pointeeSize;
    if (shape.size == 8)
        clear_for_double(run, p);
    // A pointer not kept gives up its register first: the value may take it (the load reads
    // the word that lands on the pointer last), which is all the room there may be.
    if (keep == 0)
        operand_release_reg(run, p);
    bool guarded = shape.size == 8 && needs_quad_guard(run, p, keep);
    QuadGuard guard = guarded ? quad_take(run) : QuadGuard{0};
    OperandDesc result = guarded ? in_register(run, shape, reg::kR0R3) : gen_reg_alloc(run, shape);
    OperandDesc pointer = p;
    gen_indirect(run, &pointer, &result);
    if (field_type != 0) {   // the field's place in its unit comes with the pointer to it
        result.typeCode = field_type;
        result.bitWidth = p.bitWidth;
        result.bitPos = p.bitPos;
    }
    reg_set_state(run, result.reg, RegisterState::kTaken);
    if (on_top)
        gen_stack_adjust(run, pointer_bytes);
    return guarded ? quad_give_back(run, guard, result) : result;
}

}  // namespace

OperandDesc gen_fetch(CompileRun& run, const OperandDesc* pointer, int keep)
{
    if (!pointer) {
        gen_error(run, " exp must not be NULL\n");
        return OperandDesc{};
    }
    if (pointer->pointeeType == ot::kFunction)
        return *pointer;
    OperandDesc p = take_result_registers(run, *pointer);
    if (!is_pointer_type(p.typeCode)) {
        p.typeCode = ot::kNearPointer;
        p.size = 2;
        p.pointeeType = ot::kInt;
        p.pointeeSize = 2;
        p.space = operand_space::kData;
    }
    OperandType field_type = is_bitfield_type(p.pointeeType) ? p.pointeeType : 0;
    if (field_type != 0)
        p = bitfield_base_operand(p);
    if (p.space == 1 && p.pointeeType == ot::kBit && p.addrKind == ak::kAddressOfName) {
        OperandDesc bit = p;
        bit.typeCode = ot::kBit;
        bit.addrKind = ak::kBitVariable;
        bit.size = p.pointeeSize;
        clear_pointer_fields(bit);
        bit.space = 0;
        return bit;
    }
    OperandDesc result = p.pointeeType == ot::kStruct ? fetch_structure(run, p) : fetch_value(run, p, field_type, keep);
    mark_register(run, result);
    return leave_return_registers(run, result);
}

OperandDesc gen_fetch_value(CompileRun& run, const OperandDesc* pointer) { return gen_fetch(run, pointer, 0); }
