// Values brought into registers: memory operands of arithmetic types are loaded into a new
// register; everything else stays where it is.
#include "codegen/assignments.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"

namespace {

namespace ak = addr_kind;

// The range test depends on the memory kinds being numbered in one run from kBitData to kCode;
// locals and parameters are tested on their own.
bool in_memory(AddrKind k)
{
    return (k >= ak::kBitData && k <= ak::kCode) || k == ak::kLocal || k == ak::kParameter;
}

}  // namespace

OperandDesc gen_load_reg(CompileRun& run, const OperandDesc* value)
{
    if (!value) {
        gen_error(run, " src exp must not be NULL\n");
        return OperandDesc{};
    }
    OperandDesc v = take_result_registers(run, *value);
    // A bit-field is loaded as its base operand and gets its field type code back after the move,
    // so the caller can still tell the register holds a field.
    OperandType field_type = is_bitfield_type(v.typeCode) ? v.typeCode : 0;
    OperandDesc base = field_type != 0 ? bitfield_base_operand(v) : v;
    OperandDesc result = v;
    // Bits are left in place even when they are in memory, and so is anything not of arithmetic
    // type.
    if (in_memory(base.addrKind) && is_arith_type(base.typeCode) && base.typeCode != operand_type::kBit) {
        OperandDesc source = base;
        result = gen_reg_alloc(run, base);
        gen_move_to_reg(run, &source, &result);
        if (field_type != 0)
            result.typeCode = field_type;
    }
    mark_register(run, result);
    return leave_return_registers(run, result);
}
