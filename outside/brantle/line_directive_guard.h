// Keeping the renames of "#line" directives through mcpp. mcpp writes a line marker only when
// its file and line differ from those of the last marker it wrote, and a "#line" directive
// with a file name renames the file being read without making it another file. A directive
// whose number is that of the last marker therefore reaches the output without its new name:
// a source that goes into a header and back with "#line" lines would have every later line
// named after the header.
//
// The guard puts two lines in front of every such directive of the source: a "#line" to
// another number and a pragma line that mcpp passes through. The pragma makes mcpp write a
// marker with the other number, so the directive's own marker always differs from the last
// one; the rewriter leaves the pragma out. Lines put in front of a "#line" directive move no
// later line, as the directive sets the numbering anew.
#pragma once

#include <string>
#include <string_view>

// The pragma line the guard adds and the rewriter drops.
inline constexpr std::string_view kPlacePragma = "#pragma __brantle_place";

// Whether `text` holds a line that may be a "#line" directive with a number.
bool has_line_directives(std::string_view text);

// The first line of a copy of the source that mcpp reads in its place: "#line 1" naming
// `source_name`, so that the copy stands for the source in every name, __FILE__ included.
std::string source_name_line(std::string_view source_name);

// `text` with the guard lines in front of each "#line" directive with a number, under the
// first line of a copy (source_name_line).
std::string guard_line_directives(std::string_view text, std::string_view source_name);

// Whether `line` of mcpp's output is a guard pragma.
bool is_place_pragma(std::string_view line);
