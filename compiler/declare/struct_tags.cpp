// struct and union specifiers. A tag is a TypeNameEntry in the tag name space whose private
// base type points to the TagInfo; every base type of that structure shares the TagInfo, so
// completing the tag completes every object declared with it.
#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/prototype_scope.h"
#include "declare/tags.h"
#include "diagnostics/declaration_messages.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

constexpr long kPlaceStructEnd = 91;

TagInfo* tag_info(TypeNameEntry* entry)
{
    return entry && entry->baseType ? static_cast<TagInfo*>(entry->baseType->detail) : nullptr;
}

int entry_code(const TypeNameEntry* entry)
{
    return entry && entry->baseType ? entry->baseType->code : 0;
}

// A new tag: its TagInfo and its entry, inserted at the current level. The entry holds its
// own copy of the name, since the entry and the TagInfo are freed apart.
TypeNameEntry* new_struct_tag(CompileRun& run, int code, const char* name, int level)
{
    Declarations& d = run.declare;
    auto* info = static_cast<TagInfo*>(tracked_calloc(run, 1, sizeof(TagInfo)));
    info->level = level;
    info->id = --d.type_id_counter;
    auto* entry = static_cast<TypeNameEntry*>(tracked_calloc(run, 1, sizeof(TypeNameEntry)));
    entry->kind = code == complex_code::kUnion ? tag_kind::kUnion : tag_kind::kStruct;
    if (name && *name) {
        info->name = tracked_strdup(run, name);
        entry->name = tracked_strdup(run, name);
    }
    entry->id = info->id;
    entry->level = level;
    entry->baseType = static_cast<BaseTypeRec*>(tracked_calloc(run, 1, sizeof(BaseTypeRec)));
    *entry->baseType = {0, 0, base_kind::kComplex, code, info};
    insert_symbol(run, entry, name_space::kTag, d.local_level);
    return entry;
}

void push_member_specifiers(CompileRun& run)
{
    DeclContext& c = current_context(run);
    auto* inner = static_cast<DeclSpecifiers*>(tracked_calloc(run, 1, sizeof(DeclSpecifiers)));
    inner->baseType = static_cast<BaseTypeRec*>(tracked_calloc(run, 1, sizeof(BaseTypeRec)));
    inner->outer = c.specifiers;
    c.specifiers = inner;
}

// A body declares the structure in the current scope; in a parameter list the scope is the
// list's, where a tag from outside it is hidden by a new one.
TagInfo* tag_with_body(CompileRun& run, int code, const char* name)
{
    int level = tag_level(run);
    TypeNameEntry* found = name && *name ? find_tag(run, name, run.declare.local_level) : nullptr;
    bool outside_list = found && in_parameter_list(run) && !is_prototype_tag(run, found);
    if (found && found->level == level && !outside_list) {
        TagInfo* info = tag_info(found);
        if (entry_code(found) == code && info && info->size == 0 && !info->members)
            return info;
        report_diagnostic(run, msg::kDuplicateTag, DiagnosticKind::kError, MessageArgs(name));
    }
    TypeNameEntry* entry = new_struct_tag(run, code, name, level);
    prototype_tag_declared(run, entry);
    return tag_info(entry);
}

// "struct s;" alone: the specifier is all the declaration holds, as the ';' the parser has
// read after the tag tells. A qualifier, a storage class or a memory space before it makes it
// a declaration that only names the tag.
bool declaration_of_tag_alone(CompileRun& run)
{
    const DeclContext& c = current_context(run);
    const DeclSpecifiers* specifiers = c.specifiers;
    const BaseTypeRec* base = specifiers ? specifiers->baseType : nullptr;
    return run.parse.lookahead == ';' && specifiers && !specifiers->outer &&
           specifiers->memSpace == space::kNone && c.storageClass == storage::kNone && base && !base->isConst &&
           !base->isVolatile;
}

// A tag named without a body is the one in scope; a tag not yet declared is declared by the
// naming, in the current scope (in a parameter list, the list's), as an incomplete type that
// a body of the same scope completes. "struct s;" alone declares the tag in the current
// scope whatever an outer scope declares: a new incomplete type that hides the outer tag.
TagInfo* tag_without_body(CompileRun& run, int code, const char* name)
{
    TypeNameEntry* found = find_tag(run, name, run.declare.local_level);
    if (found && found->level != tag_level(run) && declaration_of_tag_alone(run))
        found = nullptr;
    if (found && entry_code(found) == code) {
        current_specifiers(run).tagNamedOnly = 1;
        return tag_info(found);
    }
    if (found)
        report_diagnostic(run, msg::kDuplicateTag, DiagnosticKind::kError, MessageArgs(name));
    TypeNameEntry* entry = new_struct_tag(run, code, name, tag_level(run));
    prototype_tag_declared(run, entry);
    return tag_info(entry);
}

}  // namespace

int tag_level(const CompileRun& run)
{
    return scope_of_level(run.declare.local_level);
}

long decl_struct_union(CompileRun& run, long code, const char* name, int has_body)
{
    BaseTypeRec* base = specifier_base(run);
    abort_if_null(run, base);
    if (base->kind != base_kind::kUnset || base->code != 0) {
        report_diagnostic(run, msg::kTooManyTypes, DiagnosticKind::kError);
        return 0;
    }
    if (!has_body && (!name || !*name))
        return 0;
    int tag_code = static_cast<int>(code);
    TagInfo* info = has_body ? tag_with_body(run, tag_code, name) : tag_without_body(run, tag_code, name);
    *base = {base->isConst, base->isVolatile, base_kind::kComplex, tag_code, info};
    if (has_body)
        push_member_specifiers(run);
    run.declare.bit_position = 0;
    return code;
}

void decl_struct_end(CompileRun& run)
{
    DeclContext& c = current_context(run);
    DeclSpecifiers* inner = c.specifiers;
    if (!inner || !inner->outer) {
        report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceStructEnd));
        return;
    }
    c.specifiers = inner->outer;
    free_context_base(run, inner->baseType);
    tracked_free(run, inner);
}
