// A declared or defined function: its record built from the declarator, the checks of its
// storage class, return type, parameters and XA attributes, and its entry in the function list.
#include <cstring>
#include <string>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/functions.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "expr/object_types.h"
#include "expr/type_helpers.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_compare.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceCountWithoutParameters = 141;
constexpr long kPlaceStorageClass = 142;
constexpr long kPlaceReturnDerivation = 143;

namespace code {
constexpr int kUnnamedParameter = 235;
constexpr int kAutoFunction = 236;
constexpr int kStaticHere = 237;
constexpr int kReturnsArray = 238;
constexpr int kBitReturn = 243;
constexpr int kStyleMismatch = 283;
constexpr int kOnlyForInterrupt = 523;
constexpr int kInterruptArguments = 443;
constexpr int kInterruptReturn = 444;
constexpr int kUserInterrupt = 545;
constexpr int kStaticMain = 560;
}  // namespace code

const TypeNameEntry* function_typedef(CompileRun& run)
{
    const BaseTypeRec* base = specifier_base(run);
    if (!base || base->kind != base_kind::kComplex || base->code != complex_code::kTypedefName || !base->detail)
        return nullptr;
    const auto* entry = static_cast<const TypeNameEntry*>(base->detail);
    bool is_function = entry->derivation && entry->derivation->kind == deriv_kind::kFunction &&
                       entry->derivation->function;
    return is_function ? entry : nullptr;
}

// The record of the declarator's function node, which takes over the rest of the chain as its
// return derivation; or a private copy of a function typedef's record.
FunctionRec* take_function_record(CompileRun& run)
{
    DeclContext& c = current_context(run);
    if (finished_derivation(run)) {
        DerivNode* chain = take_derivation(run);
        if (chain->kind != deriv_kind::kFunction || !chain->function) {
            free_derivation(run, chain);
            return nullptr;
        }
        FunctionRec* f = std::exchange(chain->function, nullptr);
        f->returnDerivation = std::exchange(chain->next, nullptr);
        free_derivation(run, chain);
        f->returnBase = specifier_base(run);
        copy_base_type(run, &f->returnBase, false);
        return f;
    }
    const TypeNameEntry* entry = function_typedef(run);
    if (!entry)
        return nullptr;
    auto* f = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    *f = *entry->derivation->function;
    f->name = nullptr;
    f->locals = nullptr;
    f->next = nullptr;
    f->viaTypedef = 1;
    f->returnDerivation = entry->derivation->next;
    f->returnBase = entry->baseType;
    c.distance = entry->distance;
    return f;
}

// A function may be declared again in its scope, as a function; another kind of declaration
// of the name there is a clash. One of an outer scope is hidden.
void check_duplicate_name(CompileRun& run, const char* name)
{
    int kind = declared_in_current_scope(run, name).kind;
    if (kind != ordinary_kind::kNone && kind != ordinary_kind::kFunction)
        report_diagnostic(run, msg::kDuplicateName, DiagnosticKind::kError, MessageArgs(name));
}

const DerivNode* first_pointer(const DerivNode* chain)
{
    for (; chain; chain = chain->next)
        if (chain->kind == deriv_kind::kPointer)
            return chain;
    return nullptr;
}

void check_parameters(CompileRun& run, FunctionRec& f, int kind)
{
    ParamList* list = f.params;
    if (!list)
        return;
    if (list->count > 0 && !list->first)
        declaration_internal_stop(run, kPlaceCountWithoutParameters);
    if (kind != function_kind::kDefinition || !list->first)
        return;
    if (run.report.errors() == 0 && (run.params.objectFlags & object_flags::kDebugInformation) && list->count > 0)
        list->argTable = static_cast<long*>(tracked_calloc(run, static_cast<std::size_t>(list->count), sizeof(long)));
    for (const SymbolRec* p = list->first; p; p = p->next)
        if (!p->name) {
            report_diagnostic(run, code::kUnnamedParameter, DiagnosticKind::kError);
            break;
        }
    // A declaration may name a structure or union not yet complete as a parameter type; a
    // definition's parameter is an object of the body and needs its size.
    for (const SymbolRec* p = list->first; p; p = p->next)
        if (is_incomplete_struct_or_union(run, symbol_type_attr(*p))) {
            ReportsAt at(run, p->line);
            report_diagnostic(run, msg::kZeroParameterSize, DiagnosticKind::kError);
        }
}

