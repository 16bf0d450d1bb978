// The parser's frame: the start-of-unit reset, the token source with its two text buffers,
// and the two ways the generated parser reports trouble: a syntax error, and its stacks
// growing past their limit, which is fatal 504 "Parser stack overflow".
#include "parse/parser.h"

#include <utility>

#include "codegen/operation_generators.h"
#include "declare/decl_context.h"
#include "grammar.hpp"
#include "model/symbol_table.h"
#include "parse/token_source.h"
#include "parse/tokens.h"
#include "parse/unit_output.h"
#include "run.h"

namespace {

constexpr std::size_t kNearTextLength = 20;

// What the scanner asks of an identifier: is it a typedef name here. It is when its innermost
// declaration in scope is a typedef's; an inner declaration of any other kind hides it. Most
// identifiers name no typedef in scope at all, which one indexed lookup tells.
TypedefLookup find_typedef(CompileRun& run, std::string_view name)
{
    if (!lookup_symbol(run, name, name_space::kTypedefName, run.declare.local_level, 0))
        return {};
    return {.is_typedef = find_ordinary(run, name).kind == ordinary_kind::kTypedefName};
}

// ' syntax error near "..."' with the token's text up to its first newline, at most 20
// characters; empty when the token has no text.
std::string near_text(const CompileRun& run)
{
    std::string_view text = run.scanner.token.text;
    text = text.substr(0, text.find('\n')).substr(0, kNearTextLength);
    if (text.empty())
        return {};
    return " syntax error near \"" + std::string(text) + "\"";
}

void syntax_error(CompileRun& run)
{
    ParseState& p = run.parse;
    int token = p.lookahead;
    if (token > 0 && token == p.last_error_token)
        return;
    std::string text = near_text(run);
    if (!text.empty())
        report_own_text(run, msg::kSyntaxNear, DiagnosticKind::kError, text);
    BracketState& brackets = run.source.brackets;
    if (!brackets.semicolon_seen)
        report_diagnostic(run, msg::kSemicolonMissing, DiagnosticKind::kSyntaxError);
    brackets.semicolon_seen = false;
    p.last_error_token = token;
}

}  // namespace

void reset_parse_state(CompileRun& run)
{
    run.current_file_name.clear();
    run.diagnostics.own_text.clear();
    run.source.lines = {};
    run.source.brackets = {};
    run.source.captured.clear();
    ScanContext& context = run.scanner.context;
    context = ScanContext{.find_typedef = [&run](std::string_view name) {
        return find_typedef(run, name);
    }};
    // The parser is running: stacks it holds in the run stay where they are.
    ParserStacks stacks = std::move(run.parse.stacks);
    run.parse = {};
    run.parse.stacks = std::move(stacks);
    run.declare.local_level = 0;
    run.declare.typedef_mode = false;
    if (!run.declare.decl_context)
        decl_context_create(run);
    // The code generator reads the unit's promotion rules, jump style and call model here.
    gen_init(run);
}

int parse_unit(CompileRun& run)
{
    if (c_parse(run) == 0) {
        // The unit's last rule has been reduced: the module is written.
        write_assembly_file(run);
        return 0;
    }
    // The parser gave up. It may have done so on an error it had nothing to show for (a token
    // without text after a semicolon): the run must still end with errors, not as a success.
    if (run.report.errors() == 0)
        report_own_text(run, msg::kSyntaxNear, DiagnosticKind::kError, " syntax error");
    return 1;
}

void parser_error(CompileRun& run, std::string_view message)
{
    if (message.empty() || message.starts_with("syntax error") || message.starts_with('S')) {
        syntax_error(run);
        return;
    }
    report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal,
                      MessageArgs("Parser stack overflow"));
}

int parser_token(CompileRun& run, const char*& text)
{
    int token = scan_token(run);
    ParseState& p = run.parse;
    std::string& slot = p.token_texts[p.next_text];
    p.next_text ^= 1;
    slot = run.scanner.token.text;
    text = slot.c_str();
    p.lookahead = token;
    return token;
}
