// The end of a block: its debug marker, and its names, which go out of scope with it. Static
// and extern locals stay with the function for the module's end, and so do the block's typedef
// names and tags; the other objects are freed, an unused one with a warning. The functions
// declared in the block stay in the function list, out of scope.
#include "declare/functions.h"
#include "diagnostics/diagnostics.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "output/asm_writer.h"
#include "parse/block_scope.h"
#include "parse/function_body.h"
#include "run.h"

namespace {

void close_variable(CompileRun& run, LocalScope& scope, SymbolRec* sym)
{
    if (sym->name && sym->useCount == 0 && sym->memSpace != space::kSfr)
        report_diagnostic(run, msg::kUnusedName, DiagnosticKind::kWarning, MessageArgs("variable", sym->name));
    if (sym->storageClass == storage::kStatic) {
        sym->next = scope.closedStatics;
        scope.closedStatics = sym;
    } else if (sym->storageClass == storage::kExtern) {
        sym->next = scope.closedExterns;
        scope.closedExterns = sym;
    } else {
        sym->next = nullptr;
        free_symbol(run, sym);
    }
}

// A typedef name or tag of the closing block stays with the function, out of scope, for the
// records that name it and outlive the block. An enumeration that never got its constants
// goes at once, with its warning.
void close_type_name(CompileRun& run, LocalScope& scope, TypeNameEntry* entry)
{
    bool undefined_enum = entry->kind == tag_kind::kEnum && entry->baseType && entry->baseType->detail &&
                          !static_cast<const EnumInfo*>(entry->baseType->detail)->constants;
    if (undefined_enum) {
        entry->next = nullptr;
        free_type_name(run, entry);
        return;
    }
    entry->next = scope.closedTypeNames;
    scope.closedTypeNames = entry;
}

}  // namespace

bool debug_information(const CompileRun& run)
{
    return (run.params.objectFlags & object_flags::kDebugInformation) != 0;
}

void block_close(CompileRun& run, long flag)
{
    if (debug_information(run) && flag == 1 && run.declare.local_level >= 3)
        asm_block_finish(run, nullptr);
}

void block_end_scope(CompileRun& run, int level)
{
    end_block_names(run, level);
    FunctionRec* f = run.declare.function_list;
    LocalScope* scope = f ? f->locals : nullptr;
    if (!scope)
        return;
    while (scope->variables && scope->variables->level >= level) {
        SymbolRec* sym = scope->variables;
        scope->variables = sym->next;
        close_variable(run, *scope, sym);
    }
    TypeNameEntry** link = &scope->typeNames;
    while (*link) {
        TypeNameEntry* entry = *link;
        if (entry->level >= level) {
            *link = entry->next;
            close_type_name(run, *scope, entry);
        } else {
            link = &entry->next;
        }
    }
}
