// The display form of an address.
#include "hex_address.h"

#include <cstdio>

namespace {

constexpr std::size_t kShortestForm = 7;   // six digits and "h"

char to_upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }

}  // namespace

std::string FormatHexAddress(std::string_view hex_text)
{
    std::string text;
    for (char c : hex_text)
        text += to_upper(c);
    text += 'h';
    // The "h" already counts here, so "1fff", now the five characters 1FFFh, gets two zeros and
    // becomes 001FFFh. Text of seven or more characters stays whole, and the test keeps the
    // unsigned subtraction from wrapping.
    if (text.size() < kShortestForm)
        text.insert(0, kShortestForm - text.size(), '0');
    return text;
}

std::string FormatHexAddress(std::uint32_t address)
{
    // Room for the eight digits of ffffffff and the terminating null.
    char digits[9];
    std::snprintf(digits, sizeof digits, "%x", unsigned(address));
    return FormatHexAddress(std::string_view(digits));
}
