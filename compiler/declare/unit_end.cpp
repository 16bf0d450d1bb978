// The end of a unit's declarations: what only the end can tell is reported (unused statics,
// objects still without a size, undefined tags) as every list of declarations is freed.
#include "declare/unit_end.h"

#include <utility>

#include "declare/declarations.h"
#include "declare/declaring.h"
#include "diagnostics/declaration_messages.h"
#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "expr/made_types.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// Gives a file-level object its final size. Nameless records and those already sized are left
// alone, so storage is not reserved twice.
void settle_size(CompileRun& run, SymbolRec& sym)
{
    if (!sym.name || sym.size != 0)
        return;
    // This also reserves storage and completes an array that never got a dimension: with 2-byte
    // elements, a non-extern a[] gets dimension 1 and size 2.
    size_completed_object(run, sym);
    if (sym.size == 0 && sym.useCount == 0 && !sym.initialized && sym.storageClass != storage::kExtern &&
        sym.typeClass != type_class::kArray)
        report_diagnostic(run, msg::kZeroTypeSize, DiagnosticKind::kSyntaxError, MessageArgs(sym.name));
}

void free_globals(CompileRun& run)
{
    SymbolRec* list = std::exchange(run.declare.global_symbols, nullptr);
    free_symbol_list(run, list);
}

void free_statics(CompileRun& run)
{
    SymbolRec* list = std::exchange(run.declare.static_symbols, nullptr);
    // The warnings are all raised before the list is freed, since they print names held by the
    // records.
    for (SymbolRec* s = list; s; s = s->next) {
        if (!s->name || s->useCount != 0)
            continue;
        // check_global_class can turn sfr globals into statics under a model flag, so they may
        // turn up in this list; they draw no unused warning.
        if (s->memSpace != space::kSfr)
            report_diagnostic(run, msg::kUnusedName, DiagnosticKind::kWarning,
                              MessageArgs("variable", s->name));
    }
    free_symbol_list(run, list);
}

void free_function_list(CompileRun& run, FunctionRec*& head)
{
    free_chain(head, &FunctionRec::next, [&](FunctionRec* f) {
        free_function(run, f);
    });
}

}  // namespace

void settle_file_objects(CompileRun& run)
{
    // Globals are settled first, so objects completed this late take their data offsets after
    // those already placed, globals ahead of statics. The records stay linked and must not have
    // been freed yet.
    for (SymbolRec* list : {run.declare.global_symbols, run.declare.static_symbols})
        for (SymbolRec* s = list; s; s = s->next)
            settle_size(run, *s);
}

void free_all_records(CompileRun& run)
{
    Declarations& d = run.declare;
    // The flag stops a nested call from freeing again. The diagnostics read it too: while it is
    // set, a fatal message is reported without calling abort_compile.
    if (d.freeing)
        return;
    d.freeing = true;
    d.names.clear();
    d.blocks.clear();
    free_enum_constants(run, d.enum_list);
    d.enum_list_names.clear();
    free_function_list(run, d.implicit_functions);
    free_decl_contexts(run);
    free_globals(run);
    free_statics(run);
    free_function_list(run, d.function_list);
    expr_list_free_all(run, run.parse.expressions.string_constants);
    release_made_types(run);
    free_type_name_list(run, d.type_names);
    d.prototype = {};
    // The name is kept until the lists are gone, because messages raised while freeing them are
    // composed with it.
    run.diagnostics.function_name.clear();
    run.source.captured.clear();
    // Lowered last, so that fatal messages end the run again and a later call can free new
    // records.
    d.freeing = false;
}
