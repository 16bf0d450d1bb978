// Copies and frees of base types.
#include "model/base_types.h"

#include "diagnostics/diagnostics.h"
#include "run.h"

namespace {

constexpr long kPlaceBasicCode = 31;

int qualifier_set(const BaseTypeRec& base)
{
    return (base.isConst ? 1 : 0) | (base.isVolatile ? 2 : 0);
}

BaseTypeRec* shared_basic(CompileRun& run, const BaseTypeRec& base, bool bit_field)
{
    auto* detail = static_cast<const BasicTypeRec*>(base.detail);
    int code = detail && detail->base ? detail->base : base_code::kInt;
    int modifier = detail && detail->modifier ? detail->modifier : size_modifier::kPlain;
    if (bit_field)
        code = base_code::kTwoByteInt;
    int sign = detail && detail->sign ? detail->sign : signedness::unwritten(code);
    BaseTypeRec* shared = run.declare.shared.find(qualifier_set(base), code, modifier, sign);
    if (shared)
        return shared;
    report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                      MessageArgs::place(kPlaceBasicCode));
    return run.declare.shared.plain_int();
}

// The base a typedef name stands for when it names no derivation, with the qualifiers
// written on the name; any other base as it is.
BaseTypeRec looked_through_type_names(const BaseTypeRec& given)
{
    BaseTypeRec base = given;
    for (int depth = 0; depth < 1000; ++depth) {
        if (base.kind != base_kind::kComplex || base.code != complex_code::kTypedefName)
            break;
        auto* entry = static_cast<const TypeNameEntry*>(base.detail);
        if (!entry || entry->derivation || !entry->baseType)
            break;
        int is_const = base.isConst;
        int is_volatile = base.isVolatile;
        base = *entry->baseType;
        base.isConst |= is_const;
        base.isVolatile |= is_volatile;
    }
    return base;
}

}  // namespace

void copy_base_type(CompileRun& run, BaseTypeRec** slot, bool bit_field)
{
    const BaseTypeRec* given = *slot;
    if (!given || given->kind == base_kind::kUnset) {
        *slot = run.declare.shared.plain_int();
        return;
    }
    if (given->kind == base_kind::kBasic) {
        *slot = shared_basic(run, *given, bit_field);
        return;
    }
    // A bit field declared with a typedef name of an integer type is a field of that type.
    if (bit_field) {
        BaseTypeRec named = looked_through_type_names(*given);
        if (named.kind == base_kind::kBasic) {
            *slot = shared_basic(run, named, true);
            return;
        }
    }
    auto* copy = static_cast<BaseTypeRec*>(tracked_calloc(run, 1, sizeof(BaseTypeRec)));
    *copy = *given;
    *slot = copy;
}

void free_base_type(CompileRun& run, BaseTypeRec*& base)
{
    if (base && !run.declare.shared.holds(base))
        tracked_free(run, base);
    base = nullptr;
}

bool is_bit_base(const BaseTypeRec* base)
{
    return base && base->kind == base_kind::kBasic && base->detail &&
           static_cast<const BasicTypeRec*>(base->detail)->base == base_code::kBit;
}

const TypeNameEntry* typedef_entry(const BaseTypeRec* base)
{
    if (!base || base->kind != base_kind::kComplex || base->code != complex_code::kTypedefName)
        return nullptr;
    return static_cast<const TypeNameEntry*>(base->detail);
}

void follow_typedef_names(const BaseTypeRec*& base, const DerivNode*& derivation)
{
    // A typedef cannot name itself, but a damaged table must not hang the compile.
    for (int depth = 0; depth < 1000 && !derivation; ++depth) {
        const TypeNameEntry* entry = typedef_entry(base);
        if (!entry)
            return;
        base = entry->baseType;
        derivation = entry->derivation;
    }
}
