// What the declaring actions share: a symbol made from the current context, and the small
// rules on types that look through typedef names.
#include "declare/decl_context.h"
#include "declare/declarators.h"
#include "declare/declaring.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// Writes `memory_space` where the type keeps the space of the object it declares: a
// pointer's first node, an array's first element node that is no array, else the record.
void write_space(CompileRun& run, TypeAttr attr, int& record_space, int memory_space)
{
    // The class must be worked out first: type_size fills in typeClass, and the choice below
    // between node and record rests on it.
    type_size(run, attr);
    DerivNode* node = attr.derivation;
    if (attr.typeClass == type_class::kPointer && node) {
        node->memSpace = memory_space;
        return;
    }
    if (attr.typeClass == type_class::kArray) {
        // For array(3) -> pointer -> int the walk stops at the pointer node, which takes the
        // space. For array(3) -> int it runs off the chain, and the space goes to the record field
        // instead.
        while (node && node->kind == deriv_kind::kArray)
            node = node->next;
        if (node) {
            node->memSpace = memory_space;
            return;
        }
    }
    record_space = memory_space;
}

}  // namespace

SymbolRec* symbol_from_context(CompileRun& run, const char* name, int level)
{
    DeclContext& c = current_context(run);
    auto* sym = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
    // The record comes zeroed, so a missing or empty name leaves a null pointer, which
    // check_parameters later takes as the sign of an unnamed parameter.
    if (name && *name)
        sym->name = tracked_strdup(run, name);
    sym->baseType = specifier_base(run);
    // The symbol must not share the specifiers' base record, because take_typedef_type frees the
    // one a symbol holds.
    copy_base_type(run, &sym->baseType, false);
    // This empties the context's chain, so whatever needs to read the derivation from the context
    // has to run before this call.
    sym->derivation = take_derivation(run);
    sym->storageClass = c.storageClass;
    sym->memSpace = c.specifiers ? c.specifiers->memSpace : space::kNone;
    sym->distance = c.distance;
    sym->level = level;
    return sym;
}

void default_pointer_spaces(CompileRun& run, DerivNode* derivation)
{
    // Every pointer level is filled in separately, so in pointer -> pointer -> int one level may
    // keep a written space while the other gets the default.
    for (DerivNode* n = derivation; n; n = n->next)
        if (n->kind == deriv_kind::kPointer && n->memSpace == space::kNone)
            n->memSpace = default_data_space(run);
}

bool take_typedef_type(CompileRun& run, SymbolRec& sym)
{
    // Only a bare typedef name qualifies: with a typedef T, `T x` goes on, while `T *x` has a
    // pointer node of its own and is left as it is.
    if (sym.derivation)
        return false;
    TypeAttr named = type_attr_resolve(symbol_type_attr(sym));
    if (!named.derivation)
        return false;
    // The whole chain is searched before anything is allocated or changed, so a false result
    // leaves the symbol untouched.
    for (const DerivNode* n = named.derivation; n; n = n->next)
        if (n->function)
            return false;
    DerivNode* copy = nullptr;
    // The tail points at the link to fill next, first `copy` and then each new node's `next`,
    // which keeps the typedef's order without a special case for the first node.
    DerivNode** tail = &copy;
    for (const DerivNode* n = named.derivation; n; n = n->next) {
        auto* node = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
        *node = *n;
        // The structure copy also brought over the link into the typedef's chain; it is cut so
        // that the two chains share no node.
        node->next = nullptr;
        *tail = node;
        tail = &node->next;
    }
    // The new base is copied before the old one is freed, since `named` was reached through the
    // symbol's old base type.
    BaseTypeRec* base = named.baseType;
    copy_base_type(run, &base, false);
    free_base_type(run, sym.baseType);
    sym.baseType = base;
    sym.derivation = copy;
    sym.typeClass = type_class_of(run, named);
    sym.memSpace = named.memSpace;
    return true;
}

int typedef_class(const BaseTypeRec* base, int type_class)
{
    // A name without a derivation hands on to the name behind it, and the first one with a
    // derivation settles the class. If `base` is no typedef name, the class passed in comes back
    // unchanged.
    for (const TypeNameEntry* entry = typedef_entry(base); entry; entry = typedef_entry(base)) {
        type_class = entry->typeClass;
        if (entry->derivation)
            break;
        base = entry->baseType;
    }
    return type_class;
}

bool is_function_type(const BaseTypeRec* base, const DerivNode* derivation)
{
    // Only the outermost node counts: function -> pointer -> int is a function, pointer ->
    // function -> int is not.
    if (derivation)
        return derivation->kind == deriv_kind::kFunction;
    return typedef_entry(base) && typedef_class(base, type_class::kUnknown) == type_class::kFunction;
}

int pointer_target_space(CompileRun& run, const SymbolRec& sym)
{
    TypeAttr attr = symbol_type_attr(sym);
    type_size(run, attr);
    if (attr.typeClass == type_class::kArray)
        return array_symbol_space(run, sym);
    if (attr.typeClass != type_class::kPointer)
        return space::kNone;
    const DerivNode* node = sym.derivation;
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    // A target's space is kept one node further on. For pointer -> pointer -> int it is in the
    // second pointer; for pointer -> int no node follows, so the symbol's own field holds it.
    return node && node->next ? node->next->memSpace : sym.memSpace;
}

void set_symbol_space(CompileRun& run, SymbolRec& sym, int memory_space)
{
    // The record's field goes in by reference, as the place write_space falls back to when no
    // derivation node takes the space.
    write_space(run, symbol_type_attr(sym), sym.memSpace, memory_space);
}

void set_type_name_space(CompileRun& run, TypeNameEntry& entry, int memory_space)
{
    write_space(run, type_name_type_attr(entry), entry.memSpace, memory_space);
}
