// The scanner's loop as the parser's token source runs it: the next token matched and its
// rule's action run, inline where the parser asks for a token, so that a token takes no call
// of its own. The actions that only some tokens need stay out of line in scanner.cpp.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "scan/common_tokens.h"
#include "scan/lexical_rules.h"
#include "output/listing.h"
#include "run.h"
#include "scan/scanner.h"
#include "scan/tokens.h"

namespace token_source {

// The window each token is matched on: a token of the limit, and the few characters behind it
// that the rules look at to see where it ends.
constexpr std::size_t kTokenWindow = kTokenBufferSize + 16;

// A rule's action dropped its text: the loop goes on to the next token.
constexpr int kNoToken = -1;

// The token at the input by the general longest-match choice; out of line, so that the
// common tokens' matching keeps its window and its result in registers.
RuleMatch match_general(AsmScanner& s, bool line_start);

// The actions of the rarer rules and of numbers.
[[noreturn]] void token_overflow(AsmRun& run);
void set_value(AsmScanner& s, std::string_view value);
void set_unquoted_value(AsmScanner& s, std::string_view text);
int size_suffix_dot(AsmRun& run);
int number_action(AsmScanner& s, int rule);
int other_character(AsmRun& run);
void drop_control_line(AsmRun& run, std::string_view line);

// A word: a size suffix behind a dot, raw text, the question mark, or what the word tables and
// the symbol table make of it.
inline int word_token(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.suffix_pending) {
        s.suffix_pending = false;
        asm_size_suffix(run, s.text);
        return kNoToken;
    }
    if (s.raw_mode)
        return T_RAW;
    if (s.text.size() == 1 && s.text[0] == '?')
        return T_QUESTION;
    return asm_lookup_keyword(run);
}

inline void list_token(AsmRun& run)
{
    // Without a listing file nothing is listed; that is known here without a call.
    if (!run.first_pass && !run.scanner.c_directive_line && run.listing.stream)
        append_listing_text(run, run.scanner.text);
}

// The rules whose action is a fixed token, or raw text in raw mode: their token by rule, 0
// for every other rule. A comment is such a rule too: outside raw mode it is dropped.
constexpr std::array<int16_t, R_OTHER + 1> plain_rule_tokens()
{
    std::array<int16_t, R_OTHER + 1> tokens{};
    const std::pair<LexRule, int> plain[] = {
        {R_COLON, T_COLON}, {R_HASH, T_HASH}, {R_PERCENT, T_OP_MOD}, {R_LE, T_OP_LE},
        {R_GE, T_OP_GE}, {R_LT, T_OP_LT}, {R_GT, T_OP_GT}, {R_EQ, T_OP_EQ}, {R_EQEQ, T_OP_EQ},
        {R_NE, T_OP_NE}, {R_BANG_NE, T_OP_NE}, {R_AMP, T_OP_AND}, {R_BAR, T_OP_OR},
        {R_CARET, T_OP_XOR}, {R_TILDE, T_OP_NOT}, {R_PLUS, T_PLUS}, {R_MINUS, T_MINUS},
        {R_STAR, T_STAR}, {R_SLASH, T_SLASH}, {R_COMMA, T_COMMA}, {R_LBRACKET, T_LBRACKET},
        {R_RBRACKET, T_RBRACKET}, {R_LPAREN, T_LPAREN}, {R_RPAREN, T_RPAREN}, {R_BANG, T_RAW},
        {R_LBRACE, T_RAW}, {R_RBRACE, T_RAW}, {R_BACKQUOTE, T_RAW}, {R_QUOTE, T_RAW},
        {R_COMMENT, kNoToken}, {R_FILE_WORD, T_FILE_WORD}, {R_DRIVE_FILE_WORD, T_DRIVE_FILE_WORD},
        {R_DOLLAR, T_DOLLAR},
    };
    for (const auto& [rule, token] : plain)
        tokens[rule] = static_cast<int16_t>(token);
    return tokens;
}
constexpr std::array<int16_t, R_OTHER + 1> kPlainRuleTokens = plain_rule_tokens();

