// The assembly-text scanner: characters to the tokens of the grammar, by longest match with
// the rule order breaking ties. Each token leaves its text in `text` and, for words, numbers,
// strings and characters, its value in `value`, which the grammar's actions read. An
// identifier's symbol is looked up once, here, and kept beside the value. The scanner
// also rebuilds each source line for the listing, switches the listing for "$LIST" and
// "$NOLIST", and drops the other "$" control lines. Grammar actions switch its modes (raw
// text, module names, expressions) between two tokens; the parser reduces without looking
// ahead wherever it can, so a switch takes effect for the very next token.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "lex_input.h"
#include "scan/numbers.h"

struct AsmRun;
struct AsmSymbol;

// Tokens of more than this many characters end the run.
constexpr std::size_t kTokenBufferSize = 1024;

struct AsmScanner {
    LexInput input;
    std::string_view text;         // the current token's text, until the next token is read
    std::string value;             // the value of the last word, number, string or character
    // The symbol of the identifier in `value` as the scanner found it; null when it found
    // none (the name may have been defined since) or the value is no identifier it looked up.
    AsmSymbol* value_symbol = nullptr;
    std::string edited_word;       // a word whose bytes above 0x80 were folded down
    std::array<char, kTokenBufferSize> upper_word{};  // the current word upper-cased
    // The current word's hash, when the match brought it along (see RuleMatch); set for each
    // word token.
    bool word_hashed = false;
    uint32_t word_hash = 0;
    long pending_newlines = 0;     // newline tokens whose next line has not begun yet
    int operation_size = 0;        // 0 none, 1 ".b", 2 ".w", 3 ".d"

    // Per-line flags; the end-of-line step starts them again.
    bool size_suffix_allowed = true;
    bool last_was_keyword = false;
    bool keyword_on_line = false;
    bool bracket_open = false;
    bool suffix_pending = false;

    // Modes set by the grammar.
    bool raw_mode = false;         // the rest of the line is text
    // The rest of the line is one name, taken as it stands (blanks, quotes, any character),
    // after the one blank that sets it off: the file name of "@FILE_START" and "@FILE_FINISH".
    bool line_rest_mode = false;
    bool line_rest_started = false;  // the blank in front of the name has been passed
    bool name_mode = false;        // every word is an identifier (NAME)
    bool expression_mode = false;  // AND, OR and XOR are operators
    bool c_directive_line = false; // an "@" line of compiled input: not listed

    bool end_seen = false;         // END was read: the rest is empty lines
    bool input_ended = false;      // END_OF_INPUT was handed out
    bool repeat_end_of_input = false;
};

// Start of a pass: the input reads the run's source and holds back while the host asks to stop.
void lex_reset(AsmRun& run);
int lex_input(AsmScanner& scanner);
// Reads through `terminator`; the end of input inside is message 62.
void lex_skip_comment(AsmRun& run, std::string_view terminator);

int asm_scan_token(AsmRun& run);
// In line-rest mode: the next piece of the rest of the line as raw text (at most a token's
// length), or -1 at the line's end, which ends the mode.
int line_rest_token(AsmScanner& s);
// The parser's token source: end of input as 496, and the lines after END read as empty.
int asm_next_token(AsmRun& run);
// Classifies the word in `text`.
int asm_lookup_keyword(AsmRun& run);
int asm_size_suffix(AsmRun& run, std::string_view word);

// The symbol of the identifier in the scanner's value: the one the scanner found, else looked
// up again. find_value_symbol marks it referenced as find_symbol does; lookup_value_symbol
// does not mark it.
AsmSymbol* find_value_symbol(AsmRun& run);
AsmSymbol* lookup_value_symbol(AsmRun& run);

// The per-line flags at the end of each line.
void start_next_line(AsmScanner& scanner);
