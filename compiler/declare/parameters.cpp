// Parameters: of a prototype's parameter type list, of an old-style identifier list, and the
// declarations after an old-style head that give the listed names their types. A parameter
// list is collected in the enclosing context, newest first.
#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "diagnostics/declaration_messages.h"
#include "expr/type_helpers.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

constexpr long kPlaceParameterClass = 121;
constexpr long kPlaceNoEnclosing = 122;
constexpr long kPlaceUnnamed = 123;

DeclContext& enclosing_context(CompileRun& run)
{
    DeclContext& c = current_context(run);
    if (!c.outer)
        declaration_internal_stop(run, kPlaceNoEnclosing);
    return *c.outer;
}

bool listed(const SymbolRec* params, const char* name)
{
    for (const SymbolRec* p = params; p; p = p->next)
        if (p->name && same_name(p->name, name))
            return true;
    return false;
}

DerivNode* new_pointer_node(CompileRun& run)
{
    auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
    node->kind = deriv_kind::kPointer;
    return node;
}

// A parameter declared as an array is a pointer to the array's first element, and one
// declared as a function a pointer to the function: the array node becomes a pointer node, and
// a function gets one in front, with no space or distance of its own, as a pointer declared
// with '*' has. An array type that a typedef name gives is taken into the parameter first; a
// typedef name of a function type stays what the new pointer points to.
void adjust_parameter_type(CompileRun& run, SymbolRec& sym)
{
    int cls = type_class_of(run, type_attr_resolve(symbol_type_attr(sym)));
    if (!sym.derivation && cls == type_class::kArray)
        take_typedef_type(run, sym);
    if (is_function_type(sym.baseType, sym.derivation)) {
        DerivNode* pointer = new_pointer_node(run);
        pointer->next = sym.derivation;
        sym.derivation = pointer;
        return;
    }
    DerivNode* first = sym.derivation;
    if (!first || first->kind != deriv_kind::kArray)
        return;
    DerivNode* rest = first->next;
    *first = DerivNode{};
    first->kind = deriv_kind::kPointer;
    first->next = rest;
}

long parameter_size(CompileRun& run, const SymbolRec& sym, TypeAttr& attr)
{
    long size = type_size(run, attr);
    const DerivNode* first = sym.derivation;
    if (!first)
        return size;
    switch (first->kind) {
    case deriv_kind::kPointer:
        return pointer_size(run, pointee_distance(run, attr));
    default:
        return pointer_size(run, sym.distance);
    }
}

bool is_void_base(const BaseTypeRec* base)
{
    return base && base->kind == base_kind::kBasic && base->detail &&
           static_cast<const BasicTypeRec*>(base->detail)->base == base_code::kVoid;
}

}  // namespace

SymbolRec* parameter_record(CompileRun& run, bool in_definition)
{
    DeclContext& c = current_context(run);
    SymbolRec* sym = symbol_from_context(run, c.name, 1);
    sym->line = c.nameLine;
    switch (sym->storageClass) {
    case storage::kNone: sym->storageClass = storage::kAuto; break;
    // C gives a parameter no storage class but register; the dialect takes auto as well.
    case storage::kAuto: report_diagnostic(run, msg::kDeclarationSyntax, dialect_form_kind(run)); break;
    case storage::kRegister: break;
    case storage::kStatic: case storage::kExtern:
        report_diagnostic(run, msg::kParameterStaticExtern, DiagnosticKind::kError);
        break;
    default: declaration_internal_stop(run, kPlaceParameterClass);
    }
    adjust_parameter_type(run, *sym);
    TypeAttr attr = symbol_type_attr(*sym);
    if (declared_object_space(run, attr, false) != space::kNone)
        report_diagnostic(run, msg::kSpaceNotAllowed, DiagnosticKind::kWarning, MessageArgs("parameters"));
    int base_class = 0;
    if (base_type_size(run, sym->baseType, base_class) == -1)
        report_diagnostic(run, msg::kBitParameter, DiagnosticKind::kError);
    sym->size = parameter_size(run, *sym, attr);
    sym->typeClass = attr.typeClass;
    if (!sym->name && !sym->derivation && is_void_base(sym->baseType) && sym->size == 0)
        return sym;   // the "(void)" of an empty list
    if (sym->size == 0 && (in_definition || !is_struct_or_union(attr)))
        report_diagnostic(run, msg::kZeroParameterSize, DiagnosticKind::kError);
    if (record_distance(run, sym, name_space::kVariable) != distance::kNone) {
        report_diagnostic(run, msg::kNoDistanceQualifier, DiagnosticKind::kWarning,
                          MessageArgs("parameter of function"));
        set_record_distance(run, sym, name_space::kVariable, distance::kNone);
    }
    return sym;
}

void declare_list_parameter(CompileRun& run, bool named)
{
    DeclContext& c = current_context(run);
    DeclContext& outer = enclosing_context(run);
    abort_if_null(run, specifier_base(run));
    if (named && c.name[0] == '\0')
        declaration_internal_stop(run, kPlaceUnnamed);
    check_array_elements(run);
    if (named && listed(outer.params, c.name)) {
        report_diagnostic(run, msg::kParameterRepeated, DiagnosticKind::kError, MessageArgs(c.name));
    } else {
        SymbolRec* sym = parameter_record(run, false);
        sym->next = outer.params;
        outer.params = sym;
    }
    declarator_reset(run);
    decl_reset(run);
}

void identifier_list_name(CompileRun& run, const char* name)
{
    DeclContext& outer = enclosing_context(run);
    if (listed(outer.params, name)) {
        report_diagnostic(run, msg::kParameterRepeated, DiagnosticKind::kError, MessageArgs(name));
        return;
    }
    auto* sym = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
    sym->name = tracked_strdup(run, name);
    sym->next = outer.params;
    outer.params = sym;
}

void old_style_parameter(CompileRun& run, const char* name)
{
    if (auto* t = static_cast<TypeNameEntry*>(lookup_symbol(run, name, name_space::kTypedefName, 2, 0));
        t && t->level == 2)
        report_diagnostic(run, msg::kDuplicateName, DiagnosticKind::kError, MessageArgs(name));
    auto* listed_parameter = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kParameter, 1, 0));
    if (!listed_parameter)
        report_diagnostic(run, msg::kNotAParameter, DiagnosticKind::kError, MessageArgs(name));
    else if (listed_parameter->baseType)
        report_diagnostic(run, msg::kDuplicateParameterDeclaration, DiagnosticKind::kError, MessageArgs(name));
    SymbolRec* typed = parameter_record(run, true);
    if (!listed_parameter || listed_parameter->baseType) {
        free_symbol(run, typed);
        return;
    }
    SymbolRec* next = listed_parameter->next;
    char* old_name = listed_parameter->name;
    tracked_free(run, old_name);
    *listed_parameter = *typed;
    listed_parameter->next = next;
    tracked_free(run, typed);
}
