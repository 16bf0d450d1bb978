// The grammar's actions for the frame of the source: passes, module lines, labels, the end of
// each line and of the module, the lines of compiled input ("@" lines and "#line" lines),
// and syntax errors.
#pragma once

#include <string_view>

struct AsmRun;

void start_pass(AsmRun& run);
void start_module_lines(AsmRun& run);
void c_mode_on(AsmRun& run);
void mark_line_start(AsmRun& run);
void define_label(AsmRun& run);
void line_done(AsmRun& run);
// The end of the input: ends a last line that has no line end of its own.
void last_line_done(AsmRun& run);
void instruction_done(AsmRun& run);
// After each line of a segment block: the segment's size, and the statement's state cleared.
void body_line_done(AsmRun& run);
// The end of an instruction line in a segment block: the line's end, the instruction's line
// record, the body-line step.
void instruction_line_done(AsmRun& run);
// The end of a label line or an empty line in a segment block: the line's end, the body-line
// step.
void plain_line_done(AsmRun& run);
// A line of a segment block cut short by a syntax error: the scanner's modes and the operand
// stack start clean, then the body-line step.
void error_line(AsmRun& run);
void end_directive(AsmRun& run);
void missing_end(AsmRun& run);

// "@" lines.
void c_directive_kind(AsmRun& run);
void append_directive_word(AsmRun& run);
void c_named_directive(AsmRun& run);
void c_line_marker(AsmRun& run);
void debug_block(AsmRun& run);
void inline_section(AsmRun& run, bool on);
void c_directive_line_done(AsmRun& run);

// "#line" lines.
void hashline_start(AsmRun& run);
void append_hashline_word(AsmRun& run);
void hashline_end(AsmRun& run);
void hashline_done(AsmRun& run);

// The parser's error entry: "Syntax error" with the text near the token, or a parser
// failure such as "Parser stack overflow".
void asm_parse_error(AsmRun& run, std::string_view text);
