// The specifier actions: storage class, qualifiers, XA memory space, distance, function
// model, nonvolatile and the type specifiers, each recorded on the current context or its
// innermost specifier set. A repeated or conflicting specifier is reported and the first one
// stays in force.
#include <string_view>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/message_table.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

constexpr long kPlaceSpecifierSpace = 81;
constexpr long kPlaceTypedefName = 82;

// Type specifier codes as the grammar passes them.
namespace spec {
constexpr long kVoid = 1;
constexpr long kBit = 2;
constexpr long kByte = 3;
constexpr long kWord = 4;
constexpr long kChar = 9;
constexpr long kShort = 10;
constexpr long kInt = 11;
constexpr long kLong = 12;
constexpr long kFloat = 13;
constexpr long kDouble = 14;
constexpr long kSigned = 15;
constexpr long kUnsigned = 16;
}  // namespace spec

// A specifier was read: the declaration is no longer one that a missing semicolon ended.
void specifier_read(CompileRun& run)
{
    run.source.brackets.semicolon_seen = false;
}

// The declaration being read declares type names: "typedef" stood among its specifiers. The
// parameters and type names inside it have contexts of their own.
bool declares_type_names(CompileRun& run)
{
    return run.declare.typedef_mode && !current_context(run).outer;
}

// A function model or "nonvolatile" in a declaration of type names: a declaration that begins
// with "typedef" does not take them either.
void refuse_in_type_names(CompileRun& run)
{
    report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
    specifier_read(run);
}

// The qualifiers a typedef name gives the object declared with it (1 const, 2 volatile, as
// the grammar passes them): those of its base type, or of its pointer, an array's being its
// elements', through the typedef names it is made of.
int typedef_name_qualifiers(const TypeNameEntry* entry)
{
    constexpr int kMaxNames = 1000;   // a typedef cannot name itself, but a damaged table must not hang
    int qualifiers = 0;
    for (int depth = 0; entry && depth < kMaxNames; ++depth) {
        const DerivNode* node = entry->derivation;
        while (node && node->kind == deriv_kind::kArray)
            node = node->next;
        if (node) {
            if (node->kind == deriv_kind::kPointer)
                qualifiers |= (node->arg == 1 ? 1 : 0) | (node->volatileFlag == 2 ? 2 : 0);
            break;
        }
        const BaseTypeRec* base = entry->baseType;
        if (!base)
            break;
        qualifiers |= (base->isConst ? 1 : 0) | (base->isVolatile ? 2 : 0);
        entry = base->kind == base_kind::kComplex && base->code == complex_code::kTypedefName
                    ? static_cast<const TypeNameEntry*>(base->detail)
                    : nullptr;
    }
    return qualifiers;
}

// The qualifiers the specifiers hold, written or given by the typedef name among them.
int specifier_qualifiers(const BaseTypeRec& base)
{
    int written = (base.isConst ? 1 : 0) | (base.isVolatile ? 2 : 0);
    if (base.kind != base_kind::kComplex || base.code != complex_code::kTypedefName)
        return written;
    return written | typedef_name_qualifiers(static_cast<const TypeNameEntry*>(base.detail));
}

std::string_view keyword_text(long code)
{
    switch (code) {
    case spec::kBit: return "BIT";
    case spec::kByte: return "BYTE";
    case spec::kWord: return "WORD";
    case spec::kChar: return "char";
    case spec::kShort: return "short";
    case spec::kInt: return "int";
    case spec::kLong: return "long";
    case spec::kFloat: return "float";
    case spec::kDouble: return "double";
    case spec::kSigned: return "signed";
    default: return "unsigned";
    }
}

int base_of(long code)
{
    switch (code) {
    case spec::kBit: return base_code::kBit;
    case spec::kByte: return base_code::kByte;
    case spec::kWord: return base_code::kWord;
    case spec::kChar: return base_code::kChar;
    default: return base_code::kInt;
    }
}

// Whether a size modifier goes with a base: short and long with int, long with double too.
bool modifier_fits(int modifier, int base)
{
    if (modifier == size_modifier::kNone || base == base_code::kNone || base == base_code::kInt)
        return true;
    return modifier == size_modifier::kLong && base == base_code::kDouble;
}

