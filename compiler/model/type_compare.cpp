// Two derivation chains are walked side by side; a chain that ends in a typedef name while
// the other goes on continues with the typedef's own chain. When both have ended, the base
// types are compared.
#include "model/type_compare.h"

#include <cstring>

#include "diagnostics/diagnostics.h"
#include "model/memory_spaces.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr uint32_t kOverlapCodeData = 1u << 3;   // codeGenFlags
constexpr long kPlaceComplexCode = 61;

struct Side {
    DerivNode* node;
    BaseTypeRec* base;
    // Qualifiers written on typedef names that stood for the base itself (`const u8`),
    // which the base the names resolve to does not carry.
    int isConst = 0;
    int isVolatile = 0;
};

bool is_typedef(const BaseTypeRec* base)
{
    return base && base->kind == base_kind::kComplex && base->code == complex_code::kTypedefName;
}

// An ended side whose base is a typedef name goes on with the typedef's chain.
void resolve_end(Side& side)
{
    for (int depth = 0; depth < 1000 && !side.node && is_typedef(side.base); ++depth) {
        auto* entry = static_cast<TypeNameEntry*>(side.base->detail);
        if (!entry)
            return;
        if (!entry->derivation) {
            side.isConst |= side.base->isConst;
            side.isVolatile |= side.base->isVolatile;
        }
        side.node = entry->derivation;
        side.base = entry->baseType;
    }
}

// The base the whole chain ends in: past every derivation node, a typedef name at the end
// continuing with the typedef's own chain.
const BaseTypeRec* final_base(const TypeAttr& attr)
{
    Side side{attr.derivation, attr.baseType};
    for (int depth = 0; depth < 1000; ++depth) {
        while (side.node)
            side.node = side.node->next;
        resolve_end(side);
        if (!side.node)
            break;
    }
    return side.base;
}

// The base a side ended in, with the qualifiers its typedef names gave it.
BaseTypeRec with_qualifiers(const Side& side)
{
    BaseTypeRec base = *side.base;
    base.isConst |= side.isConst;
    base.isVolatile |= side.isVolatile;
    return base;
}

void warn_suspicious(CompileRun& run)
{
    report_diagnostic(run, msg::kSuspiciousPointerConversion, DiagnosticKind::kWarning);
}

int basic_field(const BaseTypeRec* base, int BasicTypeRec::*field, int fallback)
{
    auto* detail = static_cast<const BasicTypeRec*>(base->detail);
    return detail && detail->*field ? detail->*field : fallback;
}

// A basic type by its parts, each one that was not written as it is taken.
struct BasicParts {
    int base = base_code::kInt;
    int modifier = size_modifier::kPlain;
    int sign = signedness::kSigned;
    bool operator==(const BasicParts&) const = default;
};

BasicParts parts_of(const BaseTypeRec* basic)
{
    int base = basic_field(basic, &BasicTypeRec::base, base_code::kInt);
    return {base, basic_field(basic, &BasicTypeRec::modifier, size_modifier::kPlain),
            basic_field(basic, &BasicTypeRec::sign, signedness::unwritten(base))};
}

// The basic type of a parameter without derivation, typedef names looked through; false for
// any other parameter.
bool basic_parameter(const SymbolRec& parameter, BasicParts& parts)
{
    TypeAttr type = type_attr_resolve(symbol_type_attr(parameter));
    if (type.derivation || !type.baseType || type.baseType->kind != base_kind::kBasic)
        return false;
    parts = parts_of(type.baseType);
    return true;
}

// The default argument promotion of a basic type, where an int has two bytes: a char and a
// short of either sign become an int (an unsigned short an unsigned int, since an int holds no
// more), a float a double; any other type stays as it is.
BasicParts promoted(BasicParts t)
{
    if (t.base == base_code::kChar)
        return {};
    if (t.base == base_code::kInt && t.modifier == size_modifier::kShort)
        return {base_code::kInt, size_modifier::kPlain, t.sign};
    if (t.base == base_code::kFloat)
        return {base_code::kDouble, size_modifier::kPlain, signedness::kSigned};
    return t;
}

// Whether an argument for `parameter` passed without a prototype, in its promoted type, still
// has the parameter's type.
bool keeps_type_promoted(const SymbolRec& parameter)
{
    BasicParts parts;
    return !basic_parameter(parameter, parts) || promoted(parts) == parts;
}

