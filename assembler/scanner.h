// The assembly-text scanner: characters to the tokens of the grammar, by longest match with
// the rule order breaking ties. Each token leaves its text in `text` and, for words, numbers,
// strings and characters, its value in `value`, which the grammar's actions read. The scanner
// also rebuilds each source line for the listing, switches the listing for "$LIST" and
// "$NOLIST", and drops the other "$" control lines. Grammar actions switch its modes (raw
// text, module names, expressions) between two tokens; the parser reduces without looking
// ahead wherever it can, so a switch takes effect for the very next token.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lex_input.h"
#include "numbers.h"

struct AsmRun;

struct Scanner {
    LexInput input;
    std::string text;              // the current token's text
    std::string value;             // the value of the last word, number, string or character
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
    bool name_mode = false;        // every word is an identifier (NAME)
    bool expression_mode = false;  // AND, OR and XOR are operators
    bool c_directive_line = false; // an "@" line of compiled input: not listed

    bool end_seen = false;         // END was read: the rest is empty lines
    bool input_ended = false;      // END_OF_INPUT was handed out
    bool repeat_end_of_input = false;
};

// Tokens of more than this many characters end the run.
constexpr std::size_t kTokenBufferSize = 1024;

// The reader: the next source byte, -1 at the end or once the host asked to stop.
int asm_source_getc(AsmRun& run);
// Start of a pass.
void lex_reset(AsmRun& run);
int lex_input(AsmRun& run);
// Reads through `terminator`; the end of input inside is message 62.
void lex_skip_comment(AsmRun& run, std::string_view terminator);

int asm_scan_token(AsmRun& run);
// The parser's token source: end of input as 496, and the lines after END read as empty.
int asm_next_token(AsmRun& run);
// Classifies the word in `text`.
int asm_lookup_keyword(AsmRun& run);
int asm_size_suffix(AsmRun& run, std::string_view word);

// The per-line flags at the end of each line.
void start_next_line(AsmRun& run);
