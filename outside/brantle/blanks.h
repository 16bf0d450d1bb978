// Blanks as the lines of a source and of mcpp's output have them: spaces and tabs.
#pragma once

#include <string_view>

inline bool is_blank(char c)
{
    return c == ' ' || c == '\t';
}

// `text` without the blanks it starts with.
inline std::string_view skip_blanks(std::string_view text)
{
    while (!text.empty() && is_blank(text.front()))
        text.remove_prefix(1);
    return text;
}