// An identifier list's parameter `listed` and a prototype's parameter `declared` agree when the
// prototype declares the type the argument comes in: the listed one's promoted type. Only
// parameters whose type the promotion changes are decided here (`decided`).
bool promoted_parameter_agrees(const SymbolRec& listed, const SymbolRec& declared, bool& decided)
{
    BasicParts parts;
    decided = basic_parameter(listed, parts) && promoted(parts) != parts;
    if (!decided)
        return true;
    BasicParts declared_parts;
    return basic_parameter(declared, declared_parts) && declared_parts == promoted(parts);
}

}  // namespace

bool suits_unlisted_parameters(const FunctionRec& f)
{
    if (!f.params || f.params->style == param_list::kIdentifierList)
        return true;
    if (f.params->form == param_list::kVariadicForm)
        return false;
    for (const SymbolRec* p = f.params->first; p; p = p->next)
        if (!keeps_type_promoted(*p))
            return false;
    return true;
}

namespace {

bool lists_no_parameters(const FunctionRec& f)
{
    return f.prototype == 0 && !f.params;
}

bool function_params_differ(CompileRun& run, const FunctionRec& a, const FunctionRec& b)
{
    if (lists_no_parameters(a) || lists_no_parameters(b))
        return !suits_unlisted_parameters(lists_no_parameters(a) ? b : a);
    return params_differ(run, a.params, b.params) != 0;
}

bool functions_differ(CompileRun& run, const FunctionRec* a, const FunctionRec* b)
{
    if (!a || !b)
        return true;
    return a->interruptVector != b->interruptVector || a->registerBank != b->registerBank ||
           a->priority != b->priority || (a->saveRegBank & 1) != (b->saveRegBank & 1) ||
           a->mode != b->mode || function_params_differ(run, *a, *b);
}

int node_qualifiers(const DerivNode& pointer)
{
    return (pointer.arg == 1 ? 1 : 0) | (pointer.volatileFlag == 2 ? 2 : 0);
}

// Whether the qualifiers of two types compared must be the same: those of two declarations of
// one object, one function's return type or parameter, or what two pointers lead to below the
// first level. An expression's value may only gain qualifiers.
bool exact_qualifiers(CompareMode mode)
{
    return mode != CompareMode::kExpression;
}

// Under an exact mode any difference of qualifiers, otherwise one that `b` has and `a` has not.
bool qualifiers_differ(int a, int b, CompareMode mode)
{
    return exact_qualifiers(mode) ? a != b : (b & ~a) != 0;
}

// Compares from the current positions to the ends, through the return types of functions;
// warning 8 for a difference. `checks_pointers` is set for walks that began past the first
// position. Pointers whose qualifiers differ under `mode` differ without a word, except under
// kPointee, where they are such a difference.
bool chains_differ(CompileRun& run, Side& a, Side& b, bool checks_pointers, CompareMode mode)
{
    for (;;) {
        if (!a.node || !b.node) {
            resolve_end(a);
            resolve_end(b);
        }
        if (!a.node && !b.node)
            return false;
        bool differs = !a.node || !b.node || a.node->kind != b.node->kind;
        if (!differs && a.node->kind == deriv_kind::kArray)
            differs = a.node->arg != 0 && b.node->arg != 0 && a.node->arg != b.node->arg;
        if (!differs && a.node->kind == deriv_kind::kPointer && checks_pointers) {
            bool qualifiers = qualifiers_differ(node_qualifiers(*a.node), node_qualifiers(*b.node), mode);
            if (qualifiers && mode != CompareMode::kPointee)
                return true;
            if (!qualifiers && !spaces_compatible(run, a.node->memSpace, b.node->memSpace, false))
                return true;   // incompatible spaces were warned about as 16 alone
            differs = qualifiers;
        }
        if (!differs && a.node->kind == deriv_kind::kFunction)
            differs = functions_differ(run, a.node->function, b.node->function);
        if (differs) {
            warn_suspicious(run);
            return true;
        }
        a.node = a.node->next;
        b.node = b.node->next;
        checks_pointers = true;
    }
}

bool basics_differ(const BaseTypeRec* a, const BaseTypeRec* b)
{
    return parts_of(a) != parts_of(b);
}

bool complexes_differ(CompileRun& run, const BaseTypeRec* a, const BaseTypeRec* b)
{
    if (a->code != b->code)
        return true;
    switch (a->code) {
    case complex_code::kStruct:
    case complex_code::kUnion: {
        auto* x = static_cast<const TagInfo*>(a->detail);
        auto* y = static_cast<const TagInfo*>(b->detail);
        return !x || !y ? x != y : x->id != y->id || x->level != y->level;
    }
    case complex_code::kEnum: {
        auto* x = static_cast<const EnumInfo*>(a->detail);
        auto* y = static_cast<const EnumInfo*>(b->detail);
        return !x || !y ? x != y : x->id != y->id || x->level != y->level;
    }
    case complex_code::kTypedefName: {
        auto* x = static_cast<const TypeNameEntry*>(a->detail);
        auto* y = static_cast<const TypeNameEntry*>(b->detail);
        if (!x || !y)
            return x != y;
        return !same_name(x->name, y->name ? y->name : "") || x->level != y->level ||
               x->size != y->size;
    }
    default:
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceComplexCode));
        return true;
    }
}

