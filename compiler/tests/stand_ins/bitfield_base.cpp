/*
 * Turns a bit-field operand, or a pointer to one, into its two-byte integer base, signed or
 * unsigned; other operands come back unchanged.
 */
#include "codegen/operation_generators.h"

OperandDesc bitfield_base_operand(OperandDesc d)
{
    auto base = [](OperandType t) { return t == operand_type::kSignedField ? operand_type::kInt : operand_type::kUnsignedInt; };
    if (is_bitfield_type(d.typeCode)) {
        d.typeCode = base(d.typeCode);
        d.size = 2;
    } else if (is_pointer_type(d.typeCode) && is_bitfield_type(d.pointeeType)) {
        d.pointeeType = base(d.pointeeType);
        d.pointeeSize = 2;
    }
    return d;
}
