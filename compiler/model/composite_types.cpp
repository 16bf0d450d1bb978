// Composite types: the held chain and the given one are walked side by side, and the held one
// takes what the given one tells beyond it (an array's size, a function's prototype). A chain
// that ends in a typedef name goes on with the typedef's chain; the held record copies that
// part into a chain of its own before it changes anything there.
#include "model/composite_types.h"

#include "memory/tracked_heap.h"
#include "model/base_types.h"
#include "model/memory_spaces.h"
#include "model/type_copies.h"
#include "model/type_size.h"
#include "run.h"

namespace {

// A typedef cannot name itself, nor a chain run on without end; a damaged table must not hang
// the compile all the same.
constexpr int kMaxSteps = 1000;

// A chain read from its current node on, towards its base.
struct Reading {
    const DerivNode* node;
    const BaseTypeRec* base;
};

bool lacks_list(const FunctionRec& f)
{
    return f.prototype == 0 && !f.params;
}

bool has_prototype(const FunctionRec& f)
{
    return f.prototype == 1 || (f.params && f.params->style == param_list::kPrototypeList);
}

// No list at all, or a definition's identifier list that no declaration beside it gave a
// prototype for.
bool gives_no_prototype(const FunctionRec& f)
{
    return !has_prototype(f) && !f.listPrototyped;
}

bool chain_adds_to(Reading held, Reading given);

bool params_add_to(const ParamList* held, const ParamList* given)
{
    if (!held || !given)
        return false;
    const SymbolRec* p = held->first;
    const SymbolRec* q = given->first;
    for (; p && q; p = p->next, q = q->next)
        if (chain_adds_to({p->derivation, p->baseType}, {q->derivation, q->baseType}))
            return true;
    return false;
}

// The parameter lists of two function types; their return types go on in the chains, or in
// the records of named functions (function_adds_to).
bool lists_add_to(const FunctionRec* held, const FunctionRec* given)
{
    if (!held || !given)
        return false;
    if (gives_no_prototype(*held))
        return has_prototype(*given);
    return has_prototype(*held) && has_prototype(*given) && params_add_to(held->params, given->params);
}

bool chain_adds_to(Reading held, Reading given)
{
    for (int step = 0; step < kMaxSteps; ++step) {
        follow_typedef_names(held.base, held.node);
        follow_typedef_names(given.base, given.node);
        if (!held.node || !given.node || held.node->kind != given.node->kind)
            return false;
        if (held.node->kind == deriv_kind::kArray && held.node->arg == 0 && given.node->arg != 0)
            return true;
        if (held.node->kind == deriv_kind::kFunction && lists_add_to(held.node->function, given.node->function))
            return true;
        held.node = held.node->next;
        given.node = given.node->next;
    }
    return false;
}

// The qualifiers written on the typedef names `base` passes through, down to the first one
// that names a derived type.
int name_qualifiers(const BaseTypeRec* base)
{
    int qualifiers = 0;
    for (int step = 0; step < kMaxSteps; ++step) {
        const TypeNameEntry* entry = typedef_entry(base);
        if (!entry)
            break;
        qualifiers |= (base->isConst ? 1 : 0) | (base->isVolatile ? 2 : 0);
        if (entry->derivation)
            break;
        base = entry->baseType;
    }
    return qualifiers;
}

// A qualifier written on a typedef name of a derived type qualifies that type: a pointer, or
// the elements of an array (its base, when they are no pointers). A function takes none.
void qualify_named_type(DerivNode* chain, BaseTypeRec& base, int qualifiers)
{
    DerivNode* node = chain;
    while (node && node->kind == deriv_kind::kArray)
        node = node->next;
    if (node && node->kind == deriv_kind::kPointer) {
        node->arg = (qualifiers & 1) ? 1 : node->arg;
        node->volatileFlag = (qualifiers & 2) ? 2 : node->volatileFlag;
    } else if (!node) {
        base.isConst = (qualifiers & 1) ? 1 : base.isConst;
        base.isVolatile = (qualifiers & 2) ? 2 : base.isVolatile;
    }
}

// Where `slot` ends the held chain in a typedef name of a derived type, the chain goes on in a
// copy of the typedef's and the base becomes a copy of the typedef's base. At the head of an
// object's type the copy is the one placed for the object's space and distance, and the record
// takes the space and distance that leaves, as type_attr_resolve reads the type; a pointer
// object kept in no space written is kept in the default data space, as one declared with the
// chain written out. False when the base names no derived type.
bool own_typedef_chain(CompileRun& run, HeldType& held, DerivNode*& slot)
{
    bool placed = &slot == &held.derivation && held.memSpace && held.distance;
    TypeAttr named{};
    named.baseType = held.base;
    if (placed) {
        named.memSpace = *held.memSpace;
        named.distance = *held.distance;
    }
    TypeAttr resolved = type_attr_resolve(named);
    if (!resolved.derivation || !resolved.baseType)
        return false;
    slot = chain_copy(run, resolved.derivation);
    if (placed && slot->kind == deriv_kind::kPointer && slot->memSpace == space::kNone)
        slot->memSpace = default_data_space(run);
    BaseTypeRec base = *resolved.baseType;
    qualify_named_type(slot, base, name_qualifiers(held.base));
    BaseTypeRec* own = &base;
    copy_base_type(run, &own, false);
    free_base_type(run, held.base);
    held.base = own;
    if (placed) {
        *held.memSpace = resolved.memSpace;
        *held.distance = resolved.distance;
    }
    return true;
}

void compose_chain(CompileRun& run, HeldType& held, Reading given);

void compose_params(CompileRun& run, ParamList* held, const ParamList* given)
{
    if (!held || !given)
        return;
    const SymbolRec* q = given->first;
    for (SymbolRec* p = held->first; p && q; p = p->next, q = q->next) {
        HeldType parameter{p->baseType, p->derivation, &p->memSpace, &p->distance};
        compose_chain(run, parameter, {q->derivation, q->baseType});
    }
}

// The lists of two function types: a prototype where the held one has no list at all, the
// composite of each parameter where both have prototypes.
void compose_lists(CompileRun& run, FunctionRec* held, const FunctionRec* given)
{
    if (!held || !given)
        return;
    if (lacks_list(*held)) {
        if (has_prototype(*given)) {
            held->params = params_copy(run, given->params);
            held->prototype = given->prototype;
        }
        return;
    }
    if (has_prototype(*held) && has_prototype(*given))
        compose_params(run, held->params, given->params);
}

void compose_chain(CompileRun& run, HeldType& held, Reading given)
{
    DerivNode** slot = &held.derivation;
    for (int step = 0; step < kMaxSteps; ++step) {
        follow_typedef_names(given.base, given.node);
        if (!given.node)
            return;
        // The held chain goes on in a typedef's: copied only where the given type tells more.
        if (!*slot && (!chain_adds_to({nullptr, held.base}, given) || !own_typedef_chain(run, held, *slot)))
            return;
        DerivNode& node = **slot;
        if (node.kind != given.node->kind)
            return;
        if (node.kind == deriv_kind::kArray && node.arg == 0)
            node.arg = given.node->arg;
        if (node.kind == deriv_kind::kFunction)
            compose_lists(run, node.function, given.node->function);
        slot = &node.next;
        given.node = given.node->next;
    }
}

// A function's record whose type came through a typedef name shares the typedef's return type
// and parameters; it takes copies of its own, which it frees. A declaration's parameters keep
// their types only, as those of a declarator do.
void take_own_function_type(CompileRun& run, FunctionRec& f)
{
    copy_base_type(run, &f.returnBase, false);
    f.returnDerivation = chain_copy(run, f.returnDerivation);
    f.params = params_copy(run, f.params);
    f.viaTypedef = 0;
    if (f.kind != function_kind::kDeclaration || !f.params)
        return;
    for (SymbolRec* p = f.params->first; p; p = p->next)
        if (p->name)
            tracked_free(run, p->name);
}

}  // namespace

bool type_adds_to(const BaseTypeRec* held_base, const DerivNode* held_derivation,
                  const BaseTypeRec* given_base, const DerivNode* given_derivation)
{
    return chain_adds_to({held_derivation, held_base}, {given_derivation, given_base});
}

bool function_adds_to(const FunctionRec& held, const FunctionRec& given)
{
    return lists_add_to(&held, &given) ||
           chain_adds_to({held.returnDerivation, held.returnBase}, {given.returnDerivation, given.returnBase});
}

void compose_type(CompileRun& run, HeldType held, const BaseTypeRec* given_base,
                  const DerivNode* given_derivation)
{
    compose_chain(run, held, {given_derivation, given_base});
}

void compose_function(CompileRun& run, FunctionRec& held, const FunctionRec& given)
{
    if (!function_adds_to(held, given))
        return;
    if (held.viaTypedef)
        take_own_function_type(run, held);
    compose_lists(run, &held, &given);
    HeldType returned{held.returnBase, held.returnDerivation};
    compose_chain(run, returned, {given.returnDerivation, given.returnBase});
}