// The token of a rule's action, or kNoToken when the text is dropped. Inlined into the
// scanner's loop, which runs it for nearly every token; words, then the fixed tokens and the
// numbers, the most frequent rules, are decided first.
[[gnu::always_inline]] inline int rule_action(AsmRun& run, int rule)
{
    AsmScanner& s = run.scanner;
    if (rule == R_WORD) {
        list_token(run);
        return word_token(run);
    }
    if (int plain = kPlainRuleTokens[static_cast<std::size_t>(rule)]; plain != 0) {
        list_token(run);
        if (s.raw_mode)
            return T_RAW;
        if (rule == R_LBRACKET)
            s.bracket_open = true;
        return plain;
    }
    if (rule >= R_BINARY && rule <= R_NUMBER) {
        list_token(run);
        return number_action(run.scanner, rule);
    }
    switch (rule) {
    case R_HASHLINE:
        return T_HASHLINE;
    case R_LINE_COMMENT:
        return kNoToken;
    case R_BLOCK_COMMENT:
        lex_skip_comment(run, "*/");
        return kNoToken;
    case R_NEWLINE:
        s.keyword_on_line = false;
        ++s.pending_newlines;
        return T_NEWLINE;
    case R_AT:
        if (!run.c_mode) {
            report_asm_message(run, msg::kUnrecognizedToken, "@");
            return kNoToken;
        }
        if (s.raw_mode)
            return T_RAW;
        s.c_directive_line = true;
        return T_AT_SIGN;
    case R_NOLIST:
    case R_LIST:
        if (run.options.listing_requested)
            run.options.listing_output = rule == R_LIST;
        return kNoToken;
    case R_PERCENT_WORD:
        return s.raw_mode ? T_RAW : kNoToken;
    default:
        break;
    }
    list_token(run);
    switch (rule) {
    case R_CGEN: return run.line_number <= 2 ? T_CGEN_MARK : T_CGEN_LATE;
    case R_BLANKS: return kNoToken;
    case R_CONTROL:
        drop_control_line(run, s.text);
        return kNoToken;
    case R_SHL: return T_OP_SHL;
    case R_SHR: return T_OP_SHR;
    default: break;
    }
    if (rule == R_DOT)
        return s.raw_mode ? T_RAW : size_suffix_dot(run);
    if (rule == R_BACKSLASHES) {
        if (!s.raw_mode)
            return other_character(run);
        s.text = s.text.substr(0, 1);  // two backslashes stand for one
        return T_RAW;
    }
    if (rule == R_OTHER)
        return other_character(run);
    if (s.raw_mode)
        return T_RAW;
    switch (rule) {
    case R_STRING:
    case R_DQ_STRING:
        set_unquoted_value(s, s.text);
        return T_STRING;
    case R_CHAR:
        set_unquoted_value(s, s.text);
        return T_CHARCONST;
    case R_DATE:
        set_value(s, s.text);
        return T_DATE_WORD;
    default: return other_character(run);
    }
}

// The scanner's loop; see asm_scan_token.
[[gnu::always_inline]] inline int scan_token(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.line_rest_mode) {
        if (int piece = line_rest_token(s); piece != kNoToken)
            return piece;
    }
    for (;;) {
        // A newline token ends its line when the scanner goes on to the next character.
        if (s.pending_newlines != 0) {
            run.line_number += s.pending_newlines;
            s.pending_newlines = 0;
        }
        bool line_start = s.input.last_consumed() == '\n';
        RuleMatch m;
        if (!match_common_token(s.input.window(kTokenWindow), line_start, kTokenBufferSize, m)) {
            RuleMatch general = match_general(s, line_start);
            m = general;
        }
        s.input.note_read(m.extent);
        if (m.blanks > 0) {  // the blanks before the token, only listed
            s.text = s.input.take(m.blanks);
            list_token(run);
        }
        if (m.rule < 0) {
            s.text = {};
            return T_EOF;  // no further input file
        }
        if (m.reach >= kTokenBufferSize)
            token_overflow(run);
        s.text = s.input.take(m.length);
        if (m.rule == R_BLANKS) {  // the most frequent token: only listed
            list_token(run);
            continue;
        }
        if (m.rule == R_WORD) {  // the word's hash, for the lookups of its action
            s.word_hashed = m.word_hashed;
            s.word_hash = m.word_hash;
        }
        int token = rule_action(run, m.rule);
        if (token != kNoToken)
            return token;
    }
}

}  // namespace token_source

// The parser's token source, asm_next_token, with its usual case inline: a token of the text
// before END.
[[gnu::always_inline]] inline int next_token(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.input_ended || s.end_seen)
        return asm_next_token(run);
    int token = token_source::scan_token(run);
    if (token != T_EOF)
        return token;
    s.input_ended = true;
    return T_END_OF_INPUT;
}
