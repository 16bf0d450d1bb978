// Assignment to a directly addressed destination. A bit field is written into its 16-bit
// unit: a value with none of the field's bits set clears them with one AND, a value with all
// of them set sets them with one OR, any other value replaces them.
#include "codegen/assign_parts.h"
#include "codegen/assignments.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"
#include "codegen/registers.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

void write_field(CompileRun& run, const OperandDesc& s, const OperandDesc& d)
{
    uint32_t mask = field_mask(d.bitWidth, d.bitPos);
    OperandDesc unit = bitfield_base_operand(d);
    OperandDesc bits = field_bits(run, s, d.bitPos, mask);
    OperandDesc keep = unsigned_constant(~mask & 0xFFFFu);
    if (is_constant_value(bits, 0)) {
        gen_math_assign(run, gen_op::kAnd, &unit, &keep);
    } else if (is_constant_value(bits, mask)) {
        OperandDesc set = unsigned_constant(mask);
        gen_math_assign(run, gen_op::kOr, &unit, &set);
    } else {
        OperandDesc rest = gen_math_op(run, gen_op::kAnd, &unit, &keep);
        gen_math_result_op(run, gen_op::kOr, &rest, &bits, &unit);
        operand_release_reg(run, bits);
    }
}

}  // namespace

void gen_store(CompileRun& run, const OperandDesc* source, const OperandDesc* destination)
{
    if (!source || !destination) {
        gen_error(run, " src/dest exp must not be NULL\n");
        return;
    }
    bool structure_result = source->typeCode == ot::kStruct && source->addrKind == ak::kCallResult;
    OperandDesc s = prepare_operand(run, *source);
    OperandDesc d = *destination;
    bool structure = d.typeCode == ot::kStruct;
    if (!structure)
        s = convert_for_store(run, s, is_bitfield_type(d.typeCode) ? bitfield_base_operand(d) : d);
    if (is_bitfield_type(d.typeCode))
        write_field(run, s, d);
    else if ((d.addrKind == ak::kRegister || d.addrKind == ak::kCarry) && !structure)
        gen_move_to_reg(run, &s, &d);
    else
        gen_move_to_mem(run, &s, &d);
    operand_release_reg(run, s);
    operand_release_reg(run, d);
    if (structure_result)
        gen_stack_adjust(run, stack_bytes(source->size));
}
