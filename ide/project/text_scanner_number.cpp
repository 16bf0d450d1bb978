// The number reader of the text scanner. A number is either "0x" with hexadecimal digits, or
// the longest of six forms measured from the same place: leading-zero octal, plain decimal,
// and hexadecimal, decimal, octal or binary digits with their suffix letter. A tie goes to the
// form listed first, so 019 is decimal 19 (the octal reading stops after 01), 017 is octal 15
// and 017h is hexadecimal 23.
#include "text_scanner.h"

#include <array>
#include <limits>

#include "ascii_chars.h"

using namespace ascii;

namespace {

// One way to write a number: which digits it takes, the suffix letter that must end it (none
// for the two bare forms), its base, and whether it must start with "0" and an octal digit.
struct NumberForm {
    bool (*is_digit)(char);
    char suffix;            // lower case; '\0' for a form without suffix
    unsigned base;
    bool leading_zero;
};

constexpr std::array<NumberForm, 6> kForms = {{
    {is_octal_digit, '\0', 8, true},    // 017
    {is_digit, '\0', 10, false},       // 19
    {is_hex_digit, 'h', 16, false},     // 0FFh; the digits may be absent, so "h" alone is 0
    {is_digit, 'd', 10, false},        // 12d
    {is_octal_digit, 'o', 8, false},    // 17o
    {is_binary_digit, 'b', 2, false},   // 10b
}};

const char* past_run(const char* p, bool (*is_digit)(char))
{
    while (is_digit(*p))
        ++p;
    return p;
}

// Where the form ends when the text at `s` holds it, else null.
const char* measure_form(const NumberForm& form, const char* s)
{
    if (form.leading_zero) {
        if (s[0] != '0' || !is_octal_digit(s[1]))
            return nullptr;
        return past_run(s + 1, form.is_digit);
    }
    const char* end = past_run(s, form.is_digit);
    if (form.suffix == '\0')
        return end == s ? nullptr : end;
    return to_lower(*end) == form.suffix ? end + 1 : nullptr;
}

unsigned digit_value(char c)
{
    if (is_digit(c))
        return unsigned(c - '0');
    return unsigned(to_lower(c) - 'a' + 10);
}

// The digits of `base` from `s` on, up to the first character that is not one; a value too
// large for 32 bits gives the largest 32-bit value.
std::uint32_t value_in_base(const char* s, unsigned base)
{
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint32_t>::max();
    std::uint64_t value = 0;
    for (const char* p = s; is_hex_digit(*p) && digit_value(*p) < base; ++p) {
        value = value * base + digit_value(*p);
        if (value > kLargest)
            return std::uint32_t(kLargest);
    }
    return std::uint32_t(value);
}

bool read_prefixed_hex(const char** cursor, const char* s, std::uint32_t* value)
{
    const char* digits = s + 2;
    const char* end = past_run(digits, is_hex_digit);
    // The prefix is passed over even when no digit follows; only the answer tells the failure.
    *cursor = end;
    if (value != nullptr)
        *value = value_in_base(digits, 16);
    return end != digits;
}

}  // namespace

bool CTextScanner::ReadNumber(const char** cursor, std::uint32_t* value)
{
    const char* s = cursor != nullptr ? *cursor : nullptr;
    if (!SkipBlanks(&s))
        return false;
    if (s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        return read_prefixed_hex(cursor, s, value);

    const NumberForm* taken = nullptr;
    const char* taken_end = nullptr;
    for (const NumberForm& form : kForms) {
        const char* end = measure_form(form, s);
        if (end != nullptr && (taken == nullptr || end > taken_end)) {
            taken = &form;
            taken_end = end;
        }
    }
    if (taken == nullptr)
        return false;
    *cursor = taken_end;
    if (value != nullptr)
        *value = value_in_base(s, taken->base);
    return true;
}
