// Scanning the assembly text: the longest-matching rule's action turns its text into a token,
// or drops it; keywords, registers and names are told apart here.
#include "scan/scanner.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "scan/common_tokens.h"
#include "fatal.h"
#include "scan/keywords.h"
#include "scan/lexical_rules.h"
#include "output/listing.h"
#include "messages.h"
#include "scan/name_hash.h"
#include "names.h"
#include "run.h"
#include "symbols.h"
#include "scan/tokens.h"
#include "scan/token_source.h"

namespace {

// The value of a number token: its digits without prefix or suffix.
std::string_view number_digits(int rule, std::string_view text)
{
    auto up_to_first = [&](std::string_view letters) { return text.substr(0, text.find_first_of(letters)); };
    switch (rule) {
    case R_BINARY: return up_to_first("bB");
    case R_OCTAL: return up_to_first("OoQq");
    case R_DECIMAL: return up_to_first("dD");
    case R_HEX: return up_to_first("hH");
    case R_HEX_PREFIX: return text.substr(2);
    default: return text;
    }
}

int number_token(int rule)
{
    switch (rule) {
    case R_BINARY: return T_BINNUM;
    case R_OCTAL: return T_OCTNUM;
    case R_DECIMAL: return T_DECNUM;
    case R_HEX: case R_HEX_PREFIX: return T_HEXNUM;
    default: return T_NUM;
    }
}

}  // namespace

// The rule actions that the token source calls out of line.
namespace token_source {

RuleMatch match_general(AsmScanner& s, bool line_start)
{
    // The window is the one the common tokens were tried on: it was filled then.
    return match_longest_rule(s.input.window(kTokenWindow), line_start, kTokenBufferSize);
}

[[noreturn]] void token_overflow(AsmRun& run)
{
    run.report.count_error();
    // The file and line of the token too long to read, as every other message names them.
    run.report.send({MSG_FATAL, msg::kUnnumbered, &message_file(run), run.line_number,
                     "Token buffer overflow"});
    fatal_stop();
}

// Whether the control word `word` (upper case, "$" first) changes what the program means. Such
// a line is still dropped, but not silently: a user's "$INCLUDE(body.inc)" or "$RADIX(16)"
// would otherwise change nothing without a word (includes are the preprocessor's
// "#include"). The controls of the listing and of the outputs only change how they look, so
// their lines are listed and dropped without a word; a word that is no control at all may
// mean anything and is named as well.
bool control_changes_program(std::string_view word)
{
    std::optional<int> token = find_asm_keyword(word);
    bool is_control = token && *token >= T_CTL_RADIX && *token <= T_CTL_NOXREF &&
                      *token != T_DATE_WORD;
    return !is_control || *token == T_CTL_INCLUDE || *token == T_CTL_RADIX;
}

// A "$" control line other than a plain $LIST or $NOLIST: listed and dropped, with a warning
// that names the control word ("$" and its letters) when dropping it changes the program.
void drop_control_line(AsmRun& run, std::string_view line)
{
    std::size_t end = 1;
    while (end < line.size() && std::isalnum(static_cast<unsigned char>(line[end])))
        ++end;
    std::string_view word = line.substr(0, end);
    if (control_changes_program(upper_ascii(word)))
        report_asm_message(run, msg::kControlUnsupported, word);
}

// A value that is no identifier the scanner looked up.
void set_value(AsmScanner& s, std::string_view value)
{
    s.value.assign(value);
    s.value_symbol = nullptr;
}

// The text of a quoted token without its quotes, doubled quotes made single.
void set_unquoted_value(AsmScanner& s, std::string_view text)
{
    char quote = text.front();
    s.value.clear();
    s.value_symbol = nullptr;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        s.value += text[i];
        if (text[i] == quote)
            ++i;
    }
}

int size_suffix_dot(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.size_suffix_allowed) {
        if (!s.last_was_keyword)
            return T_DOT;
        s.suffix_pending = true;
        s.size_suffix_allowed = false;
        return kNoToken;
    }
    if (!s.last_was_keyword)
        return T_DOT;
    report_asm_message(run, msg::kInternal, "");
    return kNoToken;
}

