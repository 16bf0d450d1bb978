// Loops and the head of a switch. A loop's condition is generated after its body: while and
// for jump from the head to the condition, which jumps back to the loop label while it holds
// and falls out to the break label when it fails. What the condition and a for's step draw
// names the line they were written on, not the body's end where their code is made.
#include "parse/grammar_actions.h"

#include "codegen/code_labels.h"
#include "codegen/registers.h"
#include "diagnostics/diagnostics.h"
#include "expr/operators.h"
#include "expr/tree_node.h"
#include "expr/tree_walk.h"
#include "output/asm_writer.h"
#include "parse/control_stack.h"
#include "run.h"

namespace {

constexpr int kSwitchToken = 305;
constexpr int kWhileToken = 306;
constexpr int kDoToken = 307;
constexpr int kForToken = 308;
constexpr long kPlaceLoopToken = 22;

LoopLabelSet statement_labels(CompileRun& run, int token, ControlEntry& entry)
{
    switch (token) {
    case kSwitchToken:
        entry.switchRecord = static_cast<SwitchRecord*>(tracked_calloc(run, 1, sizeof(SwitchRecord)));
        return gen_switch_labels(run);
    case kWhileToken: return gen_while_labels(run);
    case kDoToken: return gen_do_labels(run);
    case kForToken: return gen_for_labels(run);
    default:
        tree_internal_error(run, kPlaceLoopToken);
        return LoopLabelSet{};
    }
}

// The loop entry on top, or null (and the trees freed) when it has no labels.
ControlEntry* loop_entry(CompileRun& run, TreeNode* first, TreeNode* second)
{
    ControlEntry* top = run.parse.statements.control_top;
    if (top && top->labels)
        return top;
    tree_free(run, first);
    tree_free(run, second);
    return nullptr;
}

// The condition jumps back to the loop label while it holds; its false jumps and the break
// label end the loop.
void loop_condition(CompileRun& run, ControlEntry& entry, TreeNode* tree)
{
    TreeNode* condition = nullptr;
    if (tree) {
        ReportsAt at(run, tree->line);
        condition = tree_eval_condition(run, tree);
    }
    gen_jump_label(run, entry.labels->loop);
    run.parse.statements.last_marked_line = current_source_line(run);
    if (condition)
        tree_place_jumps(run, condition->falseJumps);
    gen_place_label(run, entry.labels->exit);
    tree_free(run, condition);
}

void loop_end(CompileRun& run)
{
    control_pop(run);
    gen_reset_regs(run);
}

}  // namespace

void stmt_loop_start(CompileRun& run, int token)
{
    ControlEntry* top = run.parse.statements.control_top;
    if (!top)
        return;
    if (!top->labels)
        top->labels = static_cast<LoopLabelSet*>(tracked_calloc(run, 1, sizeof(LoopLabelSet)));
    emit_source_line_comment(run);
    *top->labels = statement_labels(run, token, *top);
    top->headLine = current_source_line(run);
    run.parse.statements.last_marked_line = top->headLine;
    record_output_position(run);
}

void loop_start(CompileRun& run, int kind)
{
    control_push(run);
    stmt_loop_start(run, kind);
}

void switch_start(CompileRun& run)
{
    control_push(run);
    stmt_loop_start(run, kSwitchToken);
}

void while_end(CompileRun& run, TreeNode* tree)
{
    emit_source_line_comment(run);
    if (ControlEntry* entry = loop_entry(run, tree, nullptr)) {
        marker_bookkeeping(run);
        asm_line_marker(run, entry->headLine);
        gen_place_label(run, entry->labels->next);
        loop_condition(run, *entry, tree);
        record_output_position(run);
    }
    loop_end(run);
}

void do_end(CompileRun& run, TreeNode* tree)
{
    emit_source_line_comment(run);
    if (ControlEntry* entry = loop_entry(run, tree, nullptr)) {
        gen_place_label(run, entry->labels->next);
        loop_condition(run, *entry, tree);
    }
    loop_end(run);
}

void for_end(CompileRun& run, TreeNode* condition, TreeNode* step)
{
    emit_source_line_comment(run);
    if (ControlEntry* entry = loop_entry(run, condition, step)) {
        marker_bookkeeping(run);
        gen_place_label(run, entry->labels->next);
        if (step) {
            {
                ReportsAt at(run, step->line);
                tree_eval_discard(run, step);
            }
            gen_reset_regs(run);
        }
        gen_place_label(run, entry->labels->start);
        loop_condition(run, *entry, condition);
        record_output_position(run);
    }
    loop_end(run);
}