bool is_data_area(int s)
{
    return s == space::kDataDirect || s == space::kData || s == space::kDataBit;
}

}  // namespace

int types_differ(CompileRun& run, BaseTypeRec* base_a, BaseTypeRec* base_b, DerivNode* deriv_a,
                 DerivNode* deriv_b, CompareMode mode)
{
    if (!base_a || !base_b)
        return 1;
    Side a{deriv_a, base_a};
    Side b{deriv_b, base_b};
    resolve_end(a);
    resolve_end(b);
    bool skipped_first = false;
    // A parameter declared with a qualified type is taken as its unqualified version; what it
    // points to keeps its qualifiers.
    bool own_qualifiers_dropped = mode == CompareMode::kParameter && !a.node && !b.node;
    if (a.node && b.node) {
        auto pointer_or_array = [](const DerivNode* n) {
            return n->kind == deriv_kind::kPointer || n->kind == deriv_kind::kArray;
        };
        bool parameter_match = mode == CompareMode::kParameter && pointer_or_array(a.node) &&
                               pointer_or_array(b.node);
        bool pointer_for_array = mode != CompareMode::kRedeclaration &&
                                 a.node->kind == deriv_kind::kPointer &&
                                 b.node->kind == deriv_kind::kArray;
        if (parameter_match || pointer_for_array) {
            a.node = a.node->next;
            b.node = b.node->next;
            skipped_first = true;
        }
    }
    if (chains_differ(run, a, b, skipped_first, mode))
        return 1;
    if (!a.base || !b.base)
        return 1;
    BaseTypeRec qualified_a = with_qualifiers(a);
    BaseTypeRec qualified_b = with_qualifiers(b);
    if (own_qualifiers_dropped)
        qualified_a.isConst = qualified_a.isVolatile = qualified_b.isConst = qualified_b.isVolatile = 0;
    return bases_differ(run, &qualified_a, &qualified_b, mode);
}

bool same_tagged_type(const TypeAttr& a, const TypeAttr& b)
{
    const BaseTypeRec* x = final_base(a);
    const BaseTypeRec* y = final_base(b);
    return x && y && x->code == y->code && x->detail == y->detail;
}

bool redeclaration_agrees(CompileRun& run, const SymbolRec& earlier, BaseTypeRec* base,
                          DerivNode* derivation, int mem_space)
{
    // A record without a space written may have been given the default data space (a local,
    // a pointer to a pointer or to a function): no space is that space on either side.
    auto settled = [&run](int s) { return s == space::kNone ? default_data_space(run) : s; };
    bool agrees = settled(earlier.memSpace) == settled(mem_space) &&
                  types_differ(run, earlier.baseType, base, earlier.derivation, derivation,
                               CompareMode::kRedeclaration) == 0;
    if (!agrees)
        report_diagnostic(run, msg::kRedeclarationMismatch, DiagnosticKind::kError,
                          earlier.name ? MessageArgs(earlier.name) : MessageArgs());
    return agrees;
}

