// The simple statements: expression statements, if and else, break and continue, and the
// asm statement's block, which is read from the input past the grammar. A condition jumps
// past its then-part when false; its true jumps fall through into it.
#include "parse/grammar_actions.h"

#include "codegen/code_labels.h"
#include "codegen/registers.h"
#include "diagnostics/diagnostics.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_walk.h"
#include "parse/control_stack.h"
#include "parse/inline_asm.h"
#include "run.h"

namespace {

constexpr int kMisplacedBreak = 371;
constexpr int kMisplacedContinue = 372;
constexpr long kPlaceElseLabel = 21;

void jump_to_loop_label(CompileRun& run, bool continue_label)
{
    ControlEntry* entry = control_find_label(run, continue_label);
    if (!entry) {
        report_diagnostic(run, continue_label ? kMisplacedContinue : kMisplacedBreak, DiagnosticKind::kError);
        return;
    }
    gen_jump_label(run, continue_label ? entry->labels->next : entry->labels->exit);
}

// The condition's false jumps land here; the tree goes with them.
void place_false_jumps(CompileRun& run, TreeNode* tree)
{
    if (!tree)
        return;
    tree_place_jumps(run, tree->falseJumps);
    tree_free(run, tree);
}

}  // namespace

void expression_statement(CompileRun& run, TreeNode* tree)
{
    emit_source_line_comment(run);
    tree_eval_discard(run, tree);
    gen_reset_regs(run);
}

TreeNode* if_condition(CompileRun& run, TreeNode* tree)
{
    emit_source_line_comment(run);
    TreeNode* condition = tree_eval_condition(run, tree);
    gen_reset_regs(run);
    return condition;
}

void stmt_if_end(CompileRun& run, TreeNode* condition)
{
    place_false_jumps(run, condition);
}

CodeLabel* stmt_else_start(CompileRun& run, TreeNode* condition)
{
    auto* past_else = static_cast<CodeLabel*>(tracked_calloc(run, 1, sizeof(CodeLabel)));
    *past_else = gen_jump_forward(run);
    place_false_jumps(run, condition);
    record_output_position(run);
    return past_else;
}

void stmt_else_end(CompileRun& run, CodeLabel* past_else)
{
    if (!past_else) {
        tree_internal_error(run, kPlaceElseLabel);
        return;
    }
    gen_place_label(run, *past_else);
    tracked_free(run, past_else);
}

void break_statement(CompileRun& run)
{
    emit_source_line_comment(run);
    jump_to_loop_label(run, false);
}

void continue_statement(CompileRun& run)
{
    emit_source_line_comment(run);
    jump_to_loop_label(run, true);
}

void inline_asm_block(CompileRun& run) { inline_asm_statement(run); }
