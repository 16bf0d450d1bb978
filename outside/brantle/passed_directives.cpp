// Finding the directives mcpp passed through: its warnings name them in order.
#include "passed_directives.h"

#include <cctype>

#include "blanks.h"

namespace {

constexpr std::string_view kUnknownDirective = "Unknown #directive \"";

// The name in 'Unknown #directive "name"', or nothing for every other text (mcpp adds
// " (in skipped block)" for a directive it did not pass through).
std::string_view warned_name(const Diagnostic& diagnostic)
{
    std::string_view text = diagnostic.text;
    if (diagnostic.kind != MSG_WARNING || diagnostic.file.empty() ||
        !text.starts_with(kUnknownDirective) || !text.ends_with('"'))
        return {};
    return text.substr(kUnknownDirective.size(),
                       text.size() - kUnknownDirective.size() - 1);
}

bool is_identifier_character(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

}  // namespace

std::vector<PassedDirective> passed_directives(const std::vector<Diagnostic>& diagnostics)
{
    std::vector<PassedDirective> passed;
    for (const Diagnostic& diagnostic : diagnostics) {
        std::string_view name = warned_name(diagnostic);
        if (!name.empty())
            passed.push_back({std::string(name), diagnostic.file, diagnostic.line});
    }
    return passed;
}

bool is_directive_line(std::string_view text, const PassedDirective& directive)
{
    text = skip_blanks(text);
    if (!text.starts_with('#'))
        return false;
    text = skip_blanks(text.substr(1));
    if (directive.name.empty() || !text.starts_with(directive.name))
        return false;
    text.remove_prefix(directive.name.size());
    return text.empty() || !is_identifier_character(text.front());
}