int number_action(AsmScanner& s, int rule)
{
    if (s.raw_mode)
        return T_RAW;
    s.last_was_keyword = false;
    if (s.name_mode) {
        set_value(s, s.text);
        return T_IDENT;
    }
    set_value(s, number_digits(rule, s.text));
    return number_token(rule);
}

int other_character(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.raw_mode)
        return T_RAW;
    report_asm_message(run, msg::kUnrecognizedToken, s.text);
    return static_cast<unsigned char>(s.text[0]);
}

}  // namespace token_source

void lex_reset(AsmRun& run)
{
    LexInput& input = run.scanner.input;
    input.set_reader([&run](char* out, std::size_t room) { return run.source.read(out, room); });
    input.set_stop_flag(&run.stop_requested);
    input.reset();
}

int lex_input(AsmScanner& scanner)
{
    return scanner.input.input();
}

void lex_skip_comment(AsmRun& run, std::string_view terminator)
{
    std::size_t matched = 0;
    while (matched < terminator.size()) {
        int c = lex_input(run.scanner);
        if (c < 0) {
            report_asm_message(run, msg::kEndOfFileInComment, "");
            return;
        }
        if (c == static_cast<unsigned char>(terminator[matched]))
            ++matched;
        else
            matched = c == static_cast<unsigned char>(terminator[0]) ? 1 : 0;
    }
}

int asm_scan_token(AsmRun& run)
{
    return token_source::scan_token(run);
}

int asm_next_token(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.input_ended) {
        if (s.repeat_end_of_input) {
            s.repeat_end_of_input = false;
            return T_END_OF_INPUT;
        }
        return T_EOF;
    }
    int token = asm_scan_token(run);
    // Behind END every line reads as an empty one: its tokens are reported and dropped (their
    // text stays in the line's listing), and only its line end reaches the grammar.
    while (s.end_seen && token != T_NEWLINE && token != T_EOF) {
        report_asm_message(run, msg::kTextAfterEnd, "");
        token = asm_scan_token(run);
    }
    if (token == T_EOF) {
        s.input_ended = true;
        return T_END_OF_INPUT;
    }
    return token;
}

namespace {

bool keeps_operation_size(int token)
{
    return (token >= T_DPTR && token <= T_KW_A) || (token >= T_OP_OR && token <= T_OP_GE) ||
           (token >= T_OP_MOD && token <= T_OP_SIZE) || token == T_OP_HIGHW || token == T_OP_LOWW;
}

// An identifier, its name in the value and `hash` the upper_name_hash of that: its symbol is
// looked up (and marked referenced) once, here. A register alias on a line with a
// keyword, and any name right behind "[" or in a register position, is a register name.
int identifier_token(AsmRun& run, uint32_t hash)
{
    AsmScanner& s = run.scanner;
    AsmSymbol* symbol = run.symbols.lookup_key(s.value, hash);
    if (symbol)
        symbol->referenced = true;
    s.value_symbol = symbol;
    bool register_alias = symbol && (symbol->kind == SYM_EQU_REGISTER || symbol->kind == SYM_SET_REGISTER);
    if (register_alias && s.keyword_on_line && (symbol->defined_in_pass2 || run.first_pass)) {
        s.bracket_open = false;
        return T_REGNAME;
    }
    if (s.bracket_open) {
        s.bracket_open = false;
        return T_REGNAME;
    }
    return T_IDENT;
}

int keyword_token(AsmScanner& s, int token)
{
    s.last_was_keyword = true;
    s.keyword_on_line = true;
    s.bracket_open = false;
    if (s.expression_mode) {
        if (token == T_KW_AND) token = T_OP_AND;
        else if (token == T_KW_OR) token = T_OP_OR;
        else if (token == T_KW_XOR) token = T_OP_XOR;
    }
    if (!keeps_operation_size(token))
        s.operation_size = 0;
    return token;
}

// Bytes above 0x80 of the word are folded down by 0x80, each with message 114.
void fold_high_bytes(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    s.edited_word.assign(s.text);
    for (char& c : s.edited_word) {
        unsigned char byte = static_cast<unsigned char>(c);
        if (byte > 0x80) {
            c = static_cast<char>(byte - 0x80);
            report_asm_message(run, msg::kIllegalCharacter, s.edited_word);
        }
    }
    s.text = s.edited_word;
}

// The hash of the current word upper-cased, its bytes above 0x80 folded down first.
uint32_t current_word_hash(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    if (s.word_hashed)
        return s.word_hash;
    if (std::any_of(s.text.begin(), s.text.end(), [](char c) { return static_cast<unsigned char>(c) > 0x80; }))
        fold_high_bytes(run);
    return upper_name_hash(s.text);
}

// The word upper-cased, in the scanner's word buffer.
std::string_view upper_word(AsmScanner& s)
{
    std::transform(s.text.begin(), s.text.end(), s.upper_word.begin(), upper_letter);
    return {s.upper_word.data(), s.text.size()};
}

// The value of a word: the name as symbol lookups compare it.
void set_name_value(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    s.value_symbol = nullptr;
    if (run.options.case_sensitive) {
        s.value.assign(s.text);
        return;
    }
    s.value.resize(s.text.size());
    std::transform(s.text.begin(), s.text.end(), s.value.begin(), upper_letter);
}

}  // namespace

