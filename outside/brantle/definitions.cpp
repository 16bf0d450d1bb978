// Splitting the host's definition and include lists.
#include "definitions.h"

#include <cctype>

namespace {

std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

bool is_identifier(std::string_view text)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])))
        return false;
    for (char c : text)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    return true;
}

// "(a, b, ...)" with the parentheses; an empty list is allowed.
bool is_parameter_list(std::string_view text)
{
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return false;
    std::string_view inner = trim_blanks(text.substr(1, text.size() - 2));
    if (inner.empty())
        return true;
    while (true) {
        std::size_t comma = inner.find(',');
        std::string_view parameter = trim_blanks(inner.substr(0, comma));
        bool last = comma == std::string_view::npos;
        if (!(is_identifier(parameter) || (last && parameter == "...")))
            return false;
        if (last)
            return true;
        inner.remove_prefix(comma + 1);
    }
}

// Splits `text` at `separator`, skipping the empty pieces.
std::vector<std::string_view> split_nonempty(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        std::size_t end = text.find(separator);
        std::string_view piece = text.substr(0, end);
        if (!piece.empty())
            pieces.push_back(piece);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return pieces;
}

}  // namespace

bool is_macro_name(std::string_view name)
{
    std::size_t open = name.find('(');
    std::string_view identifier = name.substr(0, open);
    if (!is_identifier(identifier) || identifier == "defined")
        return false;
    return open == std::string_view::npos || is_parameter_list(name.substr(open));
}

DefinitionList split_definitions(std::string_view list)
{
    while (!list.empty() && (list.back() == '\n' || list.back() == '\r'))
        list.remove_suffix(1);

    DefinitionList result;
    for (std::string_view entry : split_nonempty(list, ';')) {
        if (trim_blanks(entry).empty())
            continue;
        std::size_t equals = entry.find('=');
        MacroDefinition macro;
        macro.name = trim_blanks(entry.substr(0, equals));
        if (equals != std::string_view::npos) {
            macro.value = entry.substr(equals + 1);
            macro.has_value = true;
        }
        if (is_macro_name(macro.name))
            result.macros.push_back(std::move(macro));
        else
            result.rejected.emplace_back(entry);
    }
    return result;
}

std::vector<std::string> split_include_path(std::string_view path)
{
    while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
        path.remove_suffix(1);
    std::vector<std::string> directories;
    for (std::string_view piece : split_nonempty(path, ';'))
        directories.emplace_back(piece);
    return directories;
}