// Whether the combination rule of `code` holds for `b`; when it does, `code` is recorded.
bool apply_basic_specifier(BasicTypeRec& b, long code)
{
    switch (code) {
    case spec::kBit: case spec::kByte: case spec::kWord: case spec::kChar: case spec::kInt:
        if (b.base != base_code::kNone || !modifier_fits(b.modifier, base_of(code)))
            return false;
        b.base = base_of(code);
        return true;
    case spec::kShort:
    case spec::kLong: {
        int modifier = code == spec::kShort ? size_modifier::kShort : size_modifier::kLong;
        if (b.modifier != size_modifier::kNone || !modifier_fits(modifier, b.base))
            return false;
        b.modifier = modifier;
        return true;
    }
    case spec::kFloat:
    case spec::kDouble:
        if (b.base != base_code::kNone || b.sign != signedness::kNone ||
            !modifier_fits(b.modifier, code == spec::kFloat ? base_code::kFloat : base_code::kDouble))
            return false;
        b.base = code == spec::kFloat ? base_code::kFloat : base_code::kDouble;
        return true;
    default:   // signed, unsigned
        if (b.base == base_code::kFloat || b.base == base_code::kDouble || b.sign != signedness::kNone)
            return false;
        b.sign = code == spec::kSigned ? signedness::kSigned : signedness::kUnsigned;
        return true;
    }
}

void basic_specifier(CompileRun& run, BasicTypeRec& b, long code)
{
    if (code == spec::kVoid) {
        if (b.base || b.modifier || b.sign)
            report_diagnostic(run, msg::kNotOnlyVoid, DiagnosticKind::kError);
        else
            b.base = base_code::kVoid;
        return;
    }
    bool known = (code >= spec::kBit && code <= spec::kWord) || (code >= spec::kChar && code <= spec::kUnsigned);
    if (!known) {
        report_diagnostic(run, msg::kIllegalTypeSpecifier, DiagnosticKind::kError);
        return;
    }
    if (!apply_basic_specifier(b, code))
        report_diagnostic(run, msg::kNonPermittedCombination, DiagnosticKind::kError,
                          MessageArgs(keyword_text(code)));
}

// The base loses what it was given: a refused complex type leaves no half-made record.
void clear_base(CompileRun& run, BaseTypeRec& base)
{
    if (base.kind == base_kind::kBasic && base.detail) {
        auto* detail = static_cast<BasicTypeRec*>(base.detail);
        tracked_free(run, detail);
    }
    base = {};
}

}  // namespace

void decl_storage_class(CompileRun& run, long code)
{
    DeclContext& c = current_context(run);
    if (c.storageClass != storage::kNone || declares_type_names(run))
        report_diagnostic(run, msg::kTwiceStorageClass, DiagnosticKind::kError);
    else
        c.storageClass = static_cast<int>(code);
    specifier_read(run);
}

bool decl_typedef_after_specifiers(CompileRun& run)
{
    DeclContext& c = current_context(run);
    specifier_read(run);
    if (c.outer || run.declare.local_level == 1) {
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
        return false;
    }
    if (c.storageClass != storage::kNone || declares_type_names(run)) {
        report_diagnostic(run, msg::kTwiceStorageClass, DiagnosticKind::kError);
        return declares_type_names(run);
    }
    if (c.functionModel != 0 || c.nonvolatile != 0) {
        refuse_in_type_names(run);
        c.functionModel = c.nonvolatile = 0;
    }
    return true;
}

void decl_type_qualifier(CompileRun& run, long code)
{
    BaseTypeRec* base = specifier_base(run);
    abort_if_null(run, base);
    if (code != 1 && code != 2)
        abort_compile(run);
    // A qualifier may stand once, written or through a typedef name.
    if (specifier_qualifiers(*base) & code)
        report_diagnostic(run, msg::kTwiceTypeQualifier, DiagnosticKind::kError);
    if (code == 1)
        base->isConst = 1;
    else
        base->isVolatile = 2;
    specifier_read(run);
}

void decl_function_model(CompileRun& run, long code)
{
    DeclContext& c = current_context(run);
    if (declares_type_names(run)) {
        refuse_in_type_names(run);
        return;
    }
    if (c.functionModel != 0)
        report_diagnostic(run, msg::kTwiceSizeQualifier, DiagnosticKind::kError);
    c.functionModel = static_cast<int>(code);
    specifier_read(run);
}

