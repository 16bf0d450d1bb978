// Turns mcpp's output into the .i text the compiler and the assembler read: the first line is
// "#line 1" with the source's name, and every change of file or jump of the line number is one
// line '#line N "file"', the spelling both readers accept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "passed_directives.h"

struct RewrittenOutput {
    std::string text;
    std::string mcpp_main_name;  // mcpp's name for the source (a full path), empty if unknown
    // The files mcpp entered after the source, by their full paths, each once in the order
    // first entered. mcpp marks the start of every file it opens, even one that gives no line
    // (a header of definitions only), so these are the files it read.
    std::vector<std::string> files_entered;
};

// `source_name` is the host's name for the source; it replaces mcpp's name for the same file.
// For assembly text, "#pragma" lines become empty lines (the assembler rejects them; the empty
// line keeps the numbering). `passed` are the directive lines mcpp passed through, in order;
// each is put on its own source line. `main_alias` is another name of mcpp's for the source
// (when mcpp read a copy of it, the source's name that the copy's first line gives); the
// guard's pragma lines are left out.
RewrittenOutput rewrite_output(std::string_view mcpp_text, std::string_view source_name,
                               bool assembly, const std::vector<PassedDirective>& passed = {},
                               std::string_view main_alias = {});

struct LineMarker {
    // What mcpp's flag after the file name says: the marker enters an included file, or goes
    // back to the file that included the one that ends. A marker without a flag stays in the
    // file being read (a "#line" directive's marker among them, at line 1 too).
    enum Flag { kNoFlag, kEnter, kReturn };

    long line = 0;
    std::string file;  // empty when the marker names none
    Flag flag = kNoFlag;
};

// Reads '#line N "file" flag' and the older '# N "file" flags', the flags optional, with the
// "#" first on the line as mcpp writes it; anything else is no marker (a line of text that
// macro replacement begins with "#" has a blank in front of it).
bool parse_line_marker(std::string_view text, LineMarker& marker);

// "#pragma" as the first word of a line, its "#" first on the line as mcpp writes it.
bool is_pragma_line(std::string_view text);
