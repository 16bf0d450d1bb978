// The values kept while another operand is evaluated, and their push before a call.
#include "codegen/held_operands.h"

#include "codegen/emitters.h"
#include "codegen/registers.h"
#include "run.h"

namespace {

namespace ak = addr_kind;

// The register a kept value occupies, as a register operand; addrKind stays other than 16
// for a value in no register.
OperandDesc in_register(const OperandDesc& d)
{
    return take_call_result(d);
}

bool uses_return_registers(const OperandDesc& r)
{
    if (r.addrKind != ak::kRegister)
        return false;
    RegisterNumber n = r.reg;
    if (is_byte_reg(n))
        return n <= 4;
    if (is_word_reg(n))
        return n <= reg::kR0 + 1;
    return n == reg::kR0R1 || n == reg::kR0R3;
}

}  // namespace

HeldOperand::HeldOperand(CompileRun& run, OperandDesc* d) : run_(run), held_(d != nullptr)
{
    if (held_)
        run_.codegen.held.push_back(d);
}

HeldOperand::~HeldOperand()
{
    if (held_ && !run_.codegen.held.empty())
        run_.codegen.held.pop_back();
}

void push_held_return_registers(CompileRun& run)
{
    for (OperandDesc* d : run.codegen.held) {
        // A structure that came back from a call is reached through its address in R0 and
        // lives in the room the call reserved: it is not a value that a push could keep.
        if (d->typeCode == operand_type::kStruct)
            continue;
        OperandDesc value = in_register(*d);
        if (!uses_return_registers(value))
            continue;
        OperandDesc top = value;
        top.addrKind = ak::kStackTop;
        top.reg = reg::kNone;
        gen_move_to_mem(run, &value, &top);
        reg_set_state(run, value.reg, 0);
        reserve_fixed_regs(run);
        *d = top;
    }
}
