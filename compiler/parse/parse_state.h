// What the parser's actions keep between tokens and the scanner and source reader read.
#pragma once

#include <array>
#include <string>

#include "expr/expr_node.h"
#include "parse/control_stack.h"

// The function whose body is being compiled.
struct FunctionBodyState {
    bool defining = false;                // a definition's record heads the function list
    bool in_interrupt_function = false;
    bool in_function_head = false;        // while the head's code is written
    bool return_seen = false;             // a return statement in the body
    long largest_frame = 0;               // the largest local storage offset of the body
    int duplicate_count = 0;              // second definitions renamed so far
};

struct ParseState {
    int block_level = 0;          // 0 outside any declaration, 1 at file level, above 1 in a body
    int last_error_site = 0;      // of the last error production that ran
    int last_error_token = -1;    // lookahead of the last reported syntax error; -1 none
    int lookahead = -1;           // the token the parser holds
    // The texts of the last two tokens: a value lives while the next token is scanned.
    std::array<std::string, 2> token_texts;
    int next_text = 0;
    bool in_initializer = false;
    ExprState expressions;             // the unit's string constants and the address flag
    FunctionBodyState function;
    StatementState statements;         // the open statement levels
};

// The parser's stack holds at most this many states.
inline constexpr int kParserStackDepth = 300;