int asm_lookup_keyword(AsmRun& run)
{
    AsmScanner& s = run.scanner;
    uint32_t hash = current_word_hash(run);
    s.last_was_keyword = false;
    if (run.c_mode)
        if (auto token = find_keyword_in_order(c_directive_words, upper_word(s)))
            return *token;
    if (s.name_mode) {
        set_name_value(run);
        return T_IDENT;
    }
    if (auto register_token = find_register_word(s.text)) {
        s.bracket_open = false;
        s.size_suffix_allowed = false;
        return *register_token;
    }
    if (auto word = find_asm_word(s.text, hash)) {
        if (!word->is_register)
            return keyword_token(s, word->token);
        s.bracket_open = false;
        s.size_suffix_allowed = false;
        return word->token;
    }
    set_name_value(run);
    return identifier_token(run, hash);
}

AsmSymbol* find_value_symbol(AsmRun& run)
{
    AsmSymbol* symbol = run.scanner.value_symbol;
    return symbol ? symbol : find_symbol(run, run.scanner.value);
}

AsmSymbol* lookup_value_symbol(AsmRun& run)
{
    AsmSymbol* symbol = run.scanner.value_symbol;
    return symbol ? symbol : run.symbols.lookup(run.scanner.value);
}

int asm_size_suffix(AsmRun& run, std::string_view word)
{
    int size = 0;
    if (word.size() == 1) {
        switch (word[0]) {
        case 'B': case 'b': size = 1; break;
        case 'W': case 'w': size = 2; break;
        case 'D': case 'd': size = 3; break;
        default: break;
        }
    }
    if (size == 0)
        report_asm_message(run, msg::kNoSuchRange, word);
    run.scanner.operation_size = size;
    return size;
}

int line_rest_token(AsmScanner& s)
{
    if (!s.line_rest_started) {
        s.line_rest_started = true;
        int c = s.input.peek(0);
        if (c == ' ' || c == '\t')
            s.input.take(1);
    }
    std::size_t length = 0;
    for (int c; length < kTokenBufferSize && (c = s.input.peek(length)) >= 0 && c != '\n';)
        ++length;
    if (length == 0) {
        s.line_rest_mode = false;
        return -1;
    }
    s.text = s.input.take(length);
    return T_RAW;
}

void start_next_line(AsmScanner& s)
{
    s.size_suffix_allowed = true;
    s.raw_mode = false;
    s.line_rest_mode = false;
    s.last_was_keyword = false;
}
