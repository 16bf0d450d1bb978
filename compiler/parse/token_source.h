// What the parser takes from its token source and gives back to it: the current token, the
// flags its actions set for the tokens that follow, and the two reads it makes, a token for
// the grammar and a raw character for the assembly lines of an asm block. The scanner (scan/)
// implements the reads; the parser sees only this header, and the token kinds in tokens.h.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

struct CompileRun;

// What the symbol table tells of a name at the current block level.
struct TypedefLookup {
    bool is_typedef = false;   // the name denotes a typedef here
};

// Flags the parser's actions set for the next tokens.
struct ScanContext {
    bool type_name_off_once = false;   // the next identifier is no type name
    bool declarator_context = false;   // a declarator's name is expected; '(' and '{' clear it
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

// The next token's kind (tokens.h), 0 at the end of the input; its value is left in
// run.scanner.token.
int scan_token(CompileRun& run);
// The next input character through the push-back buffer; -1 at the end of the input.
int lex_input(CompileRun& run);
