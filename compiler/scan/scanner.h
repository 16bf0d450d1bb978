// The C scanner: characters of the preprocessed source to the parser's tokens, by longest
// match, the earlier rule winning between matches of equal length. It reads through the
// input with push-back that the assembler's scanner uses too (common/lex_input.h), fed by the
// source reader. Besides tokens it handles the preprocessor's "#line" and "#pragma" lines,
// skips comments, and recognises the C keywords and the XA extensions.
//
// Each token leaves its kind and semantic value in `token`: the text of names and constants
// (cut to 254 characters), or a string literal with its quotes and its escapes replaced.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "lex_input.h"

struct CompileRun;

// What the symbol table tells of a name at the current block level.
struct TypedefLookup {
    bool is_typedef = false;          // a typedef of this name is visible here
    bool ordinary_in_block = false;   // an ordinary identifier hides it inside a block
};

// Flags the parser's actions set for the next tokens.
struct ScanContext {
    bool type_name_off_once = false;   // the next identifier is no type name
    bool declarator_context = false;   // a declarator's name is expected; '(' and '{' clear it
    int type_name_mode = 0;            // 0 normal, 1 type names only
    bool function_attributes = false;  // inside a function's attribute list
    // The address expression of an absolute placement.
    bool at_address_context = false;
    bool bit_number_context = false;
    bool no_bit_address_context = false;
    // Asks the symbol table; empty: no typedef is known.
    std::function<TypedefLookup(std::string_view name)> find_typedef;
};

struct Token {
    int kind = 0;
    std::string text;
    // String literals: the characters up to and including the closing quote.
    std::size_t length = 0;
};

struct Scanner {
    LexInput input;
    ScanContext context;
    Token token;
    bool first_token_read = false;
};

// Lexemes this long or longer end the run.
inline constexpr std::size_t kMaxLexeme = 10000;
// Names and constants keep at most this many characters.
inline constexpr std::size_t kMaxTokenText = 254;

// Start of the unit: the input reads the run's source from its beginning.
void lex_reset(CompileRun& run);
// The next input character through the push-back buffer; -1 at the end of the input.
int lex_input(CompileRun& run);
void lex_unput(CompileRun& run, char c);

// The next token's kind, 0 at the end of the input; its value is left in run.scanner.token.
int scan_token(CompileRun& run);
