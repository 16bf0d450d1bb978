// Entry points of the expression and statement stages. Operators pass their left operand up
// unchanged and statements emit nothing yet; what the parse itself needs is done here: the
// address-expression flags, the string tokens, and the asm statement's block, which is read
// from the input past the grammar.
#include "parse/grammar_actions.h"

#include <cstring>

#include "expr/expressions.h"
#include "parse/inline_asm.h"
#include "run.h"
#include "scan/scanner.h"

void flush_deferred_increments(CompileRun&) {}

void stmt_case(CompileRun&, long) {}
void stmt_default(CompileRun&) {}
void expression_statement(CompileRun&, void*) {}
void* if_condition(CompileRun&, void* tree) { return tree; }
void stmt_if_end(CompileRun&, void*) {}
void* stmt_else_start(CompileRun&, void*) { return nullptr; }
void stmt_else_end(CompileRun&, void*) {}
void switch_start(CompileRun&) {}
void switch_end(CompileRun&, void*) {}
void loop_start(CompileRun&, int) {}
void while_end(CompileRun&, void*) {}
void do_end(CompileRun&, void*) {}
void for_end(CompileRun&, void*, void*) {}
void return_statement(CompileRun& run, void*)
{
    run.parse.function.return_seen = true;
}
void break_statement(CompileRun&) {}
void continue_statement(CompileRun&) {}

void inline_asm_block(CompileRun& run) { inline_asm_statement(run); }

void* tree_node(CompileRun&, long, void* left, void*) { return left; }
void* tree_conditional_node(CompileRun&, void* condition, void*, void*) { return condition; }
void* tree_check_name(CompileRun&, void* tree) { return tree; }
void* tree_member_node(CompileRun&, long, void* tree, const char*) { return tree; }
void* tree_arg_list(CompileRun&, void* list, void*) { return list; }
// A string token's text may hold a NUL written as an escape: its length is the token
// text's, read from the parser's slot that holds it.
void* string_token_from_text(CompileRun& run, const char* text)
{
    for (const std::string& slot : run.parse.token_texts)
        if (slot.c_str() == text)
            return string_token_new(run, text, static_cast<long>(slot.size()));
    return string_token_new(run, text ? text : "", text ? static_cast<long>(std::strlen(text)) : 0);
}

void parenthesised_begin(CompileRun& run)
{
    run.scanner.context.no_bit_address_context = true;
}

void* parenthesised_end(CompileRun& run, void* tree)
{
    run.scanner.context.no_bit_address_context = false;
    return tree;
}

void* expression_error_first(CompileRun& run, int site, void* tree)
{
    report_syntax_error(run, site);
    return tree;
}

void* expression_error(CompileRun& run, int site, void*)
{
    report_syntax_error(run, site);
    return nullptr;
}

void* operand_error(CompileRun& run, int site, long, void* tree)
{
    report_syntax_error(run, site);
    return tree;
}

