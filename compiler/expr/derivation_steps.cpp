// Stepping along a value's derivations. A pointer's type names two spaces: the space after
// its '*' (on its derivation node) is where the pointer itself is kept, the base's space is
// where the last pointer of the chain points. A step must move the first into place without
// overwriting the second.
#include "expr/derivation_steps.h"

#include "expr/expr_node.h"
#include "expr/made_types.h"
#include "expr/qualified_types.h"
#include "memory/tracked_heap.h"
#include "model/memory_spaces.h"
#include "model/record_freeing.h"
#include "model/type_size.h"
#include "run.h"

void keep_first_derivation_in(CompileRun& run, TypeAttr& type, int kept_in)
{
    type.derivation = made_derivation(run, type.derivation, type.derivation->next);
    type.derivation->memSpace = kept_in;
}

void place_pointers_at(CompileRun& run, TypeAttr& type, int reach)
{
    const DerivNode* pointer = type.derivation;
    while (pointer && pointer->kind == deriv_kind::kArray)
        pointer = pointer->next;
    if (reach == distance::kNone || !pointer || pointer->kind != deriv_kind::kPointer ||
        pointer->distance != distance::kNone)
        return;
    DerivNode** link = &type.derivation;
    while (*link != pointer) {
        *link = made_derivation(run, *link, (*link)->next);
        link = &(*link)->next;
    }
    *link = made_derivation(run, pointer, pointer->next);
    (*link)->distance = reach;
}

void take_named_array(CompileRun& run, TypeAttr& type)
{
    if (type.derivation)
        return;
    TypeAttr named = resolved_with_qualifiers(run, type);
    if (type_class_of(run, named) != type_class::kArray)
        return;
    type = named;
    type.typeClass = type_class::kArray;
}

void step_past_first_derivation(CompileRun& run, TypeAttr& t)
{
    bool array = t.derivation->kind == deriv_kind::kArray;
    int target_space = pointee_space(run, t);
    int kept_in = array ? t.derivation->memSpace : target_space;
    t.derivation = t.derivation->next;
    take_named_array(run, t);
    bool pointer_element = t.derivation && t.derivation->kind == deriv_kind::kPointer;
    if (!pointer_element)
        t.memSpace = target_space;
    else if (t.derivation->memSpace == space::kNone && kept_in != space::kNone)
        keep_first_derivation_in(run, t, kept_in);
}

void expr_step_into(CompileRun& run, ExprNode& value)
{
    TypeAttr& t = *value.type;
    t = type_attr_resolve(t);
    step_past_first_derivation(run, t);
    t.typeClass = type_class_of(run, t);
    t.size = type_size(run, t);
}
