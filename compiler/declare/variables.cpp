// Declaring variables: the entry for every declarator, and the redeclaration rules of
// file-level and extern objects. A redeclaration that agrees with the first one merges into
// it, which takes the composite of the two types; the first record stays the one every later
// reference finds.
#include <string>

#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "diagnostics/declaration_messages.h"
#include "model/base_types.h"
#include "model/composite_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_compare.h"
#include "run.h"

namespace {

constexpr long kPlaceNoContext = 101;
constexpr long kPlaceLevel = 102;
constexpr long kRedeclarationMissedAddress = 1;   // the extra that selects 253's second text

// A declaration of the scope that an object's may not join: one of another kind.
bool is_conflict(int declared_kind)
{
    return declared_kind != ordinary_kind::kNone && declared_kind != ordinary_kind::kObject;
}

SymbolRec* find_previous(CompileRun& run, const char* name, int level, int storage_class)
{
    auto* found = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, level, 0));
    if (!found && level > 0 && storage_class == storage::kExtern)
        found = static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0));
    return found;
}

void mark_initialized(SymbolRec& old, bool has_init)
{
    if (has_init)
        old.initialized = 1;
}

// The record of an identifier with linkage takes the composite of its type and the one the
// declaration being read gives it; its size follows.
void take_composite_type(CompileRun& run, SymbolRec& old)
{
    compose_type(run, HeldType{old.baseType, old.derivation, &old.memSpace, &old.distance},
                 specifier_base(run), finished_derivation(run));
    size_redeclared_object(run, old);
}

// Whether the declaration being read agrees with the earlier record of its name (253 if not).
bool agrees_with(CompileRun& run, const SymbolRec& old)
{
    DeclContext& c = current_context(run);
    BaseTypeRec* new_base = specifier_base(run);
    copy_base_type(run, &new_base, false);
    int new_space = c.specifiers ? c.specifiers->memSpace : space::kNone;
    bool agrees = redeclaration_agrees(run, old, new_base, finished_derivation(run), new_space);
    free_base_type(run, new_base);
    return agrees;
}

// At file level: the linkage and definition a redeclaration gives the record.
void merge_file_declaration(CompileRun& run, SymbolRec& old, const char* name, bool has_init)
{
    int new_class = current_context(run).storageClass;
    if (old.storageClass == storage::kStatic || new_class == storage::kStatic) {
        // Only a record of the global list moves: one already among the statics stays where
        // it is, or the static list would link it twice.
        if (unlink_global_symbol(run, &old)) {
            old.storageClass = storage::kStatic;
            insert_symbol(run, &old, name_space::kVariable, 0);
        }
        old.storageClass = storage::kStatic;
        mark_initialized(old, has_init);
        return;
    }
    if (old.storageClass == storage::kNone || new_class == storage::kNone) {
        old.storageClass = storage::kNone;
        if (old.absolute)
            report_diagnostic(run, msg::kRedeclarationMismatch, DiagnosticKind::kWarning,
                              MessageArgs(name, {}, kRedeclarationMissedAddress));
        bool listed = unlink_global_symbol(run, &old);
        mark_initialized(old, has_init);
        if (listed)
            insert_symbol(run, &old, name_space::kVariable, 0);
    }
}

SymbolRec* merge_redeclaration(CompileRun& run, SymbolRec& old, const char* name, bool has_init)
{
    if (!agrees_with(run, old))
        return nullptr;
    if (old.initialized && has_init) {
        report_diagnostic(run, msg::kInitializedTwice, DiagnosticKind::kError, MessageArgs(name));
        return nullptr;
    }
    if (run.declare.local_level == 0)
        merge_file_declaration(run, old, name, has_init);
    take_composite_type(run, old);
    return &old;
}

// The record a block's declaration makes there. An extern one that an enclosing local kept
// from merging names the file-level object all the same: it must agree with it, and its uses
// reach that object.
SymbolRec* block_variable(CompileRun& run, const char* name, bool has_init)
{
    auto* file_object = current_context(run).storageClass == storage::kExtern
                            ? static_cast<SymbolRec*>(lookup_symbol(run, name, name_space::kVariable, 0, 0))
                            : nullptr;
    if (file_object && !agrees_with(run, *file_object))
        return nullptr;
    if (file_object)
        take_composite_type(run, *file_object);
    SymbolRec* sym = local_variable(run, name, has_init);
    if (sym && file_object)
        sym->useCount = 1;   // it stands for the file's object, which takes the references
    return sym;
}

