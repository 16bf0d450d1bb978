// enum specifiers and their constants. The constants are collected newest first while the
// body is read; the finished list becomes the enumeration's EnumInfo.constants.
#include "declare/decl_context.h"
#include "declare/declaration_actions.h"
#include "declare/prototype_scope.h"
#include "declare/tags.h"
#include "diagnostics/declaration_messages.h"
#include "model/enum_types.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "run.h"

namespace {

constexpr long kMinEnumValue = -32768;
constexpr long kMaxEnumValue = 32767;

void check_range(CompileRun& run, long value)
{
    if (value < kMinEnumValue || value > kMaxEnumValue)
        report_diagnostic(run, msg::kEnumValueRange, DiagnosticKind::kError);
}

EnumInfo* enum_info(const TypeNameEntry* entry)
{
    return entry && entry->baseType ? static_cast<EnumInfo*>(entry->baseType->detail) : nullptr;
}

TypeNameEntry* new_enum_tag(CompileRun& run, const char* name)
{
    Declarations& d = run.declare;
    auto* info = static_cast<EnumInfo*>(tracked_calloc(run, 1, sizeof(EnumInfo)));
    info->level = tag_level(run);
    info->id = --d.type_id_counter;
    auto* entry = static_cast<TypeNameEntry*>(tracked_calloc(run, 1, sizeof(TypeNameEntry)));
    entry->kind = tag_kind::kEnum;
    if (name && *name) {
        info->name = tracked_strdup(run, name);
        entry->name = tracked_strdup(run, name);
    }
    entry->id = info->id;
    entry->level = info->level;
    entry->baseType = static_cast<BaseTypeRec*>(tracked_calloc(run, 1, sizeof(BaseTypeRec)));
    *entry->baseType = {0, 0, base_kind::kComplex, complex_code::kEnum, info};
    insert_symbol(run, entry, name_space::kTag, d.local_level);
    return entry;
}

TypeNameEntry* visible_tag(CompileRun& run, const char* name)
{
    if (!name || !*name)
        return nullptr;
    return find_tag(run, name, run.declare.local_level);
}

// The tag an enumeration with a body declares; null when it is refused. A body declares the
// enumeration in the current scope: a tag of an outer block, of whatever kind, is hidden by a
// new one and keeps its constants. In a parameter list the scope is the list's.
TypeNameEntry* enum_tag_with_body(CompileRun& run, const char* name, EnumConst*& constants)
{
    TypeNameEntry* found = visible_tag(run, name);
    bool outer = found && in_parameter_list(run) && !is_prototype_tag(run, found);
    if (!found || found->level != tag_level(run) || outer) {
        TypeNameEntry* tag = new_enum_tag(run, name);
        prototype_tag_declared(run, tag);
        return tag;
    }
    EnumInfo* info = found->kind == tag_kind::kEnum ? enum_info(found) : nullptr;
    if (found->kind != tag_kind::kEnum || (info && info->constants)) {
        report_diagnostic(run, msg::kDuplicateEnumTag, DiagnosticKind::kError, MessageArgs(name));
        free_enum_constants(run, constants);
        return nullptr;
    }
    if (!info) {
        free_enum_constants(run, constants);
        return nullptr;
    }
    return found;
}

TypeNameEntry* enum_tag_without_body(CompileRun& run, const char* name)
{
    TypeNameEntry* found = visible_tag(run, name);
    if (found && found->kind == tag_kind::kEnum) {
        if (enum_info(found))
            return found;
        report_diagnostic(run, msg::kDuplicateEnumTag, DiagnosticKind::kError, MessageArgs(name));
        return nullptr;
    }
    report_diagnostic(run, msg::kEnumMustBeDefined, DiagnosticKind::kError, MessageArgs(name));
    return new_enum_tag(run, name);
}

// Whether `name` is already taken in the scope an enumeration constant enters: in a
// parameter list, by the enumerations of the list alone.
bool enum_constant_name_taken(CompileRun& run, const EnumConst* list, const char* name)
{
    if (list == run.declare.enum_list) {
        if (run.declare.enum_list_names.contains(significant(name)))
            return true;
    } else {
        // A brace inside a constant's value has ended the list's name lookups.
        for (const EnumConst* c = list; c; c = c->next)
            if (same_name(c->name, name))
                return true;
    }
    if (in_parameter_list(run))
        return prototype_constant_named(run, name);
    return declared_in_current_scope(run, name).kind != ordinary_kind::kNone;
}

}  // namespace

void enum_list_clear(CompileRun& run)
{
    run.declare.enum_list = nullptr;
    run.declare.enum_list_names.clear();
}

long decl_enum(CompileRun& run, int has_body, EnumConst* constants)
{
    DeclContext& c = current_context(run);
    BaseTypeRec* base = specifier_base(run);
    abort_if_null(run, base);
    std::string name = c.name;
    c.name[0] = '\0';
    if (base->kind != base_kind::kUnset || base->code != 0) {
        report_diagnostic(run, msg::kTooManyTypes, DiagnosticKind::kError);
        free_enum_constants(run, constants);
        enum_list_clear(run);   // the constants being declared went with the list
        return 0;
    }
    TypeNameEntry* tag = nullptr;
    if (has_body) {
        tag = enum_tag_with_body(run, name.c_str(), constants);
        if (tag && constants) {
            EnumInfo* info = enum_info(tag);
            free_enum_constants(run, info->constants);
            info->constants = constants;
            info->needsInt = constants_need_int(constants);
            declare_enum_constants(run, *tag);
        }
    } else if (name.empty()) {
        free_enum_constants(run, constants);
    } else {
        tag = enum_tag_without_body(run, name.c_str());
    }
    if (!tag) {
        enum_list_clear(run);   // the constants being declared went with the list
        return 0;
    }
    *base = {base->isConst, base->isVolatile, base_kind::kComplex, complex_code::kEnum, enum_info(tag)};
    return complex_code::kEnum;
}

EnumConst* enum_constant_new(CompileRun& run, const char* name, int has_value, long value)
{
    if (!name || !*name)
        return nullptr;
    auto* constant = static_cast<EnumConst*>(tracked_calloc(run, 1, sizeof(EnumConst)));
    constant->name = tracked_strdup(run, name);
    if (has_value) {
        constant->explicitValue = 1;
        check_range(run, value);
        constant->value = static_cast<int>(value);
    }
    return constant;
}

EnumConst* enum_constant_append(CompileRun& run, EnumConst* list, EnumConst* constant)
{
    if (!constant)
        return list;
    if (enum_constant_name_taken(run, list, constant->name))
        report_diagnostic(run, msg::kEnumNameRepeated, DiagnosticKind::kError,
                          MessageArgs(constant->name));
    if (!constant->explicitValue) {
        long value = list ? static_cast<long>(list->value) + 1 : 0;
        check_range(run, value);
        constant->value = static_cast<int>(value);
    }
    constant->next = list;
    run.declare.enum_list = constant;
    run.declare.enum_list_names.insert_or_assign(std::string(significant(constant->name)), constant);
    return constant;
}
