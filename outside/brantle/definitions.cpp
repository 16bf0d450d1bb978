// Splitting the host's definition and include lists.
#include "definitions.h"

#include <cctype>

#include "blanks.h"

namespace {

// Ends a definition as ";" does: a definitions box holds one definition a line, and a line
// end must never become part of a name or a value.
bool ends_definition(char c) { return c == ';' || c == '\n' || c == '\r'; }

std::string_view trim_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back()))
        text.remove_suffix(1);
    return text;
}

bool is_identifier(std::string_view text)
{
    // The empty test comes first because text[0] needs a character. The casts keep a char with a
    // negative value from reaching the cctype functions, where it is undefined.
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
    // The size test keeps a lone "(" or ")" out and the length size() - 2 below from wrapping
    // around.
    if (text.size() < 2 || text.front() != '(' || text.back() != ')')
        return false;
    std::string_view inner = trim_blanks(text.substr(1, text.size() - 2));
    if (inner.empty())
        return true;
    while (true) {
        std::size_t comma = inner.find(',');
        // Without a comma, npos makes substr take all that is left. A trailing comma, as in
        // "(a,)", leaves an empty last parameter, which is_identifier refuses.
        std::string_view parameter = trim_blanks(inner.substr(0, comma));
        bool last = comma == std::string_view::npos;
        if (!(is_identifier(parameter) || (last && parameter == "...")))
            return false;
        if (last)
            return true;
        inner.remove_prefix(comma + 1);
    }
}

// Splits `text` where `is_separator` holds, skipping the empty pieces.
template <class Separator>
std::vector<std::string_view> split_nonempty(std::string_view text, Separator is_separator)
{
    // The pieces are views into `text`, so they hold only as long as its characters do.
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    // Runs one step past the last character so that a final piece without a separator is stored
    // too: "A;;B" gives "A" at 1 and "B" at 4, the size.
    for (std::size_t at = 0; at <= text.size(); ++at) {
        if (at < text.size() && !is_separator(text[at]))
            continue;
        if (at > start)
            pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return pieces;
}

}  // namespace

bool is_macro_name(std::string_view name)
{
    std::size_t open = name.find('(');
    // Not trimmed, so "F (a)" fails: its identifier would be "F " with the blank.
    std::string_view identifier = name.substr(0, open);
    if (!is_identifier(identifier) || identifier == "defined")
        return false;
    return open == std::string_view::npos || is_parameter_list(name.substr(open));
}

DefinitionList split_definitions(std::string_view list)
{
    DefinitionList result;
    for (std::string_view piece : split_nonempty(list, ends_definition)) {
        const std::string_view entry = trim_blanks(piece);
        // A piece of blanks alone gets through split_nonempty, which drops only those of length
        // zero.
        if (entry.empty())
            continue;
        // The first "=" divides the entry, so "A=b==c" has the value "b==c".
        std::size_t equals = entry.find('=');
        MacroDefinition macro;
        macro.name = trim_blanks(entry.substr(0, equals));
        if (equals != std::string_view::npos) {
            // Blanks behind "=" stay in the value: "N = 1" gives "N" and " 1".
            macro.value = entry.substr(equals + 1);
            macro.has_value = true;
        }
        // An entry such as "=5" has an empty name and is rejected whole.
        if (is_macro_name(macro.name))
            result.macros.push_back(std::move(macro));
        else
            result.rejected.emplace_back(entry);
    }
    return result;
}
