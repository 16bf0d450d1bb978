#include "line_directive_guard.h"

#include <charconv>
#include <string>

#include "blanks.h"

namespace {

// The length of the "#" that begins `line`, written as itself or as its trigraph "??=" (the
// guard reads C sources only, where trigraphs are replaced); 0 when there is none.
std::size_t hash_length(std::string_view line)
{
    if (line.starts_with('#'))
        return 1;
    return line.starts_with("?\?=") ? 3 : 0;
}

// The number of a '#line N' or '#line N "file"' line with N in digits; 0 for any other line.
long line_directive_number(std::string_view line)
{
    line = skip_blanks(line);
    std::size_t hash = hash_length(line);
    if (hash == 0)
        return 0;
    line = skip_blanks(line.substr(hash));
    if (!line.starts_with("line") || line.size() < 5 || !is_blank(line[4]))
        return 0;
    line = skip_blanks(line.substr(4));
    long number = 0;
    auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    if (error != std::errc() || rest == line.data())
        return 0;
    return number;
}

// Another number that is as valid a line number as `number`.
long other_number(long number)
{
    return number > 1 ? number - 1 : number + 1;
}

template <typename Visit>
void for_each_line(std::string_view text, Visit visit)
{
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        visit(line, end != std::string_view::npos);
    }
}

}  // namespace

bool has_line_directives(std::string_view text)
{
    bool found = false;
    for_each_line(text, [&found](std::string_view line, bool) {
        found = found || line_directive_number(line) > 0;
    });
    return found;
}

std::string source_name_line(std::string_view source_name)
{
    return "#line 1 \"" + std::string(source_name) + "\"\n";
}

std::string guard_line_directives(std::string_view text, std::string_view source_name)
{
    std::string out = source_name_line(source_name);
    for_each_line(text, [&out](std::string_view line, bool ended) {
        if (long number = line_directive_number(line); number > 0) {
            out += "#line " + std::to_string(other_number(number)) + "\n";
            out += kPlacePragma;
            out += '\n';
        }
        out += line;
        if (ended)
            out += '\n';
    });
    return out;
}

bool is_place_pragma(std::string_view line)
{
    return line == kPlacePragma;
}
