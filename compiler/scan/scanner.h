// The C scanner: characters of the preprocessed source to the parser's tokens, by longest
// match, the earlier rule winning between matches of equal length. It reads through the
// input with push-back that the assembler's scanner uses too (common/lex_input.h), fed by the
// source reader. Besides tokens it handles the preprocessor's "#line" and "#pragma" lines,
// skips comments, and recognises the C keywords and the XA extensions.
//
// Each token leaves its kind and semantic value in `token`: the text of names and constants
// (cut to 254 characters), or a string literal with its quotes and its escapes replaced.
#pragma once

#include <string>

#include "lex_input.h"
#include "parse/token_source.h"

struct CompileRun;

struct Scanner {
    LexInput input;
    ScanContext context;
    Token token;
    bool first_token_read = false;
    int last_kind = 0;   // the kind of the token given last
};

// Lexemes this long or longer end the run.
inline constexpr std::size_t kMaxLexeme = 10000;
// Names and constants keep at most this many characters.
inline constexpr std::size_t kMaxTokenText = 254;

// Start of the unit: the input reads the run's source from its beginning.
void lex_reset(CompileRun& run);
void lex_unput(CompileRun& run, char c);
