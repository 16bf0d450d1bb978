// Freeing of declaration records. Records, names and private base types are tracked blocks;
// shared basic base types and the tags and typedefs a copied base type points to belong to
// someone else and are left alone.
#include "model/record_freeing.h"

#include "diagnostics/diagnostics.h"
#include "model/base_types.h"
#include "model/placed_typedefs.h"
#include "run.h"

namespace {

// The place number given with the internal error for an entry that is neither a typedef nor a
// structure, union or enumeration tag.
constexpr long kPlaceTagKind = 51;

template <typename T>
void free_if_set(CompileRun& run, T*& block)
{
    if (block)
        tracked_free(run, block);
}

void free_members(CompileRun& run, MemberRec*& members)
{
    // A member's type can itself hold function records, which free_derivation frees along with its
    // nodes.
    free_chain(members, &MemberRec::next, [&](MemberRec* m) {
        free_if_set(run, m->name);
        free_base_type(run, m->baseType);
        free_derivation(run, m->derivation);
        tracked_free(run, m);
    });
}

void free_tag(CompileRun& run, TypeNameEntry& entry)
{
    BaseTypeRec* base = entry.baseType;
    void* detail = base ? base->detail : nullptr;
    if (entry.kind == tag_kind::kEnum) {
        auto* info = static_cast<EnumInfo*>(detail);
        // An enumeration that still has no constants when its tag is freed was named but not
        // defined. The warning uses the entry's name, so free_type_name frees that name only after
        // this function has returned.
        if (info && !info->constants)
            report_diagnostic(run, msg::kUndefinedEnum, DiagnosticKind::kWarning,
                              MessageArgs(entry.name ? entry.name : ""));
        if (info) {
            free_enum_constants(run, info->constants);
            free_if_set(run, info->name);
            tracked_free(run, info);
        }
    } else {
        // A structure or union the unit never completes is an incomplete type, which pointers
        // may point to; objects of it were refused where they needed its size.
        auto* info = static_cast<TagInfo*>(detail);
        if (info) {
            free_members(run, info->members);
            free_if_set(run, info->name);
            tracked_free(run, info);
        }
    }
    // The detail block was freed above, or was null from the start. Clearing the link keeps
    // free_base_type from meeting a pointer to a freed block.
    if (base)
        base->detail = nullptr;
    free_base_type(run, entry.baseType);
}

void free_params(CompileRun& run, ParamList*& params)
{
    if (!params)
        return;
    // The table and the symbols hang on the list's header block, so the header goes last.
    free_if_set(run, params->argTable);
    free_symbol_list(run, params->first);
    tracked_free(run, params);
}

void free_unused_parameters_scope(CompileRun& run, LocalScope*& locals)
{
    if (!locals)
        return;
    // The scope still attached to a function record when it is freed is searched for unused
    // parameters. This must come before the lists are freed, as it reads names and use counts;
    // unnamed parameters are passed over.
    for (SymbolRec* s = locals->variables; s; s = s->next)
        if (s->name && s->useCount == 0)
            report_diagnostic(run, msg::kUnusedName, DiagnosticKind::kWarning,
                              MessageArgs("parameter", s->name));
    free_symbol_list(run, locals->variables);
    free_symbol_list(run, locals->closedStatics);
    free_symbol_list(run, locals->closedExterns);
    free_type_name_list(run, locals->typeNames);
    free_type_name_list(run, locals->closedTypeNames);
    free_labels(run, locals->labels);
    tracked_free(run, locals);
}

void free_specifiers(CompileRun& run, DeclSpecifiers*& specifiers)
{
    // Each set's base type goes through free_context_base, which leaves the shared ones alone, and
    // then the set itself is freed, outward through `outer`.
    free_chain(specifiers, &DeclSpecifiers::outer, [&](DeclSpecifiers* s) {
        free_context_base(run, s->baseType);
        tracked_free(run, s);
    });
}

}  // namespace

void free_type_name_list(CompileRun& run, TypeNameEntry*& head)
{
    free_chain(head, &TypeNameEntry::next, [&](TypeNameEntry* e) {
        free_type_name(run, e);
    });
}

// A symbol held in a HeadListIndex has to be removed from it before this call: the index keeps
// bare pointers, and its remove reads the record's name and link.
void free_symbol(CompileRun& run, SymbolRec*& sym)
{
    if (!sym)
        return;
    free_if_set(run, sym->name);
    free_base_type(run, sym->baseType);
    free_derivation(run, sym->derivation);
    // The address record is freed with the symbol only when the symbol is marked absolute;
    // otherwise addressExpr isn't touched.
    if (sym->absolute)
        free_address(run, sym->addressExpr);
    tracked_free(run, sym);
}