// Refuses a declaration after an old-style head that gave a prototype; true when refused.
bool refuse_after_prototype(CompileRun& run)
{
    FunctionRec* f = run.declare.function_list;
    if (!f || !f->params || f->params->style != 2)
        return false;
    if (f->storageClass != storage::kNone) {
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
        abort_compile(run);
    }
    report_diagnostic(run, msg::kParameterStyleMismatch, DiagnosticKind::kError);
    return true;
}

}  // namespace

void* declare_identifier(CompileRun& run, bool has_init)
{
    DeclContext* c = run.declare.decl_context;
    if (!c)
        declaration_internal_stop(run, kPlaceNoContext);
    if (c->name[0] == '\0') {
        report_diagnostic(run, msg::kIdentifierMissing, DiagnosticKind::kError);
        abort_compile(run);
    }
    std::string name = c->name;
    check_array_elements(run);
    Declarations& d = run.declare;
    if (has_init && (d.typedef_mode || d.local_level == 1)) {
        report_diagnostic(run, msg::kInitializationNotAllowed, DiagnosticKind::kError, MessageArgs(name));
        return nullptr;
    }
    if (declared_in_current_scope(run, name).kind == ordinary_kind::kEnumConstant) {
        report_diagnostic(run, msg::kDuplicateName, DiagnosticKind::kError, MessageArgs(name));
        return nullptr;
    }
    if (!d.typedef_mode)
        return declare_variable(run, name.c_str(), has_init);
    declare_typedef(run, name.c_str());
    return nullptr;
}

SymbolRec* declare_variable(CompileRun& run, const char* name, bool has_init)
{
    int level = run.declare.local_level;
    if (level < 0)
        declaration_internal_stop(run, kPlaceLevel);
    DerivNode* derivation = finished_derivation(run);
    BaseTypeRec* base = specifier_base(run);
    if (!derivation || derivation->kind != deriv_kind::kFunction)
        abort_if_null(run, base);
    if (level != 1 && is_function_type(base, derivation)) {
        if (has_init)
            report_diagnostic(run, msg::kFunctionInitialized, DiagnosticKind::kError);
        function_declaration(run, 1);
        return nullptr;
    }
    DeclContext& c = current_context(run);
    if (level == 1 && refuse_after_prototype(run))
        return nullptr;
    if (level > 1 && c.storageClass == storage::kExtern && has_init) {
        report_diagnostic(run, msg::kExternInitialized, DiagnosticKind::kError);
        return nullptr;
    }
    if (level == 1) {
        old_style_parameter(run, name);
        return nullptr;
    }
    SymbolRec* old = find_previous(run, name, level, c.storageClass);
    // What the scope itself declares the name as already, an extern declaration of the file's
    // object among its declarations.
    int declared_kind = declared_in_current_scope(run, name).kind;
    bool conflict = is_conflict(declared_kind);
    bool merges = old && (level == 0 || c.storageClass == storage::kExtern) &&
                  (old->level == 0 || old->storageClass == storage::kExtern);
    if (merges && !conflict) {
        SymbolRec* merged = merge_redeclaration(run, *old, name, has_init);
        // A block's extern declaration that merges into the record of an outer scope declares
        // the name in its block all the same, standing for that record there.
        if (merged && level > 0 && scope_of_level(old->level) != level)
            declare_block_object(run, name, *merged, level);
        return merged;
    }
    if (level == 0 && !old && c.storageClass == storage::kExtern && has_init)
        c.storageClass = storage::kNone;
    bool same_level = level > 1 && ((old && scope_of_level(old->level) == level) ||
                                    declared_kind != ordinary_kind::kNone);
    if (same_level || conflict) {
        report_diagnostic(run, msg::kDuplicateName, DiagnosticKind::kError, MessageArgs(name));
        return nullptr;
    }
    if (level == 0)
        return global_variable(run, name, has_init);
    return block_variable(run, name, has_init);
}

void declare_identifier_done(CompileRun& run)
{
    declare_identifier(run, false);
    declarator_reset(run);
}

void declare_with_initializer(CompileRun& run)
{
    run.initializers.declared = static_cast<SymbolRec*>(declare_identifier(run, true));
    declarator_reset(run);
}
