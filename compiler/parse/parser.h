// The C parser's frame: the reset before the first token, the run of the generated parser
// over the unit, and the syntax-error paths it reports through.
#pragma once

#include <string_view>

struct CompileRun;

// Clears what the parser's start rule clears before the first token is read.
void reset_parse_state(CompileRun& run);

// Parses the whole unit; the parser's result: 0 accepted, 1 given up.
int parse_unit(CompileRun& run);

// The parser's error callback: a syntax error, or its stack running out (fatal 504).
void parser_error(CompileRun& run, std::string_view message);
// The next token for the parser; `text` receives its value.
int parser_token(CompileRun& run, const char*& text);
