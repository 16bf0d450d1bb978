// Freeing nodes and node lists. A node owns its cast type, its payload, the derivation the
// address operator added, its type and its operand; a string constant's literal belongs to
// the unit's string list and goes only with it.
#include <cstdlib>
#include <utility>

#include "codegen/operation_generators.h"
#include "expr/expressions.h"
#include "model/record_freeing.h"
#include "run.h"

namespace {

void free_subscripts(CompileRun& run, SubscriptEntry*& entries)
{
    free_chain(entries, &SubscriptEntry::next, [&](SubscriptEntry* e) {
        expr_node_free(run, e->index);
        tracked_free(run, e);
    });
}

void free_var_ref(CompileRun& run, VarRef* ref)
{
    free_chain(ref->members, &MemberAccess::next, [&](MemberAccess* m) {
        free_subscripts(run, m->subscripts);
        tracked_free(run, m);
    });
    free_subscripts(run, ref->subscripts);
    tracked_free(run, ref);
}

void free_literal(CompileRun& run, LiteralValue* literal)
{
    if (literal->kind == literal_kind::kString)
        string_token_free(run, literal->string);
    tracked_free(run, literal);
}

void free_payload(CompileRun& run, ExprNode& node)
{
    if (!node.payload)
        return;
    switch (node.kind) {
    case expr_kind::kConstant:
        free_literal(run, static_cast<LiteralValue*>(node.payload));
        break;
    case expr_kind::kFunction: {
        auto* ref = static_cast<FuncRef*>(node.payload);
        free_func_ref(run, ref);
        break;
    }
    case expr_kind::kVariable:
        free_var_ref(run, static_cast<VarRef*>(node.payload));
        break;
    default:
        break;   // a computed value's payload is its type
    }
    node.payload = nullptr;
}

}  // namespace

void expr_node_free(CompileRun& run, ExprNode*& node)
{
    if (!node)
        return;
    if (node->castType)
        tracked_free(run, node->castType);
    free_payload(run, *node);
    if (node->type)
        tracked_free(run, node->type);
    operand_free(run, node->operand);
    tracked_free(run, node);
}

void expr_free(CompileRun& run, ExprNode*& node)
{
    if (!node)
        return;
    // A part of a call's result that nothing took: its room is given back all the same.
    if (node->resultRoom != 0)
        gen_stack_adjust(run, std::exchange(node->resultRoom, 0));
    if (LiteralValue* lit = node_literal(*node); lit && lit->kind == literal_kind::kString)
        node->payload = nullptr;
    expr_node_free(run, node);
}

void expr_list_push(CompileRun& run, ExprList*& head, ExprNode* node)
{
    auto* entry = static_cast<ExprList*>(tracked_calloc(run, 1, sizeof(ExprList)));
    entry->count = head ? std::abs(head->count) + 1 : 1;
    entry->node = node;
    entry->next = head;
    head = entry;
}

void expr_list_free_all(CompileRun& run, ExprList*& head)
{
    free_chain(head, &ExprList::next, [&](ExprList* e) {
        expr_node_free(run, e->node);
        tracked_free(run, e);
    });
}
