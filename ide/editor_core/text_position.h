// A place in the editor's text: the character index within a line and the line index, both
// counted from 0. Character indexes are indexes into the line's QString.
#pragma once

#include <compare>

struct TextPosition {
    int x = 0;   // character within the line
    int y = 0;   // line

    // Lines first, then characters: the order of the text.
    friend constexpr auto operator<=>(const TextPosition& a, const TextPosition& b)
    {
        if (auto by_line = a.y <=> b.y; by_line != 0)
            return by_line;
        return a.x <=> b.x;
    }
    friend constexpr bool operator==(const TextPosition&, const TextPosition&) = default;
};
