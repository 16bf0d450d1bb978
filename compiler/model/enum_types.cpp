// The integer type of an enumeration, from the "enums as int" flag and the values of its
// constants.
#include "model/enum_types.h"

#include "run.h"

namespace {

constexpr long kMinByteValue = -128;
constexpr long kMaxByteValue = 127;
constexpr long kIntSize = 2;
constexpr long kByteSize = 1;

}  // namespace

bool fits_byte_enumeration(long value)
{
    return value >= kMinByteValue && value <= kMaxByteValue;
}

bool constants_need_int(const EnumConst* constants)
{
    for (const EnumConst* c = constants; c; c = c->next)
        if (!fits_byte_enumeration(c->value))
            return true;
    return false;
}

bool enumeration_is_int(const CompileRun& run, const EnumInfo* info)
{
    return (run.params.modelFlags & model_flags::kEnumsAsInt) != 0 || (info && info->needsInt);
}

long enumeration_size(const CompileRun& run, const EnumInfo* info)
{
    return enumeration_is_int(run, info) ? kIntSize : kByteSize;
}
