// The number rules of the scanner, each a pattern over the characters ahead; the longest
// match wins and the earlier rule between equal ones.
#pragma once

#include <cstddef>

#include "lex_input.h"
#include "source/digits.h"

enum class NumberRule {
    kNone,
    kOctal,          // "0" and octal digits, suffix letters u, U, l, L
    kDecimal,        // digits not starting with 0, suffix letters
    kHex,            // "0x" and hex digits, suffix letters
    kExponent,       // digits and an exponent, optional f, F, l, L
    kFraction,       // digits (optional), ".", digits, optional f, F, l, L
    kPointEnd,       // digits and "." with digits optional, no suffix
    kFractionExp,    // a fraction with an exponent
    kPointExp,       // digits, "." and an exponent
};

struct NumberMatch {
    NumberRule rule = NumberRule::kNone;
    std::size_t length = 0;
};

// The number that starts at the next unmatched character, if one does.
NumberMatch match_number(LexInput& input);


// The end of the run of characters from `at` on that `pred` holds for.
template <typename Pred>
std::size_t run_of(LexInput& in, std::size_t at, Pred pred)
{
    while (pred(in.peek(at)))
        ++at;
    return at;
}
