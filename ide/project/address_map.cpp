// Reading a range from the text form of the mapping dialogs.
#include "address_map.h"

#include "scanner_chars.h"

using scanner_chars::IsHexDigit;

namespace {

constexpr std::size_t kRangeTextLength = 15;   // 000100H-0001FFH

bool IsSixHexDigits(std::string_view text)
{
    for (char c : text.substr(0, 6))
        if (!IsHexDigit(c))
            return false;
    return true;
}

bool IsSuffixH(char c) { return c == 'H' || c == 'h'; }

std::uint32_t SixDigitValue(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits.substr(0, 6))
        value = value * 16 + std::uint32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return value;
}

}  // namespace

std::optional<CNote> CNote::FromText(std::string_view text)
{
    if (text.size() != kRangeTextLength || !IsSixHexDigits(text) || !IsSuffixH(text[6]) ||
        text[7] != '-' || !IsSixHexDigits(text.substr(8)) || !IsSuffixH(text[14]))
        return std::nullopt;
    return CNote(SixDigitValue(text), SixDigitValue(text.substr(8)));
}
