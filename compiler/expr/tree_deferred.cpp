// The postfix increments of one part of an expression. The innermost statement level keeps
// its deferred increments newest first, each entry counting the list's length; a mark is that
// count. What was deferred after a mark belongs to the part evaluated since: it is generated
// where that part's value has been used (before a jump, at a comma, at the end of a branch of
// ?:) or dropped where the part's code is thrown away (sizeof).
#include <cstdlib>
#include <memory>
#include <vector>

#include "codegen/held_operands.h"

#include "expr/expressions.h"
#include "expr/operators.h"
#include "expr/tree_walk.h"
#include "run.h"

namespace {

// Detaches the entries deferred after `mark`; the older ones stay in the list.
ExprList* detach_since(CompileRun& run, long mark)
{
    DeferredIncrements* deferred = run.parse.expressions.deferred;
    if (!deferred || !deferred->list || std::abs(deferred->list->count) <= mark)
        return nullptr;
    ExprList* newest = deferred->list;
    ExprList* last = newest;
    while (last->next && std::abs(last->next->count) > mark)
        last = last->next;
    deferred->list = last->next;
    last->next = nullptr;
    return newest;
}

}  // namespace

long deferred_mark(const CompileRun& run)
{
    const DeferredIncrements* deferred = run.parse.expressions.deferred;
    return deferred && deferred->list ? std::abs(deferred->list->count) : 0;
}

void flush_deferred_since(CompileRun& run, long mark)
{
    ExprList* part = detach_since(run, mark);
    if (!part)
        return;
    DeferredIncrements* deferred = run.parse.expressions.deferred;
    ExprList* older = deferred->list;
    deferred->list = part;
    flush_deferred_increments(run);
    expr_list_free_all(run, deferred->list);   // in case the flush left anything
    deferred->list = older;
}

namespace {

void take_postfix_into_register(CompileRun& run, ExprNode* node)
{
    if (node && node->operand &&
        (node->lastOp == unary_op::kPostIncrement || node->lastOp == unary_op::kPostDecrement))
        take_into_register(run, node);
}

}  // namespace

void flush_deferred_beside(CompileRun& run, long mark, std::initializer_list<ExprNode*> values)
{
    std::vector<std::unique_ptr<HeldOperand>> kept;
    for (ExprNode* value : values) {
        take_postfix_into_register(run, value);
        if (value && value->operand)
            kept.push_back(std::make_unique<HeldOperand>(run, value->operand));
    }
    flush_deferred_since(run, mark);
    while (!kept.empty())
        kept.pop_back();   // newest first, as they were kept
}

void drop_deferred_since(CompileRun& run, long mark)
{
    ExprList* part = detach_since(run, mark);
    expr_list_free_all(run, part);
}
