// The value of an assignment made to fit its destination: converted to the destination's
// type, and for a bit field shifted to the field's position and cut to its bits.
#include "codegen/assign_parts.h"
#include "codegen/gen_op.h"
#include "codegen/operand_prepare.h"
#include "codegen/operation_generators.h"

namespace ot = operand_type;

OperandDesc unsigned_constant(uint32_t value)
{
    OperandDesc d{};
    constant_operand_of(d, ot::kUnsignedInt, static_cast<int32_t>(value));
    return d;
}

bool is_constant_value(const OperandDesc& d, uint32_t value)
{
    int32_t v = 0;
    return d.addrKind == addr_kind::kConstant && const_operand_int(v, d) && static_cast<uint32_t>(v) == value;
}

OperandDesc convert_for_store(CompileRun& run, const OperandDesc& s, const OperandDesc& target)
{
    bool same_pointer = is_pointer_type(s.typeCode) && s.typeCode == target.typeCode;
    if (same_pointer) {
        OperandDesc r = s;
        r.pointeeType = target.pointeeType;
        r.pointeeSize = target.pointeeSize;
        if (target.space != 0)
            r.space = target.space;
        return r;
    }
    if (s.typeCode == target.typeCode && !is_pointer_type(s.typeCode))
        return s;
    OperandDesc to{};
    to.typeCode = target.typeCode;
    to.pointeeType = target.pointeeType;
    to.size = target.size;
    to.pointeeSize = target.pointeeSize;
    to.space = target.space;
    // A value converted in the result registers with no other register free was pushed: it
    // comes back into them to be stored.
    return pop_stack_top(run, gen_cast_op(run, &s, &to));
}

uint32_t field_mask(int32_t width, int32_t position)
{
    if (width <= 0 || position < 0 || position >= 16)
        return 0;
    uint32_t bits = width >= 16 ? 0xFFFFu : (1u << width) - 1;
    return (bits << position) & 0xFFFFu;
}

OperandDesc field_bits(CompileRun& run, const OperandDesc& s, int32_t position, uint32_t mask)
{
    int32_t value = 0;
    if (s.addrKind == addr_kind::kConstant && const_operand_int(value, s))
        return unsigned_constant((static_cast<uint32_t>(value) << position) & mask);
    OperandDesc v = s;
    if (position != 0) {
        OperandDesc shift = unsigned_constant(static_cast<uint32_t>(position));
        v = gen_math_op(run, gen_op::kShiftLeft, &v, &shift);
    }
    OperandDesc bits = unsigned_constant(mask);
    return gen_math_op(run, gen_op::kAnd, &v, &bits);
}
