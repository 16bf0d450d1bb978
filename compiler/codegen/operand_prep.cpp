// Operand preparation shared by the generators: stack-top values popped into the registers
// an operation wants them in.
#include "codegen/emitters.h"
#include "codegen/function_frame.h"
#include "codegen/operation_gens.h"
#include "codegen/registers.h"
#include "memory/tracked_heap.h"

// Takes a stack-top value into a register, the caller's choice if free, and then releases its
// stack bytes; two helpers that emit nothing work out which register suits a given width.
RegisterNumber reg_part(RegisterNumber r, int width)
{
    switch (width) {
    case 1: return reg_low_byte(r);
    // Quads are numbered one apart but their first words four apart, so kR0R3 + 1 gives kR0 + 4.
    case 2: return is_quad_reg(r) ? reg::kR0 + 4 * (r - reg::kR0R3) : reg_low_word(r);
    case 4: return reg_double_of(r);
    default: return r;
    }
}

RegisterNumber float_place(int width, bool right_operand)
{
    RegisterNumber pair = right_operand ? reg::kR0R1 : reg::kR0R1 + 1;   // R0:R1 or R2:R3
    return reg_part(pair, width);
}

OperandDesc pop_stack_top_into(CompileRun& run, const OperandDesc& d, RegisterNumber preferred)
{
    if (d.addrKind != addr_kind::kStackTop)
        return d;
    OperandDesc place = d;
    if (preferred != reg::kNone && reg_is_free(run, preferred)) {
        place.addrKind = addr_kind::kRegister;
        place.reg = preferred;
        reg_set_state(run, preferred, 3);
    } else {
        place = gen_reg_alloc(run, d);
    }
    OperandDesc top = d;
    gen_move_to_reg(run, &top, &place);
    // Released only after the load, which reads the value at the stack top; a 1-byte value gives
    // back 2 bytes.
    gen_stack_adjust(run, round_up_even(d.size));
    return place;
}
