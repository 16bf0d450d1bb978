// The postfix increments of a full expression, generated once its value has been used.
#include "expr/operators.h"

#include "codegen/assignments.h"
#include "expr/expressions.h"
#include "expr/operator_support.h"
#include "run.h"

namespace {

constexpr long kPlaceNotAPostfixEntry = 841;

void generate_increment(CompileRun& run, const ExprNode* entry)
{
    bool postfix = entry && (entry->lastOp == unary_op::kPostIncrement || entry->lastOp == unary_op::kPostDecrement);
    if (!postfix || entry->kind != expr_kind::kVariable || !entry->operand) {
        op_internal(run, kPlaceNotAPostfixEntry);
        return;
    }
    if (entry->lastOp == unary_op::kPostIncrement)
        gen_increment(run, *entry->operand);
    else
        gen_decrement(run, *entry->operand);
}

}  // namespace

// Entries pushed after `stop` are generated newest first, while `stop` and everything older stay
// queued: with c, b, a in the list and `stop` at b, only c is generated. A `stop` that is not in
// the list empties it.
void flush_deferred_increments_until(CompileRun& run, const ExprList* stop)
{
    DeferredIncrements* deferred = run.parse.expressions.deferred;
    if (!deferred)
        return;
    while (deferred->list && deferred->list != stop) {
        ExprList* entry = deferred->list;
        // The head moves on before the entry is generated and freed, so the level's list never
        // points at a released record. An entry refused with an internal error is dropped the same
        // way.
        deferred->list = entry->next;
        generate_increment(run, entry->node);
        expr_node_free(run, entry->node);
        tracked_free(run, entry);
    }
}

void flush_deferred_increments(CompileRun& run)
{
    flush_deferred_increments_until(run, nullptr);
}