void check_storage_class(CompileRun& run, FunctionRec& f, int kind)
{
    switch (f.storageClass) {
    case storage::kNone:
        if (kind == function_kind::kDeclaration)
            f.storageClass = storage::kExtern;
        break;
    case storage::kAuto:
    case storage::kRegister:
        report_diagnostic(run, code::kAutoFunction, DiagnosticKind::kError);
        break;
    case storage::kStatic:
        if (f.level > 0)
            report_diagnostic(run, code::kStaticHere, DiagnosticKind::kError);
        else if (is_main(f) || f.interruptVector >= 0)
            report_diagnostic(run, code::kStaticMain, DiagnosticKind::kWarning);
        break;
    case storage::kExtern:
        if (kind == function_kind::kDefinition)
            f.storageClass = storage::kNone;
        break;
    default:
        declaration_internal_stop(run, kPlaceStorageClass);
    }
}

TypeAttr declared_return_type(const FunctionRec& f)
{
    TypeAttr attr{};
    attr.memSpace = f.memSpace;
    attr.distance = f.returnDistance;
    attr.baseType = f.returnBase;
    attr.derivation = f.returnDerivation;
    return attr;
}

void check_return_type(CompileRun& run, FunctionRec& f, int kind)
{
    TypeAttr attr = type_attr_resolve(declared_return_type(f));
    // A returned value lies in no memory space; a space word on a returned pointer's target is
    // its type.
    int returned_in = declared_object_space(run, attr, false);
    if (returned_in != space::kNone && returned_in != space::kCode)
        report_diagnostic(run, msg::kSpaceNotAllowed, DiagnosticKind::kError, MessageArgs("return value"));
    int base_class = 0;
    f.returnSize = base_type_size(run, attr.baseType, base_class);
    f.returnClass = base_class;
    if (f.returnSize == -1) {
        report_diagnostic(run, code::kBitReturn, DiagnosticKind::kError);
        f.returnClass = type_class::kBasic;
    }
    if (const DerivNode* first = attr.derivation) {   // a typedef name's own, too
        if (first->kind == deriv_kind::kPointer) {
            f.returnSize = pointer_size(run, pointee_distance(run, attr));
            f.returnClass = type_class::kPointer;
        } else if (first->kind == deriv_kind::kArray || first->kind == deriv_kind::kFunction) {
            report_diagnostic(run, code::kReturnsArray, DiagnosticKind::kError);
            f.returnSize = 0;
            f.returnClass = type_class::kUnknown;
        } else {
            declaration_internal_stop(run, kPlaceReturnDerivation);
        }
    }
    bool is_void = !attr.derivation && attr.baseType && attr.baseType->kind == base_kind::kBasic &&
                   attr.baseType->detail &&
                   static_cast<const BasicTypeRec*>(attr.baseType->detail)->base == base_code::kVoid;
    if (f.returnSize == 0 && kind == function_kind::kDefinition && !is_void)
        report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kError, MessageArgs("return value", f.name));
}

// A declaration's parameters keep their types only: their names go, and an untyped one is int.
void settle_declared_parameters(CompileRun& run, FunctionRec& f)
{
    if (!f.params || f.viaTypedef)
        return;
    for (SymbolRec* p = f.params->first; p; p = p->next) {
        if (p->name)
            tracked_free(run, p->name);
        if (!p->baseType)
            p->baseType = run.declare.shared.plain_int();
    }
}

void check_interrupt_use(CompileRun& run, FunctionRec& f)
{
    if (f.interruptVector < 0 && !is_main(f)) {
        if (f.registerBank >= 0)
            report_diagnostic(run, code::kOnlyForInterrupt, DiagnosticKind::kError, MessageArgs("using"));
        if (f.priority >= 0)
            report_diagnostic(run, code::kOnlyForInterrupt, DiagnosticKind::kError, MessageArgs("priority"));
        if (f.saveRegBank & 1)
            report_diagnostic(run, code::kOnlyForInterrupt, DiagnosticKind::kError, MessageArgs("saveregbank"));
        return;
    }
    bool main_function = is_main(f);
    if (f.params && f.params->count > 0 && !main_function)
        report_diagnostic(run, code::kInterruptArguments, DiagnosticKind::kError);
    else if (f.returnSize > 0 && !main_function)
        report_diagnostic(run, code::kInterruptReturn, DiagnosticKind::kError);
    else if (f.mode == 0) {
        report_diagnostic(run, code::kUserInterrupt, DiagnosticKind::kError);
        f.mode = 1;
    }
}

