/*
 * Reads a size by skipping outer blanks and accumulating digits, giving up at the first other
 * character or once the value passes the maximum.
 */
#include "size_text.h"

#include <cctype>

std::optional<int> parse_size_text(const std::string& text)
{
    std::size_t begin = text.find_first_not_of(" \t");
    std::size_t end = text.find_last_not_of(" \t");
    if (begin == std::string::npos)
        return std::nullopt;
    int value = 0;
    for (std::size_t i = begin; i <= end; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        // Checking inside the loop keeps value from overflowing: "99999999999" already stops at
        // 99.
        if (value > kMaxTabSize)
            return std::nullopt;
    }
    if (value < kMinTabSize)
        return std::nullopt;
    return value;
}
