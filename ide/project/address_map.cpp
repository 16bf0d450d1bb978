// Reading a range from the text form of the mapping dialogs.
#include "address_map.h"

#include "ascii_chars.h"

using ascii::is_hex_digit;

namespace {

constexpr std::size_t kRangeTextLength = 15;   // 000100H-0001FFH

// substr clips a short text without complaint, so the caller has to check the length.
bool is_six_hex_digits(std::string_view text)
{
    for (char c : text.substr(0, 6))
        if (!is_hex_digit(c))
            return false;
    return true;
}

bool is_suffix_h(char c) { return c == 'H' || c == 'h'; }

// Expects digits that were already checked. Setting bit 0x20 folds "F" to "f", which gives 102 -
// 97 + 10 = 15; "0001FF" thus becomes 511. Six digits reach at most 0xFFFFFF, so the value cannot
// overflow.
std::uint32_t six_digit_value(std::string_view digits)
{
    std::uint32_t value = 0;
    for (char c : digits.substr(0, 6))
        value = value * 16 + std::uint32_t(c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10);
    return value;
}

}  // namespace

std::optional<CNote> CNote::FromText(std::string_view text)
{
    // The length is tested first, which keeps every index and substr(8) inside the text. A start
    // above the end is accepted.
    if (text.size() != kRangeTextLength || !is_six_hex_digits(text) || !is_suffix_h(text[6]) ||
        text[7] != '-' || !is_six_hex_digits(text.substr(8)) || !is_suffix_h(text[14]))
        return std::nullopt;
    return CNote(six_digit_value(text), six_digit_value(text.substr(8)));
}

void CNote::Serialize(CArchive& ar)
{
    // The same two calls load and store, so the order of the words cannot differ between the two.
    ar.SerializeDword(Start);
    ar.SerializeDword(End);
}

void CAddressMap::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteDword(static_cast<std::uint32_t>(Ranges.size()));
        for (CNote& range : Ranges)
            range.Serialize(ar);
        return;
    }
    const std::uint32_t count = ar.ReadDword();
    for (std::uint32_t i = 0; i < count; ++i) {
        CNote range;
        range.Serialize(ar);
        Ranges.push_back(range);
    }
}