FunctionRec* defined_function(CompileRun& run, const char* name)
{
    for (FunctionRec* other : functions_named(run, name))
        if (other->kind == function_kind::kDefinition)
            return other;
    return nullptr;
}

// A second definition is compiled under a name no C name and no lookup of a C name can
// reach, so that its body has a record of its own and nothing of the first one changes.
void rename_duplicate_definition(CompileRun& run, FunctionRec& f)
{
    report_diagnostic(run, msg::kDuplicateFunctionDefinition, DiagnosticKind::kSyntaxError, MessageArgs(f.name));
    std::string name = "?dup" + std::to_string(++run.parse.function.duplicate_count) + "_" + f.name;
    tracked_free(run, f.name);
    f.name = tracked_strdup(run, name);
}

void fill_record(CompileRun& run, FunctionRec& f, int kind)
{
    DeclContext& c = current_context(run);
    f.name = tracked_strdup(run, c.name);
    f.line = c.nameLine;
    f.level = run.declare.local_level;
    f.kind = kind;
    f.storageClass = c.storageClass;
    f.memSpace = c.specifiers ? c.specifiers->memSpace : space::kNone;
    const DerivNode* pointer = first_pointer(f.returnDerivation);
    f.distance = effective_distance(run, pointer ? pointer->distance : c.distance, ObjectKind::kFunction);
    f.returnDistance = pointer ? c.distance : 0;
    if (!f.returnBase)
        f.returnBase = run.declare.shared.plain_int();
}

}  // namespace

bool is_main(const FunctionRec& f)
{
    return f.name && std::strcmp(f.name, "main") == 0;
}

int function_declaration(CompileRun& run, int kind)
{
    DeclContext* context = run.declare.decl_context;
    if (!context || context->name[0] == '\0' ||
        (kind != function_kind::kDeclaration && kind != function_kind::kDefinition)) {
        report_diagnostic(run, msg::kFunctionModifierHere, DiagnosticKind::kError);
        return 0;
    }
    FunctionRec* f = take_function_record(run);
    if (!f) {
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
        return 0;
    }
    // C takes a definition's function type from its declarator alone; the dialect also
    // defines a function through a typedef name of a function type.
    if (kind == function_kind::kDefinition && f->viaTypedef)
        report_diagnostic(run, msg::kDeclarationSyntax, dialect_form_kind(run));
    if (kind == function_kind::kDeclaration && f->params && f->params->style == 1)
        report_diagnostic(run, code::kStyleMismatch, DiagnosticKind::kError);
    check_duplicate_name(run, context->name);
    if (kind == function_kind::kDeclaration && run.declare.local_level >= kFirstBlockLevel)
        declare_block_function(run, context->name, run.declare.local_level);
    fill_record(run, *f, kind);
    check_parameters(run, *f, kind);
    check_storage_class(run, *f, kind);
    check_return_type(run, *f, kind);
    int redeclared = 0;
    if (kind == function_kind::kDeclaration) {
        settle_declared_parameters(run, *f);
        param_offsets(run, *f);
        redeclared = function_redeclared(run, *f);
    }
    // A call before any declaration declared the function implicitly; this record stands for
    // it from now on, and takes over its reference: the function the call reaches is an
    // external of the module unless the unit defines it.
    for (FunctionRec* implicit = run.declare.implicit_functions; implicit; implicit = implicit->next)
        if (same_name(implicit->name, f->name)) {
            check_implicit_declaration(run, *f, *implicit);
            if (implicit->refCount > 0)
                f->refCount = 1;
            implicit->refCount = 0;
        }
    check_interrupt_use(run, *f);
    check_interrupt_vector(run, *f);
    if (kind == function_kind::kDeclaration && f->storageClass == storage::kExtern && redeclared == 1) {
        free_function(run, f);
        return 1;
    }
    if (kind == function_kind::kDefinition && defined_function(run, f->name))
        rename_duplicate_definition(run, *f);
    // A refused record is freed by the table: nothing of it may be touched afterwards.
    if (!insert_symbol(run, f, name_space::kFunction, f->level))
        return 1;
    TypeAttr attr = declared_return_type(*f);
    type_size(run, attr);
    f->returnClass = attr.typeClass;
    return 1;
}
