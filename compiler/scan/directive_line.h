// The lines the preprocessor leaves: "#line <number> "<file>"" sets the file and line that
// messages name; "#pragma" lines are ignored; any other directive means the preprocessor did
// not run and ends the run. The first line of the source, when it is a directive, must be the
// preprocessor's "#line 1".
#pragma once

#include <string>
#include <string_view>

struct CompileRun;

// Handles the directive line `text` ("#" up to the end of the line, its newline not read
// yet). True when the scanner is to return LINE_START: a "#line" line with a file name on the
// first line of the source.
bool handle_directive_line(CompileRun& run, std::string_view text);

// An older line marker ("#", a number and a word); its first word becomes the file name.
void handle_line_marker(CompileRun& run, std::string_view text);

// The first character of `text` and those after it up to and including the next double
// quote, the search ending with `text`.
std::string copy_quoted_name(std::string_view text);
