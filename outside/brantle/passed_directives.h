// Directive lines that mcpp passes through unknown in assembler-source mode ("#foo",
// "#warning ..."), and where they stand in the source.
//
// mcpp writes such a line the moment it reads it, outside its own numbering of the output: the
// empty line or line marker it writes for the directive afterwards stands for the same source
// line, and lines it skipped just before the directive (a false "#if" group, other directives)
// are accounted for only behind it. So the output alone does not tell where the line stands;
// the warning mcpp gives for every such line does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagnostics.h"

struct PassedDirective {
    std::string name;  // "foo" for "#foo bar"
    std::string file;  // mcpp's name for the file the line stands in
    long line = 0;     // for a line continued by backslashes, the line it ends on, where
                       // mcpp puts every joined line
};

// One entry for each of mcpp's warnings 'Unknown #directive "name"', in their order, which is
// the order of the passed lines in the output.
std::vector<PassedDirective> passed_directives(const std::vector<Diagnostic>& diagnostics);

// Whether the output line `text` is the directive `directive`: blanks, "#", blanks, then its
// name as a whole word.
bool is_directive_line(std::string_view text, const PassedDirective& directive);
