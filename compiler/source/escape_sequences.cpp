// Escape sequences: the named ones from a table, the numeric ones digit by digit.
#include "source/escape_sequences.h"

#include "source/digits.h"
#include "source/utf8_characters.h"

namespace {

// The digits from `first` on, in `radix`, at most `most` of them. The value wraps in 32 bits,
// which keeps the low bits of every character's width; whether it left `limit` is noted.
EscapeSequence numeric_escape(const CharacterAhead& ahead, std::size_t first, std::size_t most, int radix,
                              uint32_t limit)
{
    EscapeSequence escape;
    std::size_t at = first;
    for (; at - first < most; ++at) {
        int digit = hex_digit_value(ahead(at));
        if (digit < 0 || digit >= radix)
            break;
        uint32_t shifted_out = escape.value >> (radix == 16 ? 28 : 29);   // lost to the wrap
        escape.value = escape.value * static_cast<uint32_t>(radix) + static_cast<uint32_t>(digit);
        escape.out_of_range = escape.out_of_range || shifted_out != 0 || escape.value > limit;
    }
    if (at > first)
        escape.length = at;
    return escape;
}

}  // namespace

EscapeSequence read_escape_sequence(const CharacterAhead& ahead, bool wide)
{
    const auto limit = static_cast<uint32_t>(wide ? kWideCharacterMax : 0xFF);
    int c = ahead(0);
    if (c == 'x')
        return numeric_escape(ahead, 1, SIZE_MAX, 16, limit);
    if (is_octal_digit(c))
        return numeric_escape(ahead, 0, 3, 8, limit);
    static constexpr struct { char letter; uint32_t value; } kNamed[] = {
        {'"', 34}, {'\'', 39}, {'?', 63}, {'\\', 92}, {'a', 7}, {'b', 8},
        {'f', 12}, {'n', 10}, {'r', 13}, {'t', 9}, {'v', 11},
    };
    for (const auto& named : kNamed)
        if (named.letter == c)
            return {1, named.value, false};
    return {};
}
