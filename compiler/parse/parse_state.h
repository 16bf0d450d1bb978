// What the parser's actions keep between tokens and the scanner and source reader read.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "expr/expr_node.h"
#include "parse/control_stack.h"

// The parser's stacks start with room for this many states in the parser's own arrays, and
// grow up to the second number.
inline constexpr int kParserFirstStackDepth = 300;
inline constexpr int kParserStackDepth = 100000;

// The parser's stacks once they outgrow its own arrays: held by the run, so that a fatal stop
// in the middle of a deep parse leaves nothing behind.
struct ParserStacks {
    std::vector<std::byte> states;
    std::vector<std::byte> values;
};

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
    ExprState expressions;             // the unit's string constants and the address flag
    FunctionBodyState function;
    StatementState statements;         // the open statement levels
    ParserStacks stacks;
};
