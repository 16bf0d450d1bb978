// The stack of open statement levels, and the source-line markers that statements write.
#include "parse/control_stack.h"

#include "codegen/code_labels.h"
#include "diagnostics/diagnostics.h"
#include "expr/expressions.h"
#include "output/asm_writer.h"
#include "run.h"

namespace {

constexpr long kPlaceEmptyStack = 20;

void free_switch_record(CompileRun& run, SwitchRecord*& record)
{
    if (!record)
        return;
    while (CaseEntry* entry = record->cases) {
        record->cases = entry->next;
        operand_free(run, entry->value);
        tracked_free(run, entry);
    }
    tracked_free(run, record);
}

}  // namespace

void control_push(CompileRun& run)
{
    auto* entry = static_cast<ControlEntry*>(tracked_calloc(run, 1, sizeof(ControlEntry)));
    entry->outer = run.parse.statements.control_top;
    run.parse.statements.control_top = entry;
}

void control_pop(CompileRun& run)
{
    ControlEntry* top = run.parse.statements.control_top;
    if (!top) {
        report_diagnostic(run, 611, DiagnosticKind::kInternal, MessageArgs::place(kPlaceEmptyStack));
        return;
    }
    run.parse.statements.control_top = top->outer;
    run.parse.statements.case_values.erase(top->switchRecord);
    if (top->labels)
        tracked_free(run, top->labels);
    free_switch_record(run, top->switchRecord);
    tracked_free(run, top);
}

ControlEntry* control_find_label(CompileRun& run, bool continue_label)
{
    for (ControlEntry* e = run.parse.statements.control_top; e; e = e->outer) {
        if (!e->labels)
            continue;
        const CodeLabel& label = continue_label ? e->labels->next : e->labels->exit;
        if (label.number > 0)
            return e;
    }
    return nullptr;
}

// The search starts at the top: a switch whose body is a block finds its entry below the
// block's, and one whose body is a single statement finds it on top.
ControlEntry* control_find_switch(CompileRun& run)
{
    for (ControlEntry* e = run.parse.statements.control_top; e; e = e->outer)
        if (e->switchRecord)
            return e;
    return nullptr;
}

// Inside a function body (or while its head is written) the lines read since the last
// marker are written; at file level they are kept for the next function.
void emit_source_line_comment(CompileRun& run)
{
    const ParseState& p = run.parse;
    if (p.block_level <= 1 && !p.function.in_function_head)
        return;
    SourceReader& source = run.source;
    if (source.captured.empty())
        source.captured = source.line;
    asm_source_lines(run, source.captured, current_source_line(run));
    if (!(p.block_level == 1 && !p.function.defining))
        source.captured.clear();
}

void marker_bookkeeping(CompileRun& run)
{
    StatementState& s = run.parse.statements;
    if (run.output.out().size() != s.last_marked_position) {
        s.last_marked_line = current_source_line(run);
        record_output_position(run);
    }
}

void record_output_position(CompileRun& run)
{
    run.parse.statements.last_marked_position = run.output.out().size();
}
