// The lexical rules of the assembly text, in priority order, and the longest-match choice
// among them: at the current input position every rule that can match is tried, the longest
// text wins, and among rules of the same length the lower number. The scanner reads as far
// as any rule could still match (the reach); that is what its token buffer limits. The match
// also tells how much of the text it looked at (the extent), which the input counts as read.
#pragma once

#include <cstddef>
#include <cstdint>

#include "lex_input.h"

enum LexRule : int {
    R_HASHLINE = 0, R_CGEN = 1, R_LINE_COMMENT = 2, R_BLOCK_COMMENT = 3, R_STRING = 4,
    R_DQ_STRING = 5, R_CHAR = 6, R_COLON = 7, R_DOT = 8, R_AT = 9, R_HASH = 10, R_PERCENT = 11,
    R_SHL = 12, R_SHR = 13, R_LE = 14, R_GE = 15, R_LT = 16, R_GT = 17, R_EQ = 18, R_NE = 19,
    R_EQEQ = 20, R_BANG_NE = 21, R_NEWLINE = 22, R_AMP = 23, R_BAR = 24, R_CARET = 25,
    R_TILDE = 26, R_PLUS = 27, R_MINUS = 28, R_STAR = 29, R_SLASH = 30, R_COMMA = 31,
    R_LBRACKET = 32, R_RBRACKET = 33, R_LPAREN = 34, R_RPAREN = 35, R_BANG = 36, R_LBRACE = 37,
    R_RBRACE = 38, R_BACKQUOTE = 39, R_QUOTE = 40, R_PERCENT_WORD = 41, R_WORD = 42,
    R_DATE = 43, R_NOLIST = 44, R_LIST = 45, R_CONTROL = 46, R_BINARY = 47, R_OCTAL = 48,
    R_DECIMAL = 49, R_HEX = 50, R_HEX_PREFIX = 51, R_NUMBER = 52, R_COMMENT = 53,
    R_FILE_WORD = 54, R_DRIVE_FILE_WORD = 55, R_BLANKS = 56, R_DOLLAR = 57,
    R_BACKSLASHES = 58, R_OTHER = 59,
};

struct RuleMatch {
    int rule = -1;            // the winning rule; -1 at the end of the input
    std::size_t length = 0;   // its text
    std::size_t reach = 0;    // how far the automaton read while some rule could match
    std::size_t extent = 0;   // every character it looked at lies before this
    // A word matched directly comes with the hash of its upper-cased spelling (name_hash.h),
    // unless a byte of it is above 0x80 (those are folded first).
    bool word_hashed = false;
    uint32_t word_hash = 0;
    // A blank run matched together with the token behind it (see match_common_token): its
    // length; the rule, length and reach are the token's.
    std::size_t blanks = 0;
};

// The longest match at the start of `text`, by trying every rule (match_common_token gives the
// same for the common tokens, faster). `line_start`: the previous character consumed was
// a newline, so column-1 rules apply. Reading stops at `limit` characters.
RuleMatch match_longest_rule(const LexWindow& text, bool line_start, std::size_t limit);