void free_symbol_list(CompileRun& run, SymbolRec*& head)
{
    free_chain(head, &SymbolRec::next, [&](SymbolRec* s) {
        free_symbol(run, s);
    });
}

void free_address(CompileRun& run, AbsAddress*& address)
{
    if (!address)
        return;
    free_if_set(run, address->name);
    tracked_free(run, address);
}

void free_type_name(CompileRun& run, TypeNameEntry*& entry)
{
    if (!entry)
        return;
    switch (entry->kind) {
    case tag_kind::kTypedef:
        free_base_type(run, entry->baseType);
        // The copies go before the derivation freed below, because the number of nodes to free in
        // each is counted on that derivation.
        free_placed_derivations(run, *entry);
        break;
    case tag_kind::kStruct:
    case tag_kind::kUnion:
    case tag_kind::kEnum:
        free_tag(run, *entry);
        break;
    default:
        report_diagnostic(run, msg::kStorageInternal, DiagnosticKind::kInternal,
                          MessageArgs::place(kPlaceTagKind));
        break;
    }
    // From here on the steps are common to every kind. The name and derivation had to last until
    // now: free_tag may report the name, and the placed copies are measured on the derivation.
    free_if_set(run, entry->name);
    free_derivation(run, entry->derivation);
    tracked_free(run, entry);
}

// Frees the record with what it owns, and through free_derivation reaches functions nested in its
// return type. A record in the FunctionIndex must leave it first, since removal reads the name and
// the link.
void free_function(CompileRun& run, FunctionRec*& function)
{
    if (!function)
        return;
    free_if_set(run, function->name);
    // With viaTypedef set, the return type and the parameter list aren't this record's to free, so
    // they are left alone. The locals are freed in either case.
    if (!function->viaTypedef) {
        free_base_type(run, function->returnBase);
        free_derivation(run, function->returnDerivation);
        free_params(run, function->params);
    }
    free_unused_parameters_scope(run, function->locals);
    tracked_free(run, function);
}

void free_derivation(CompileRun& run, DerivNode*& chain)
{
    // This and free_function call each other. For a function returning a pointer to a function,
    // the outer record's return derivation holds a node whose own function record is freed the
    // same way. Nodes without a function pass null, which free_function accepts.
    free_chain(chain, &DerivNode::next, [&](DerivNode* node) {
        free_function(run, node->function);
        tracked_free(run, node);
    });
}

void free_labels(CompileRun& run, LabelRec*& labels)
{
    free_chain(labels, &LabelRec::next, [&](LabelRec* l) {
        free_if_set(run, l->name);
        free_if_set(run, l->fileName);
        tracked_free(run, l);
    });
}

void free_func_ref(CompileRun& run, FuncRef*& ref)
{
    if (!ref)
        return;
    free_if_set(run, ref->lookupName);
    tracked_free(run, ref);
}

void free_enum_constants(CompileRun& run, EnumConst*& constants)
{
    // ConstantIndex entries point to these records, so for a file-level enumeration the index must
    // not be used for its constants after this.
    free_chain(constants, &EnumConst::next, [&](EnumConst* c) {
        free_if_set(run, c->name);
        tracked_free(run, c);
    });
}

void free_context_base(CompileRun& run, BaseTypeRec*& base)
{
    // A shared base type is only let go: the caller's pointer becomes null and the record stays
    // for its other users.
    if (!base || run.declare.shared.holds(base)) {
        base = nullptr;
        return;
    }
    // For a complex kind the detail belongs to a tag or typedef and must survive. For the other
    // kinds it is a BasicTypeRec of this base type's own and is freed ahead of it.
    if (base->kind != base_kind::kComplex && base->detail) {
        auto* detail = static_cast<BasicTypeRec*>(base->detail);
        tracked_free(run, detail);
    }
    tracked_free(run, base);
}

void free_decl_contexts(CompileRun& run)
{
    free_chain(run.declare.decl_context, &DeclContext::outer, [&](DeclContext* c) {
        // The finished derivation is the array/function chain itself, not a chain of its own.
        c->derivation = nullptr;
        // The array and function nodes and the pointer nodes are still two separate chains here,
        // so each is freed from its own head.
        free_derivation(run, c->arrayFnHead);
        free_derivation(run, c->pointerHead);
        // The context's base type may be its specifier set's own: one owner frees it.
        for (DeclSpecifiers* s = c->specifiers; s; s = s->outer)
            if (s->baseType == c->baseType)
                c->baseType = nullptr;
        // The comparison above has to be finished before this, because it reads the base type of
        // each set in the chain, and this call frees the whole chain. If one of them matched, the
        // context's pointer is now null and the next call does nothing.
        free_specifiers(run, c->specifiers);
        free_context_base(run, c->baseType);
        free_symbol_list(run, c->params);
        tracked_free(run, c);
    });
}
