// Conversions between operand types: the records are checked, constants folded, and the
// conversion handed to the form of its result's place.
#include "codegen/cast_emit.h"

#include "codegen/emit_conventions.h"
#include "codegen/emitters.h"
#include "codegen/gen_error.h"

namespace {

namespace ot = operand_type;
namespace ak = addr_kind;

bool cast_fails(CompileRun& run, const std::string& text)
{
    emitter_error(run, kCastEmitter, text);
    return false;
}

bool cast_checks_pass(CompileRun& run, const OperandDesc& source, const OperandDesc& result)
{
    if (!is_arith_type(source.typeCode) && source.typeCode != ot::kNearPointer)
        return cast_fails(run, gen_text("unsupported exp type casting - %d", source.typeCode));
    if (!is_arith_type(result.typeCode) && result.typeCode != ot::kFarPointer)
        return cast_fails(run, gen_text("unsupported cast type casting - %d", result.typeCode));
    if (!is_standard_size(source.size))
        return cast_fails(run, gen_text("unsupported exp size - %ld", long{source.size}));
    if (!is_standard_size(result.size))
        return cast_fails(run, gen_text("unsupported cast size - %ld", long{result.size}));
    if (source.typeCode == ot::kNearPointer && result.typeCode != ot::kFarPointer)
        return cast_fails(run, gen_text("unsupported pointer casting - %d,%d", source.typeCode, result.typeCode));
    return true;
}

// The constant's value converted: a bit is 1 for any value but 0; integers keep their 32 bits
// and chars take the low byte; floats and doubles truncate toward zero.
void fold(CompileRun& run, const OperandDesc& source, OperandDesc& result)
{
    double value = operand_const_value(run, source);
    if (result.typeCode == ot::kBit)
        set_const_word(result, value != 0.0 ? 1 : 0);
    else
        operand_set_const_value(run, result, value);
}

bool has_float_side(const OperandDesc& source, const OperandDesc& result)
{
    return source.typeCode == ot::kFloat || source.typeCode == ot::kDouble || result.typeCode == ot::kFloat ||
           result.typeCode == ot::kDouble;
}

}  // namespace

void cast_unsupported_space(CompileRun& run, const OperandDesc& source, const OperandDesc& result)
{
    emitter_error(run, kCastEmitter,
                  gen_text("unsupported space for casting result - %d,%d,%d", result.addrKind, source.typeCode,
                           result.typeCode));
}

void gen_cast(CompileRun& run, OperandDesc* source, OperandDesc* result)
{
    OperandDesc& s = *source;
    OperandDesc& r = *result;
    direct_kind_of_bit_data(s);
    direct_kind_of_bit_data(r);
    if (!cast_checks_pass(run, s, r))
        return;
    switch (r.addrKind) {
    case ak::kConstant:
        fold(run, s, r);
        break;
    case ak::kCarry:
        if (r.typeCode == ot::kBit)
            cast_to_carry(run, s, r);
        else
            cast_unsupported_space(run, s, r);
        break;
    case ak::kRegister:
        if (has_float_side(s, r))
            cast_routine_forms(run, s, r);
        else if (!cast_integer_forms(run, s, r))
            cast_unsupported_space(run, s, r);
        break;
    case ak::kData: case ak::kDirectData: case ak::kXdata: case ak::kCode:
    case ak::kAddressOfName: case ak::kAddressOfLocal: case ak::kAddressOfParameter:
    case ak::kLocal: case ak::kParameter:
        break;   // a narrowing of a value in memory reads its low part where it lies
    default:
        cast_unsupported_space(run, s, r);
        break;
    }
}
