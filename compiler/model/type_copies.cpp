// Deep copies of type records, each node and record a tracked block of its own.
#include "model/type_copies.h"

#include "memory/tracked_heap.h"
#include "model/base_types.h"
#include "run.h"

ParamList* params_copy(CompileRun& run, const ParamList* params)
{
    if (!params)
        return nullptr;
    auto* copy = static_cast<ParamList*>(tracked_calloc(run, 1, sizeof(ParamList)));
    *copy = *params;
    copy->argTable = nullptr;
    SymbolRec** tail = &copy->first;
    for (const SymbolRec* p = params->first; p; p = p->next) {
        auto* symbol = static_cast<SymbolRec*>(tracked_calloc(run, 1, sizeof(SymbolRec)));
        *symbol = *p;
        symbol->name = p->name ? tracked_strdup(run, p->name) : nullptr;
        copy_base_type(run, &symbol->baseType, false);
        symbol->derivation = chain_copy(run, p->derivation);
        symbol->absolute = 0;
        symbol->addressExpr = nullptr;
        symbol->next = nullptr;
        *tail = symbol;
        tail = &symbol->next;
    }
    return copy;
}

FunctionRec* function_copy(CompileRun& run, const FunctionRec* function)
{
    if (!function)
        return nullptr;
    auto* copy = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    *copy = *function;
    copy->name = nullptr;
    copy->viaTypedef = 0;   // the copy owns its return type and its parameters
    copy->params = params_copy(run, function->params);
    copy->locals = nullptr;
    copy->next = nullptr;
    // A function type written in a type name leaves its return type to the base type the
    // chain ends in: the copy leaves it so, where copy_base_type would make it an int.
    if (copy->returnBase)
        copy_base_type(run, &copy->returnBase, false);
    copy->returnDerivation = chain_copy(run, function->returnDerivation);
    return copy;
}

DerivNode* chain_copy(CompileRun& run, const DerivNode* chain)
{
    DerivNode* head = nullptr;
    DerivNode** tail = &head;
    for (const DerivNode* d = chain; d; d = d->next) {
        auto* copy = static_cast<DerivNode*>(tracked_calloc(run, 1, sizeof(DerivNode)));
        *copy = *d;
        copy->next = nullptr;
        copy->function = function_copy(run, d->function);
        *tail = copy;
        tail = &copy->next;
    }
    return head;
}
