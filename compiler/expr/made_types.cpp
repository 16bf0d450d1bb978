// The records made by the typing, kept in one list of the run's expression state.
#include "expr/made_types.h"

#include "expr/tree_walk.h"
#include "memory/tracked_heap.h"
#include "run.h"

namespace {

// The record comes zeroed and the list owns it: a caller that freed it would make
// release_made_types free it again.
template <typename Record>
Record* made_record(CompileRun& run)
{
    auto* record = static_cast<Record*>(tracked_calloc(run, 1, sizeof(Record)));
    run.parse.expressions.made_types.push_back(record);
    return record;
}

}  // namespace

DerivNode* made_derivation(CompileRun& run, const DerivNode* like, DerivNode* next)
{
    auto* node = made_record<DerivNode>(run);
    if (like)
        *node = *like;
    // Set after the copy, which would otherwise bring along the chain of `like`.
    node->next = next;
    return node;
}

BaseTypeRec* made_base_type(CompileRun& run, const BaseTypeRec& like)
{
    auto* base = made_record<BaseTypeRec>(run);
    *base = like;
    return base;
}

void keep_cast_target(CompileRun& run, TypeAttr* target)
{
    if (target)
        run.parse.expressions.cast_targets.push_back(target);
}

void release_made_types(CompileRun& run)
{
    ExprState& state = run.parse.expressions;
    // No type that points to a made record or a cast target may be used after this. Both lists are
    // cleared so that the next release starts empty and frees nothing twice.
    for (void* record : state.made_types)
        tracked_free(run, record);
    state.made_types.clear();
    for (TypeAttr* target : state.cast_targets)
        tree_free_cast_type(run, target);
    state.cast_targets.clear();
}
