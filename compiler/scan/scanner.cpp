// The rules of the scanner in their order of priority, each measured from the next unmatched
// character. Comments, blanks, newlines and directive lines give no token; the loop in
// scan_token goes on to the next rule match.
#include "scan/scanner.h"

#include <array>

#include "diagnostics/diagnostics.h"
#include "parse/tokens.h"
#include "run.h"
#include "scan/directive_line.h"
#include "scan/keywords.h"
#include "scan/number_rules.h"
#include "scan/string_literal.h"
#include "source/escape_sequences.h"
#include "source/utf8_characters.h"

namespace {

constexpr int kNoToken = -1;

bool is_word_start(int c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
}

bool is_word_char(int c)
{
    return is_word_start(c) || (c >= '0' && c <= '9');
}

// Two- and three-character operators; the longer of two matches wins.
struct Operator {
    std::string_view text;
    int token;
};
constexpr Operator kOperators[] = {
    {"<<=", 318}, {">>=", 319}, {"*=", 313}, {"/=", 314}, {"%=", 315}, {"+=", 316},
    {"-=", 317},  {"&=", 320},  {"^=", 321}, {"|=", 322}, {"->", 323}, {"++", 324},
    {"--", 325},  {"<<", 326},  {">>", 327}, {"<=", 328}, {">=", 329}, {"==", 330},
    {"!=", 331},  {"&&", 332},  {"||", 333},
};

const Operator* match_operator(LexInput& in)
{
    for (const Operator& op : kOperators) {
        std::size_t i = 0;
        while (i < op.text.size() && in.peek(i) == static_cast<unsigned char>(op.text[i]))
            ++i;
        if (i == op.text.size())
            return &op;
    }
    return nullptr;
}

// The escape sequence whose first character after the backslash is `at` characters ahead.
EscapeSequence escape_ahead(LexInput& in, std::size_t at, bool wide)
{
    return read_escape_sequence([&in, at](std::size_t i) { return in.peek(at + i); }, wide);
}

// From `start`: "'", one character of code 1 to 127 other than "'" and backslash, or an
// escape (a backslash and one character, or an octal or hexadecimal escape sequence), then
// "'"; the end of the constant, or 0 when none starts there. A wide constant's character may
// be any but a newline, written in UTF-8 with as many bytes as it takes.
std::size_t match_char_constant(LexInput& in, std::size_t start = 0, bool wide = false)
{
    auto closes_at = [&in](std::size_t at) { return in.peek(at) == '\'' ? at + 1 : 0; };
    int c = in.peek(start + 1);
    bool plain = wide ? c >= 1 && c != '\n' : c >= 1 && c <= 127;
    if (plain && c != '\'' && c != '\\') {
        std::size_t bytes = 1;
        if (wide)
            bytes = utf8_character({c, in.peek(start + 2), in.peek(start + 3), in.peek(start + 4)}).length;
        return closes_at(start + 1 + bytes);
    }
    std::size_t escape = start + 2;
    if (c != '\\' || in.peek(escape) < 0)
        return 0;
    std::size_t best = closes_at(escape + 1);
    std::size_t length = escape_ahead(in, escape, wide).length;
    return length > 0 ? std::max(best, closes_at(escape + length)) : best;
}

void check_lexeme_length(CompileRun& run, std::size_t length)
{
    if (length >= kMaxLexeme)
        report_diagnostic(run, msg::kFatalText, DiagnosticKind::kFatal,
                          MessageArgs("token is too long"));
}

// Takes `length` characters as the token `kind` with its text cut to the kept length.
int make_token(CompileRun& run, int kind, std::size_t length)
{
    Token& t = run.scanner.token;
    t.kind = kind;
    t.text = std::string(run.scanner.input.take(length).substr(0, kMaxTokenText));
    t.length = t.text.size();
    return kind;
}

// Takes the character constant of `length` characters whose quote is `start` characters
// ahead; an escape whose value its character cannot hold is error 301.
int char_constant_token(CompileRun& run, std::size_t start, std::size_t length, bool wide)
{
    LexInput& in = run.scanner.input;
    if (in.peek(start + 1) == '\\' && escape_ahead(in, start + 2, wide).out_of_range)
        report_diagnostic(run, msg::kConstantOutOfRange, DiagnosticKind::kError);
    return make_token(run, tok::kCharConstant, length);
}

void count_newline(CompileRun& run)
{
    ++run.source.lines.physical;
}

// A NUL byte, which no C text holds, is refused wherever it stands, in a comment too, as the
// preprocessor refuses it.
void refuse_null_character(CompileRun& run, int c)
{
    if (c == '\0')
        report_diagnostic(run, msg::kIllegalCharacter, DiagnosticKind::kError);
}

void skip_block_comment(CompileRun& run)
{
    int depth = 1;
    int previous = 0;
    while (depth > 0) {
        int c = lex_input(run);
        if (c < 0)
            report_diagnostic(run, msg::kCommentNotClosed, DiagnosticKind::kFatal);
        refuse_null_character(run, c);
        if (c == '\n')
            count_newline(run);
        if (previous == '*' && c == '/') {
            --depth;
            c = 0;   // a closing mark's '/' opens nothing
        } else if (previous == '/' && c == '*') {
            ++depth;
            c = 0;
        }
        previous = c;
    }
}

void skip_line_comment(CompileRun& run)
{
    for (int c = lex_input(run); c != '\n'; c = lex_input(run)) {
        if (c < 0)
            report_diagnostic(run, msg::kCommentNotClosed, DiagnosticKind::kFatal);
        refuse_null_character(run, c);
    }
    count_newline(run);
}

// The older line marker: "#", blanks, digits, a blank and the rest of the line, carriage
// returns included; its length, or 0 when the line has another shape.
std::size_t match_line_marker(LexInput& in)
{
    std::size_t at = run_of(in, 1, [](int c) { return c == ' ' || c == '\t'; });
    std::size_t digits_end = run_of(in, at, [](int c) { return c >= '0' && c <= '9'; });
    if (digits_end == at || in.peek(digits_end) != ' ')
        return 0;
    return run_of(in, digits_end + 1, [](int c) { return c >= 0 && c != '\n'; });
}

// A "#" at the start of a line: a directive up to the line end or a carriage return, or the
// older line marker when that matches further.
int directive_rule(CompileRun& run)
{
    LexInput& in = run.scanner.input;
    std::size_t directive = run_of(in, 1, [](int c) { return c >= 0 && c != '\n' && c != '\r'; });
    std::size_t marker = match_line_marker(in);
    check_lexeme_length(run, std::max(directive, marker));
    if (marker > directive) {
        handle_line_marker(run, in.take(marker));
        return kNoToken;
    }
    std::string text(in.take(directive));
    if (!handle_directive_line(run, text))
        return kNoToken;
    run.scanner.token = {tok::kLineStart, text, text.size()};
    return tok::kLineStart;
}

int single_character(CompileRun& run)
{
    int c = run.scanner.input.peek(0);
    bracket_count(run, c);
    if (c == '(' || c == '{')
        run.scanner.context.declarator_context = false;
    return make_token(run, c, 1);
}

// A number that an address expression does not allow: error 557, and its first character is
// the token, so that the parser reports what follows.
int rejected_number(CompileRun& run)
{
    report_diagnostic(run, msg::kBadAddressExpression, DiagnosticKind::kSyntaxError);
    return make_token(run, run.scanner.input.peek(0), 1);
}

int fraction_token(CompileRun& run, std::size_t length)
{
    const ScanContext& ctx = run.scanner.context;
    if (!ctx.at_address_context)
        return make_token(run, tok::kFloatConstant, length);
    if (ctx.no_bit_address_context)
        return rejected_number(run);
    if (ctx.bit_number_context && run.scanner.input.peek(0) == '.') {
        run.scanner.input.take(1);   // ".3" after a byte address: the bit number 3
        return make_token(run, tok::kDecConstant, length - 1);
    }
    return make_token(run, tok::kBitAddress, length);
}

int number_rule(CompileRun& run, NumberMatch match)
{
    const ScanContext& ctx = run.scanner.context;
    check_lexeme_length(run, match.length);
    switch (match.rule) {
    case NumberRule::kOctal:
        return make_token(run, tok::kOctConstant, match.length);
    case NumberRule::kHex:
        return make_token(run, tok::kHexConstant, match.length);
    case NumberRule::kDecimal:
        return ctx.bit_number_context ? rejected_number(run)
                                      : make_token(run, tok::kDecConstant, match.length);
    case NumberRule::kExponent:
    case NumberRule::kFractionExp:
    case NumberRule::kPointExp:
        return ctx.at_address_context ? rejected_number(run)
                                      : make_token(run, tok::kFloatConstant, match.length);
    case NumberRule::kFraction:
    case NumberRule::kPointEnd:
        return fraction_token(run, match.length);
    case NumberRule::kNone:
        break;
    }
    return single_character(run);
}

// The type name test for an identifier position.
bool is_type_name(ScanContext& ctx, std::string_view name)
{
    if (ctx.type_name_off_once) {
        ctx.type_name_off_once = false;
        return false;
    }
    return ctx.find_typedef && !ctx.declarator_context && ctx.find_typedef(name).is_typedef;
}

// An identifier's characters above 127 are each error 108 and lose their top bit.
int identifier_token(CompileRun& run, std::size_t length)
{
    make_token(run, tok::kIdentifier, length);
    for (char& c : run.scanner.token.text) {
        if (static_cast<unsigned char>(c) > 127) {
            report_diagnostic(run, msg::kIllegalCharacter, DiagnosticKind::kSyntaxError);
            c = static_cast<char>(static_cast<unsigned char>(c) - 128);
        }
    }
    return tok::kIdentifier;
}

int lookup_word(CompileRun& run, const std::string& word)
{
    Scanner& s = run.scanner;
    std::size_t length = word.size();
    bool strict = run.params.generalFlags & general_flags::kStrictAnsi;
    KeywordHit hit = lookup_keyword(word, {strict, s.context.function_attributes});
    if (hit.non_ansi)
        report_diagnostic(run, msg::kNonAnsiKeyword, DiagnosticKind::kWarning, MessageArgs(word));
    if (hit.token)
        return make_token(run, hit.token, length);
    // A name right after a type name is a declarator's, never a second type: the parser may
    // read it before the type name's action has set the declarator context.
    if (is_type_name(s.context, word) && s.last_kind != tok::kTypeName)
        return make_token(run, tok::kTypeName, length);
    return identifier_token(run, length);
}

// "asm", "_at_" and "@" are words of the programmer's in strict ANSI mode.
int extension_word(CompileRun& run, int token, std::string_view word, bool underscored)
{
    bool strict = run.params.generalFlags & general_flags::kStrictAnsi;
    if (!underscored)
        return strict ? identifier_token(run, word.size()) : make_token(run, token, word.size());
    if (strict)
        report_diagnostic(run, msg::kNonAnsiKeyword, DiagnosticKind::kWarning, MessageArgs(word));
    return make_token(run, token, word.size());
}

int string_rule(CompileRun& run, bool wide);

// Names, keywords, and the XA words for inline assembly and absolute placement; L before a
// quote begins a wide character constant or a wide string literal.
int word_rule(CompileRun& run)
{
    LexInput& in = run.scanner.input;
    if (in.peek(0) == '@')
        return extension_word(run, tok::kAt, "@", false);
    if (in.peek(0) == 'L' && in.peek(1) == '"') {
        in.take(1);
        return string_rule(run, true);
    }
    if (in.peek(0) == 'L' && in.peek(1) == '\'')
        if (std::size_t length = match_char_constant(in, 1, true))
            return char_constant_token(run, 1, length, true);
    std::size_t length = run_of(in, 1, is_word_char);
    if (in.peek(length) == '?' && in.peek(length + 1) == '?')
        length = run_of(in, length + 2, is_word_char);
    check_lexeme_length(run, length);
    std::string word(in.window(length).text, length);
    if (word == "__" && in.peek(2) == '@')
        return extension_word(run, tok::kAt, "__@", true);
    if (word == "asm")
        return extension_word(run, tok::kAsm, word, false);
    if (word == "__asm")
        return extension_word(run, tok::kAsm, word, true);
    if (word == "_at_")
        return extension_word(run, tok::kAt, word, false);
    if (word == "__at_")
        return extension_word(run, tok::kAt, word, true);
    return lookup_word(run, word);
}

// A string literal's token: its text with quotes; a wide one's text begins with L.
int string_rule(CompileRun& run, bool wide)
{
    Token& t = run.scanner.token;
    t.kind = tok::kStringLiteral;
    t.text = (wide ? "L" : "") + read_string_literal(run, wide);
    t.length = t.text.size();
    return t.kind;
}

bool starts_number(LexInput& in)
{
    auto is_digit = [](int c) { return c >= '0' && c <= '9'; };
    return is_digit(in.peek(0)) || (in.peek(0) == '.' && is_digit(in.peek(1)));
}

// One rule's match and action: a token, or kNoToken for text that gives none.
int match_rule(CompileRun& run)
{
    LexInput& in = run.scanner.input;
    int c = in.peek(0);
    if (c < 0) {
        run.scanner.token = {};
        return tok::kEnd;
    }
    if (c == '\n') {
        in.take(1);
        count_newline(run);
        return kNoToken;
    }
    if (c == '#' && in.last_consumed() == '\n')
        return directive_rule(run);
    if (c == '/' && in.peek(1) == '*') {
        in.take(2);
        skip_block_comment(run);
        return kNoToken;
    }
    if (c == '/' && in.peek(1) == '/') {
        in.take(2);
        skip_line_comment(run);
        return kNoToken;
    }
    if (c == ' ' || c == '\t') {
        in.take(1);
        return kNoToken;
    }
    if (c == '\0') {
        in.take(1);
        refuse_null_character(run, c);
        return kNoToken;
    }
    if (c == '"')
        return string_rule(run, false);
    if (c == '\'')
        if (std::size_t length = match_char_constant(in))
            return char_constant_token(run, 0, length, false);
    if (c == '.' && in.peek(1) == '.' && in.peek(2) == '.')
        return make_token(run, tok::kEllipsis, 3);
    if (starts_number(in))
        return number_rule(run, match_number(in));
    if (const Operator* op = match_operator(in))
        return make_token(run, op->token, op->text.size());
    if (is_word_start(c) || c == '@')
        return word_rule(run);
    return single_character(run);
}

}  // namespace

void lex_reset(CompileRun& run)
{
    LexInput& in = run.scanner.input;
    in.set_reader([&run](char* out, std::size_t room) { return read_source(run, out, room); });
    in.reset();
    run.scanner.first_token_read = false;
    run.scanner.last_kind = 0;
}

int lex_input(CompileRun& run)
{
    return run.scanner.input.input();
}

void lex_unput(CompileRun& run, char c)
{
    run.scanner.input.unput(c);
}

int scan_token(CompileRun& run)
{
    Scanner& s = run.scanner;
    // A source that does not begin with a directive line was not preprocessed; its messages
    // name the source itself.
    if (!s.first_token_read) {
        s.first_token_read = true;
        if (s.input.peek(0) != '#')
            run.current_file_name = run.source_name;
    }
    int token = kNoToken;
    while (token == kNoToken)
        token = match_rule(run);
    s.last_kind = token;
    return token;
}
