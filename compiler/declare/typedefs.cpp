// typedef names. A typedef describes a type, not an object: a distance or a memory space
// of the declared object means nothing for it and is dropped with a warning.
#include "declare/decl_context.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "declare/fixed_address_checks.h"
#include "diagnostics/declaration_messages.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/placed_typedefs.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// The name is declared in this scope already: as another typedef name, or as an object, a
// function or an enumeration constant.
bool name_taken(CompileRun& run, const char* name)
{
    // Only the scope being declared in is asked, so a name from an enclosing scope does not count
    // as taken and may be hidden. Each taken case reports before it returns true, so the caller
    // adds no message of its own.
    switch (declared_in_current_scope(run, name).kind) {
    case ordinary_kind::kNone:
        return false;
    case ordinary_kind::kTypedefName:
        report_diagnostic(run, msg::kTypeNameRepeated, DiagnosticKind::kError, MessageArgs(name));
        return true;
    default:
        report_diagnostic(run, msg::kDuplicateName, DiagnosticKind::kError, MessageArgs(name));
        return true;
    }
}

// Builds the typedef's record from the current declaration context. Its size and typeClass are
// left to declare_typedef, which works them out from the finished record.
TypeNameEntry* entry_from_context(CompileRun& run, const char* name, int level)
{
    DeclContext& c = current_context(run);
    auto* entry = static_cast<TypeNameEntry*>(tracked_calloc(run, 1, sizeof(TypeNameEntry)));
    entry->kind = tag_kind::kTypedef;
    entry->name = tracked_strdup(run, name);
    entry->level = level;
    // A context may have no specifier set; the record then has no memory space.
    entry->memSpace = c.specifiers ? c.specifiers->memSpace : space::kNone;
    // Ids count downwards and the counter moves before it is read: with the counter at -4 this
    // record gets -5, the next one -6.
    entry->id = --run.declare.type_id_counter;
    entry->distance = c.distance;
    entry->baseType = specifier_base(run);
    copy_base_type(run, &entry->baseType, false);
    entry->derivation = take_derivation(run);
    return entry;
}

void drop_object_qualities(CompileRun& run, TypeNameEntry& entry)
{
    if (record_distance(run, &entry, name_space::kTypedefName) != distance::kNone) {
        report_diagnostic(run, msg::kDistanceNotOfType, DiagnosticKind::kWarning);
        set_record_distance(run, &entry, name_space::kTypedefName, distance::kNone);
    }
    // The object's own space is asked for instead of testing memSpace directly, because a space
    // written before a pointer's '*' says where the pointer points and is part of the type.
    if (declared_object_space(run, type_name_type_attr(entry), false) != space::kNone) {
        report_diagnostic(run, msg::kSpaceForNewType, DiagnosticKind::kWarning);
        set_type_name_space(run, entry, space::kNone);
    }
}

}  // namespace

void declare_typedef(CompileRun& run, const char* name)
{
    // The record and its insertion both use the level of the scope, which need not equal the raw
    // local_level.
    int level = scope_of_level(run.declare.local_level);
    if (name_taken(run, name)) {
        decl_context_clear(run);
        return;
    }
    TypeNameEntry* entry = entry_from_context(run, name, level);
    check_sfr_derivation(run, entry->derivation);
    TypeAttr attr = type_name_type_attr(*entry);
    // Keep this call ahead of the reads of attr.typeClass below: attr is passed to it, and the
    // class is taken from attr afterwards, as size_symbol does too.
    long size = type_size(run, attr);
    // An sfr typedef must describe a basic type, so one for an array stops here. The record is in
    // no list yet, which is why it is freed directly.
    if (entry->memSpace == space::kSfr && attr.typeClass != type_class::kBasic) {
        report_diagnostic(run, msg::kSfrNotBasic, DiagnosticKind::kError);
        free_type_name(run, entry);
        return;
    }
    insert_symbol(run, entry, name_space::kTypedefName, level);
    // A bit typedef passes only at file level and without a derivation: at level 2 the first check
    // refuses it, and at level 0 an array of bit is refused by the second.
    if (is_bit_base(entry->baseType)) {
        if (level > 0) {
            report_diagnostic(run, msg::kBitNotAllowedInside, DiagnosticKind::kError,
                              MessageArgs("local typedef"));
            return;
        }
        if (entry->derivation) {
            report_diagnostic(run, msg::kTypedefBitModifier, DiagnosticKind::kError, MessageArgs(name));
            return;
        }
    }
    entry->size = size;
    entry->typeClass = attr.typeClass;
    // This must follow the sfr check above, which needs the space that is dropped here.
    drop_object_qualities(run, *entry);
    place_typedef_derivations(run, *entry);
}