int bases_differ(CompileRun& run, const BaseTypeRec* a, const BaseTypeRec* b, CompareMode mode)
{
    if (!a || !b)
        return 1;
    bool reports = mode == CompareMode::kExpression || mode == CompareMode::kRedeclaration ||
                   mode == CompareMode::kPointee;
    bool differs = false;
    if (exact_qualifiers(mode)) {
        differs = (a->isConst != 0) != (b->isConst != 0) ||
                  (a->isVolatile != 0) != (b->isVolatile != 0);
    } else {
        if (b->isConst && !a->isConst)
            warn_suspicious(run);
        differs = b->isVolatile && !a->isVolatile;
    }
    if (!differs && a->kind != b->kind)
        differs = true;
    if (!differs && a->kind == base_kind::kBasic)
        differs = basics_differ(a, b);
    if (!differs && a->kind == base_kind::kComplex)
        differs = complexes_differ(run, a, b);
    if (differs && reports)
        warn_suspicious(run);
    return differs ? 1 : 0;
}

int params_differ(CompileRun& run, const ParamList* a, const ParamList* b, const SymbolRec** differing)
{
    if (!a && !b)
        return 0;
    if (!a || !b || a->form != b->form || a->count != b->count)
        return 1;
    const SymbolRec* x = a->first;
    const SymbolRec* y = b->first;
    for (; x && y; x = x->next, y = y->next) {
        if (differing)
            *differing = a->style == param_list::kIdentifierList ? x : y;
        // A parameter's storage class (register or none) is no part of its type.
        if (!spaces_compatible(run, x->memSpace, y->memSpace, true))
            return 1;
        // The arguments of a definition's identifier list come promoted (a char as an int, a
        // float as a double): a prototype declares the promoted type.
        if (a->style != b->style) {
            bool decided = false;
            bool x_listed = a->style == param_list::kIdentifierList;
            if (!promoted_parameter_agrees(x_listed ? *x : *y, x_listed ? *y : *x, decided))
                return 1;
            if (decided)
                continue;
        }
        if (types_differ(run, x->baseType, y->baseType, x->derivation, y->derivation,
                         CompareMode::kParameter))
            return 1;
    }
    if (differing)
        *differing = nullptr;
    return x || y ? 1 : 0;
}

bool spaces_share_memory(const CompileRun& run, int a, int b)
{
    int fallback = run.params.genDataModel == 1 ? space::kDataDirect : space::kData;
    a = a ? a : fallback;
    b = b ? b : fallback;
    bool overlap = run.params.codeGenFlags & kOverlapCodeData;
    auto shares_data = [overlap](int s) { return is_data_area(s) || (overlap && s == space::kCode); };
    return a == b || (shares_data(a) && shares_data(b));
}

int spaces_compatible(CompileRun& run, int a, int b, bool strict)
{
    bool compatible = strict ? (a ? a : space::kData) == (b ? b : space::kData) : spaces_share_memory(run, a, b);
    if (!compatible)
        report_diagnostic(run, msg::kDifferentSpaces, DiagnosticKind::kWarning);
    return compatible ? 1 : 0;
}

int operand_spaces_compatible(CompileRun& run, int a, int b)
{
    constexpr int kBitData = 2, kData = 4, kDirectData = 5, kCode = 7, kOtherData = 12;
    bool overlap = run.params.codeGenFlags & kOverlapCodeData;
    auto shares_data = [&](int s) {
        return s == kBitData || s == kData || s == kDirectData || s == kOtherData ||
               (overlap && s == kCode);
    };
    if (a == b || (shares_data(a) && shares_data(b)))
        return 1;
    report_diagnostic(run, msg::kDifferentSpaces, DiagnosticKind::kWarning);
    return 0;
}

void check_interrupt_vector(CompileRun& run, const FunctionRec& function)
{
    if (function.interruptVector < 0)
        return;
    for (const FunctionRec* f = run.declare.function_list; f; f = f->next) {
        if (f == &function || f->interruptVector != function.interruptVector)
            continue;
        if (f->name && function.name && std::strcmp(f->name, function.name) == 0)
            continue;
        report_diagnostic(run, msg::kDuplicateInterrupt, DiagnosticKind::kSyntaxError,
                          MessageArgs(function.name));
        return;
    }
}
