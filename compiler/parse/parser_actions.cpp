// The parser's own actions: the frame of the unit and of external declarations, the
// classification of syntax errors by the site of the error production that absorbed them,
// the checks at each closing brace and semicolon, and the block levels.
#include "parse/grammar_actions.h"

#include <utility>

#include "debug_info/debug_info.h"
#include "declare/prototype_scope.h"
#include "declare/tags.h"
#include "expr/expression_actions.h"
#include "model/record_freeing.h"
#include "model/symbol_table.h"
#include "output/asm_writer.h"
#include "parse/block_scope.h"
#include "parse/control_stack.h"
#include "parse/function_body.h"
#include "run.h"

namespace {

constexpr int kFirstExpressionSite = 31;

void clear_declarator_context(CompileRun& run)
{
    run.scanner.context.declarator_context = false;
}

// A declaration that a syntax error cut short leaves nothing behind for the next one: its
// specifiers may name a tag of a block that is about to close.
void abandon_declaration(CompileRun& run)
{
    prototype_scope_end(run);
    clear_declarator_context(run);
    declaration_end(run);
}

}  // namespace

void end_of_unit(CompileRun& run)
{
    // The end of the unit checks the limits as a closing brace does: a run muted by a limit
    // has dropped what came after it, so it cannot end as if nothing had.
    check_limits(run);
}

void first_line(CompileRun& run)
{
    if (run.current_file_name.empty() && run.params.sourceFile)
        run.current_file_name = run.params.sourceFile;
    run.parse.block_level = 1;
}

void external_declaration_done(CompileRun& run)
{
    prototype_scope_end(run);
    clear_declarator_context(run);
    run.source.captured.clear();
}

void external_declaration_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    abandon_declaration(run);
    run.source.captured.clear();
}

void report_syntax_error(CompileRun& run, int site)
{
    ParseState& p = run.parse;
    if (p.last_error_site < site) {
        bool in_expression = site >= kFirstExpressionSite && p.block_level > 1;
        report_diagnostic(run, in_expression ? msg::kExpressionSyntax : msg::kDeclarationSyntax,
                          DiagnosticKind::kSyntaxError);
    }
    p.last_error_site = site;
    p.last_error_token = -1;
}

long local_declarations_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    abandon_declaration(run);
    return 1;
}

void closing_brace(CompileRun& run)
{
    enum_list_clear(run);
    if (run.break_requested)
        abort_compile(run);
    check_limits(run);
}

void semicolon(CompileRun& run)
{
    enum_list_clear(run);
    clear_declarator_context(run);
}

long block_begin(CompileRun& run)
{
    run.source.brackets.semicolon_seen = true;
    ++run.parse.block_level;
    run.declare.local_level = std::max(run.declare.local_level, 1) + 1;
    clear_declarator_context(run);
    enum_list_clear(run);
    control_push(run);
    emit_source_line_comment(run);
    return run.declare.frame_offset;
}

void block_open(CompileRun& run, long has_declarations)
{
    enum_list_clear(run);
    if (debug_information(run) && has_declarations == 1 && run.declare.local_level > 2)
        asm_block_start(run, nullptr);
}

long block_end(CompileRun& run, long saved_offset, long has_declarations)
{
    Declarations& d = run.declare;
    FunctionBodyState& function = run.parse.function;
    function.largest_frame = std::max(function.largest_frame, d.frame_offset);
    if (debug_blocks_wanted(run))
        dbg_write_block(run, d.local_level);
    block_close(run, has_declarations);
    block_end_scope(run, d.local_level);
    emit_source_line_comment(run);
    --run.parse.block_level;
    long value = 0;
    if (d.local_level == 2)
        value = std::exchange(function.largest_frame, 0);
    --d.local_level;
    d.frame_offset = saved_offset;
    control_pop(run);
    return value;
}
