// The parser's own actions: the frame of the unit and of external declarations, the
// classification of syntax errors by the site of the error production that absorbed them,
// the checks at each closing brace and semicolon, and the block levels.
#include "parse/grammar_actions.h"

#include <utility>

#include "declare/record_freeing.h"
#include "declare/tags.h"
#include "declare/symbol_table.h"
#include "run.h"

namespace {

constexpr int kFirstExpressionSite = 31;

void clear_declarator_context(CompileRun& run)
{
    run.scanner.context.declarator_context = false;
}

// The parameters the function declarator collected become the defined function's. A body
// after a declarator that declares no function is a declaration syntax error.
void take_declared_parameters(CompileRun& run, FunctionRec& f)
{
    DerivNode* derivation = run.declare.decl_context ? run.declare.decl_context->arrayFnHead : nullptr;
    if (!derivation || derivation->kind != deriv_kind::kFunction) {
        report_diagnostic(run, msg::kDeclarationSyntax, DiagnosticKind::kSyntaxError);
        return;
    }
    if (!derivation->function)
        return;
    f.params = std::exchange(derivation->function->params, nullptr);
    f.prototype = derivation->function->prototype;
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
    clear_declarator_context(run);
    run.source.captured.clear();
}

void external_declaration_error(CompileRun& run, int site)
{
    report_syntax_error(run, site);
    clear_declarator_context(run);
    declaration_end(run);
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
    return 1;
}

void closing_brace(CompileRun& run)
{
    enum_list_clear(run);
    flush_deferred_increments(run);
    if (run.break_requested)
        abort_compile(run);
    check_limits(run);
}

void semicolon(CompileRun& run)
{
    enum_list_clear(run);
    clear_declarator_context(run);
}

long function_head(CompileRun& run)
{
    long saved = run.parse.block_level;
    auto* f = static_cast<FunctionRec*>(tracked_calloc(run, 1, sizeof(FunctionRec)));
    f->name = tracked_strdup(run, run.declare.decl_context->name);
    f->kind = function_kind::kDefinition;
    f->interruptVector = f->registerBank = f->priority = f->mode = -1;
    take_declared_parameters(run, *f);
    if (insert_symbol(run, f, name_space::kFunction, 0))
        run.diagnostics.function_name = f->name;
    ++run.parse.block_level;
    run.declare.local_level = 1;
    enum_list_clear(run);
    declaration_end(run);
    run.source.brackets.semicolon_seen = true;
    return saved;
}

void parameters_end(CompileRun& run)
{
    enum_list_clear(run);
}

void function_definition_end(CompileRun& run, long saved_level)
{
    run.parse.block_level = static_cast<int>(saved_level);
    run.declare.local_level = 0;
    run.diagnostics.function_name.clear();
}

long block_begin(CompileRun& run)
{
    run.source.brackets.semicolon_seen = true;
    ++run.parse.block_level;
    run.declare.local_level = std::max(run.declare.local_level, 1) + 1;
    clear_declarator_context(run);
    enum_list_clear(run);
    return run.declare.frame_offset;
}

void block_open(CompileRun& run, long)
{
    enum_list_clear(run);
}

namespace {

// The names of the closing block go with it.
template <typename Record, typename Free>
void drop_level(CompileRun& run, Record*& head, int level, Free free_record)
{
    Record** link = &head;
    while (*link) {
        Record* r = *link;
        if (r->level >= level) {
            *link = r->next;
            free_record(run, r);
        } else {
            link = &r->next;
        }
    }
}

}  // namespace

long block_end(CompileRun& run, long saved_offset)
{
    Declarations& d = run.declare;
    if (LocalScope* locals = d.function_list ? d.function_list->locals : nullptr) {
        drop_level(run, locals->variables, d.local_level, free_symbol);
        drop_level(run, locals->typeNames, d.local_level, free_type_name);
    }
    --run.parse.block_level;
    --d.local_level;
    d.frame_offset = saved_offset;
    flush_deferred_increments(run);
    return 0;
}
