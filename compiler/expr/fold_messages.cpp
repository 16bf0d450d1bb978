/*
 * Decides for each message of a constant fold whether it is reported now or kept as a bit for
 * later. While a FoldAsBuilt lives, fold_message_met sets bits in the run's expression state
 * instead of reporting, and carried() must be read before the guard is destroyed. Once a leaf
 * holds such bits, tree_give_fold_messages sends them through fold_message_met again, so inside
 * another such fold they are carried further.
 */
#include "expr/fold_messages.h"

#include <utility>

#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "expr/operator_messages.h"
#include "expr/operator_support.h"
#include "expr/tree_node.h"
#include "run.h"

namespace {

// While a fold is made as the tree is built, a message is carried unless the operand is not
// evaluated: there its kind does not depend on where the expression stands.
bool carried(CompileRun& run, unsigned char message)
{
    ExprState& state = run.parse.expressions;
    if (state.folding_as_built == 0 || state.unevaluated > 0)
        return false;
    state.carried_fold_messages |= message;
    return true;
}

}  // namespace

bool fold_message_met(CompileRun& run, unsigned char message)
{
    if (carried(run, message))
        return false;
    bool needed = value_needed_while_compiling(run);
    DiagnosticKind kind = needed ? DiagnosticKind::kError : DiagnosticKind::kWarning;
    if (message == fold_message::kZeroDivisor)
        report_diagnostic(run, msg::kDivideByZeroConstant, kind);
    else if (run.parse.expressions.unevaluated == 0)
        report_diagnostic(run, msg::kConstantOutOfRange, kind);
    return needed;
}

void tree_give_fold_messages(CompileRun& run, TreeNode& leaf)
{
    // Emptying the leaf's bits as they are read keeps a second visit from reporting them twice.
    unsigned char messages = std::exchange(leaf.foldMessages, 0);
    if (messages == 0)
        return;
    ReportsAt at(run, leaf.line);
    // Only a zero divisor can refuse the leaf: the result for kWithoutValue is ignored below, so
    // that leaf keeps its expression even after an error.
    bool refused = (messages & fold_message::kZeroDivisor) && fold_message_met(run, fold_message::kZeroDivisor);
    if (messages & fold_message::kWithoutValue)
        fold_message_met(run, fold_message::kWithoutValue);
    if (refused) {
        expr_free(run, leaf.expr);
        leaf.expr = nullptr;
        leaf.state = tree_state::kNothing;
    }
}

FoldAsBuilt::FoldAsBuilt(CompileRun& run)
    : run_(run), outer_(std::exchange(run.parse.expressions.carried_fold_messages, 0))
{
    ++run.parse.expressions.folding_as_built;
}

FoldAsBuilt::~FoldAsBuilt()
{
    // The counter lets guards nest, and putting back outer_ drops the inner fold's bits, so they
    // do not leak into the outer fold's leaf.
    ExprState& state = run_.parse.expressions;
    --state.folding_as_built;
    state.carried_fold_messages = outer_;
}

unsigned char FoldAsBuilt::carried() const
{
    return run_.parse.expressions.carried_fold_messages;
}
