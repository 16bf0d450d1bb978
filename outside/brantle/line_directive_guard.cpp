#include "line_directive_guard.h"

#include <charconv>

namespace {

std::string_view skip_blanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// The number of a line '#line N ...' with N in digits; 0 for any other line.
long directive_number(std::string_view line)
{
    line = skip_blanks(line);
    if (!line.starts_with('#'))
        return 0;
    line = skip_blanks(line.substr(1));
    if (!line.starts_with("line") || line.size() < 5 || (line[4] != ' ' && line[4] != '\t'))
        return 0;
    line = skip_blanks(line.substr(4));
    long number = 0;
    auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), number);
    return error == std::errc() && rest != line.data() ? number : 0;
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
        found = found || directive_number(line) > 0;
    });
    return found;
}

std::string guard_line_directives(std::string_view text, std::string_view source_name)
{
    std::string out = "#line 1 \"" + std::string(source_name) + "\"\n";
    for_each_line(text, [&out](std::string_view line, bool ended) {
        if (long number = directive_number(line); number > 0) {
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
    return skip_blanks(line) == kPlacePragma;
}
