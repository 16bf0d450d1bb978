// Reading a typed length without overflow, however many digits were typed.
#include "length_check.h"

// Trims blanks and tabs at both ends, then builds the number digit by digit; blank text, a sign or
// any other character gives no value.
std::optional<std::uint32_t> length_in_range(std::string_view text, std::uint32_t maximum)
{
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    std::size_t end = text.size();
    while (end > at && (text[end - 1] == ' ' || text[end - 1] == '\t'))
        --end;
    if (at == end)
        return std::nullopt;
    std::uint64_t value = 0;
    for (; at < end; ++at) {
        if (text[at] < '0' || text[at] > '9')
            return std::nullopt;
        value = value * 10 + std::uint64_t(text[at] - '0');
        // Checking after each digit keeps the 64-bit value small: with maximum 65535,
        // "99999999999" stops at its fifth digit.
        if (value > maximum)
            return std::nullopt;
    }
    return std::uint32_t(value);
}

std::string length_range_message(std::uint32_t maximum)
{
    return "Please enter an integer between 0 and " + std::to_string(maximum) + ".";
}
