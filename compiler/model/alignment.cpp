// The alignment rule by class of the object's type; a typedef name is aligned as the type
// it stands for.
#include "model/alignment.h"

#include "diagnostics/diagnostics.h"
#include "model/enum_types.h"
#include "run.h"

namespace {

// Decides whether an object must start at an even offset and advances the running offsets of the
// data areas. align_storage_offset first settles what parity alone decides, and only then asks
// needs_word, which follows typedef names to a concrete type. space_offset_add changes the run's
// own counters and goes by parity, not by type.
constexpr long kPlaceAlignClass = 21;
constexpr int kParameterLevel = 1;

bool needs_word(CompileRun& run, int level, const BaseTypeRec* base, const DerivNode* derivation)
{
    for (int depth = 0; depth < 1000; ++depth) {
        if (derivation)
            return true;
        if (base->kind == base_kind::kBasic) {
            auto* detail = static_cast<const BasicTypeRec*>(base->detail);
            int code = detail ? detail->base : base_code::kNone;
            bool byte_sized = code == base_code::kChar || code == base_code::kBit ||
                              code == base_code::kByte;
            return !byte_sized || level == kParameterLevel;
        }
        if (base->kind != base_kind::kComplex) {
            report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                              MessageArgs::place(kPlaceAlignClass));
            return false;
        }
        switch (base->code) {
        case complex_code::kStruct:
        case complex_code::kUnion:
            return true;
        case complex_code::kEnum:
            return enumeration_is_int(run, static_cast<const EnumInfo*>(base->detail)) ||
                   level == kParameterLevel;
        case complex_code::kTypedefName: {
            auto* entry = static_cast<const TypeNameEntry*>(base->detail);
            if (!entry || !entry->baseType)
                return false;
            base = entry->baseType;
            // Taking over the typedef's chain lets the next round answer true at once for a name
            // that stands for a pointer or an array.
            derivation = entry->derivation;
            break;
        }
        default:
            abort_compile(run);
        }
    }
    return false;
}

}  // namespace

void align_storage_offset(CompileRun& run, long& offset, long& size, int level,
                          const BaseTypeRec* base, const DerivNode* derivation)
{
    if (!base || level < 0 || offset < 0)
        return;
    long counted = size < 0 ? 2 : size;
    // An even pair returns before the type is read, so a bit at offset 4 keeps size -1, while a
    // bit parameter at offset 3 moves to 4 and gets size 2.
    if (offset % 2 == 0 && counted % 2 == 0)
        return;
    if (!needs_word(run, level, base, derivation))
        return;
    offset = round_up_even(offset);
    size = round_up_even(counted);
}

void space_offset_add(CompileRun& run, int memory_space, long size, int flag)
{
    if (flag != 1)
        return;
    SpaceOffsets& areas = run.declare.space_offsets;
    long* area = nullptr;
    switch (memory_space) {
    case space::kDataDirect: area = &areas.ddata; break;
    case space::kData: area = &areas.data; break;
    case space::kXdata: area = &areas.xdata; break;
    case space::kDataBit: area = &areas.bdata; break;
    default: return;
    }
    // From offset 5, a size of 2 starts at 6 and leaves 8; a size of 3 starts at 5 and also leaves
    // 8.
    if (*area % 2 != 0 && size % 2 == 0)
        ++*area;
    *area += size;
}