void decl_nonvolatile(CompileRun& run, long code)
{
    DeclContext& c = current_context(run);
    if (declares_type_names(run)) {
        refuse_in_type_names(run);
        return;
    }
    if (c.nonvolatile != 0)
        report_diagnostic(run, msg::kTwiceNonvolatile, DiagnosticKind::kError);
    c.nonvolatile = static_cast<int>(code);
    specifier_read(run);
}

void decl_memory_space(CompileRun& run, long code)
{
    DeclContext* c = run.declare.decl_context;
    if (!c || !c->specifiers) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceSpecifierSpace));
        return;
    }
    if (c->specifiers->memSpace != space::kNone)
        report_diagnostic(run, msg::kTwiceMemorySpace, DiagnosticKind::kError);
    else
        c->specifiers->memSpace = static_cast<int>(code);
    specifier_read(run);
}

void decl_distance(CompileRun& run, long code)
{
    current_context(run).distance = static_cast<int>(code);
    specifier_read(run);
}

void decl_type_specifier(CompileRun& run, long code)
{
    specifier_read(run);
    // 0 is what a refused struct, union, enum or typedef name passes on: already reported.
    if (code == 0)
        return;
    BaseTypeRec* base = specifier_base(run);
    abort_if_null(run, base);
    bool complex_code = code >= complex_code::kStruct && code <= complex_code::kTypedefName;
    if (base->kind == base_kind::kUnset && !complex_code) {
        base->kind = base_kind::kBasic;
        base->detail = tracked_calloc(run, 1, sizeof(BasicTypeRec));
    }
    if (complex_code) {
        if (base->kind != base_kind::kComplex || base->code != code)
            report_diagnostic(run, msg::kSpecifierAfterBasic, DiagnosticKind::kError);
        return;
    }
    if (base->kind != base_kind::kBasic) {
        report_diagnostic(run, msg::kSpecifierAfterComplex, DiagnosticKind::kError);
        return;
    }
    basic_specifier(run, *static_cast<BasicTypeRec*>(base->detail), code);
}

long decl_typedef_name(CompileRun& run, const char* name)
{
    if (!name || !*name) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceTypedefName));
        abort_compile(run);
    }
    BaseTypeRec* base = specifier_base(run);
    abort_if_null(run, base);
    auto* entry = static_cast<TypeNameEntry*>(
        lookup_symbol(run, name, name_space::kTypedefName, run.declare.local_level, 0));
    if (!entry) {
        report_diagnostic(run, msg::kTypeNameNotFound, DiagnosticKind::kError, MessageArgs(name));
        return 0;
    }
    if (base->kind != base_kind::kUnset && base->kind != base_kind::kComplex) {
        report_diagnostic(run, msg::kTooManyTypesForComplex, DiagnosticKind::kError);
        clear_base(run, *base);
        return 0;
    }
    if (base->code != 0) {
        report_diagnostic(run, msg::kTooManyTypes, DiagnosticKind::kError);
        clear_base(run, *base);
        return 0;
    }
    // A qualifier written before the name that the name gives again stands twice.
    int written = specifier_qualifiers(*base);
    base->kind = base_kind::kComplex;
    base->code = complex_code::kTypedefName;
    base->detail = entry;
    if (written & typedef_name_qualifiers(entry))
        report_diagnostic(run, msg::kTwiceTypeQualifier, DiagnosticKind::kError);
    return complex_code::kTypedefName;
}

void decl_require_identifier(CompileRun& run)
{
    // Without a declarator only a structure, union or enumeration specifier declares anything:
    // its tag or its constants.
    BaseTypeRec* base = specifier_base(run);
    bool declares_tag = base && base->kind == base_kind::kComplex && base->code >= complex_code::kStruct &&
                        base->code <= complex_code::kEnum;
    // "struct s;" declares its tag again, but with a qualifier or a storage class the
    // specifier only names the tag already declared.
    const DeclContext& c = current_context(run);
    bool adds_to_tag = (base && (base->isConst || base->isVolatile)) || c.storageClass != storage::kNone;
    if (declares_tag && c.specifiers && c.specifiers->tagNamedOnly && adds_to_tag)
        declares_tag = false;
    if (!declares_tag)
        report_diagnostic(run, msg::kNeedIdentifier, DiagnosticKind::kError);
}
