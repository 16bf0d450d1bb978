// Creating, stacking and resetting declaration contexts. A specifier set owns its base type
// (and the BasicTypeRec of a basic one); records that take a base type make their own copy,
// so a reset may free the set's base at any time.
#include "declare/decl_context.h"

#include <cstring>

#include "declare/declaration_actions.h"
#include "declare/declarators.h"
#include "diagnostics/diagnostics.h"
#include "model/record_freeing.h"
#include "run.h"

namespace {

BaseTypeRec* new_base(CompileRun& run)
{
    return static_cast<BaseTypeRec*>(tracked_calloc(run, 1, sizeof(BaseTypeRec)));
}

// Each outer link is read before its set is freed, working from the innermost set out. The
// context's own baseType goes to null too, because it points to the outermost set's base, which
// was just freed.
void free_specifier_sets(CompileRun& run, DeclContext& c)
{
    for (DeclSpecifiers* s = c.specifiers; s;) {
        DeclSpecifiers* outer = s->outer;
        free_context_base(run, s->baseType);
        tracked_free(run, s);
        s = outer;
    }
    c.specifiers = nullptr;
    c.baseType = nullptr;
}

// The sets stacked by structure bodies left open (after a syntax error) go with the reset.
void drop_inner_sets(CompileRun& run, DeclContext& c)
{
    // The loop stops at the set without an outer one. The context's baseType stays valid, since it
    // follows that outermost set.
    while (c.specifiers && c.specifiers->outer) {
        DeclSpecifiers* inner = c.specifiers;
        c.specifiers = inner->outer;
        free_context_base(run, inner->baseType);
        tracked_free(run, inner);
    }
}

// The name is cleared here without being saved, so declarator_reset has to run first when
// last_declared_name should receive it.
void reset(CompileRun& run, bool keep_distance)
{
    DeclContext& c = current_context(run);
    drop_inner_sets(run, c);
    // A context just pushed or cleared has no set yet and gets its first one here.
    if (!c.specifiers)
        c.specifiers = static_cast<DeclSpecifiers*>(tracked_calloc(run, 1, sizeof(DeclSpecifiers)));
    free_context_base(run, c.specifiers->baseType);
    c.specifiers->baseType = new_base(run);
    c.specifiers->memSpace = space::kNone;
    c.specifiers->tagNamedOnly = 0;
    c.baseType = c.specifiers->baseType;
    c.storageClass = storage::kNone;
    c.name[0] = '\0';
    // A nonvolatile keyword belongs to one declaration.
    c.nonvolatile = 0;
    if (!keep_distance)
        c.distance = c.functionModel = 0;
}

}  // namespace

DeclContext& current_context(CompileRun& run)
{
    abort_if_null(run, run.declare.decl_context);
    return *run.declare.decl_context;
}

DeclSpecifiers& current_specifiers(CompileRun& run)
{
    DeclContext& c = current_context(run);
    abort_if_null(run, c.specifiers);
    return *c.specifiers;
}

BaseTypeRec* specifier_base(CompileRun& run)
{
    DeclContext* c = run.declare.decl_context;
    return c && c->specifiers ? c->specifiers->baseType : nullptr;
}

// The old base is not freed here. The caller must have freed it or handed it on, as
// decl_new_base_type does. A base set inside a structure body leaves the declaration's own base
// alone.
void set_specifier_base(CompileRun& run, BaseTypeRec* base)
{
    DeclContext& c = current_context(run);
    DeclSpecifiers& s = current_specifiers(run);
    s.baseType = base;
    if (!s.outer)
        c.baseType = base;
}

void decl_context_create(CompileRun& run)
{
    auto* c = static_cast<DeclContext*>(tracked_calloc(run, 1, sizeof(DeclContext)));
    c->specifiers = static_cast<DeclSpecifiers*>(tracked_calloc(run, 1, sizeof(DeclSpecifiers)));
    c->specifiers->baseType = new_base(run);
    c->baseType = c->specifiers->baseType;
    run.declare.decl_context = c;
}

void decl_context_push(CompileRun& run)
{
    auto* inner = static_cast<DeclContext*>(tracked_calloc(run, 1, sizeof(DeclContext)));
    inner->outer = run.declare.decl_context;
    // The switch comes before the two resets because both work on the current context. The first
    // also allocates the specifier set that the new context lacks.
    run.declare.decl_context = inner;
    decl_reset(run);
    declarator_reset(run);
}

// The file-level context has no outer one, so trying to pop it stops the compile.
void decl_context_pop(CompileRun& run)
{
    DeclContext* inner = run.declare.decl_context;
    abort_if_null(run, inner);
    abort_if_null(run, inner->outer);
    run.declare.decl_context = inner->outer;
    free_specifier_sets(run, *inner);
    // What the nested declarator left unclaimed (after an error) goes with it.
    free_derivation(run, inner->pointerHead);
    // After declarator_finish the pointer nodes hang on this chain and pointerHead is null, so no
    // node is freed twice.
    free_derivation(run, inner->arrayFnHead);
    free_symbol_list(run, inner->params);
    tracked_free(run, inner);
}

// The link to the outer context survives the zeroing. The context is left without a specifier set,
// so a reset must come before the next current_specifiers call, which stops on a missing one.
void decl_context_clear(CompileRun& run)
{
    DeclContext& c = current_context(run);
    DeclContext* outer = c.outer;
    free_specifier_sets(run, c);
    declarator_discard(run);
    free_symbol_list(run, c.params);
    std::memset(static_cast<void*>(&c), 0, sizeof(DeclContext));
    c.outer = outer;
}

void decl_reset(CompileRun& run)
{
    reset(run, false);
}

void decl_reset_specifiers(CompileRun& run)
{
    reset(run, true);
}

// Storage class, name and distance stay as they are, so this suits a further member in the same
// body. Pointers to the old base are invalid afterwards.
BaseTypeRec* decl_new_base_type(CompileRun& run)
{
    DeclSpecifiers& s = current_specifiers(run);
    free_context_base(run, s.baseType);
    s.memSpace = space::kNone;
    BaseTypeRec* base = new_base(run);
    set_specifier_base(run, base);
    return base;
}

void declaration_internal_stop(CompileRun& run, long place)
{
    report_diagnostic(run, msg::kDeclarationInternal, DiagnosticKind::kInternal, MessageArgs::place(place));
    abort_compile(run);
}
