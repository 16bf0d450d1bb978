// Each rule measures its match from the start; the scanner takes the longest.
#include "scan/number_rules.h"

#include "lex_input.h"

namespace {

// Measures how far each form of number reaches from the next character and returns the longest,
// with the rule that matched it. The helpers work on end offsets counted from that character and
// only peek, so the input is left for the caller to take. The order of the attempts matters,
// because it settles ties.
bool is_digit(int c) { return c >= '0' && c <= '9'; }
bool is_hex(int c) { return is_digit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool is_int_suffix(int c) { return c == 'u' || c == 'U' || c == 'l' || c == 'L'; }
bool is_float_suffix(int c) { return c == 'f' || c == 'F' || c == 'l' || c == 'L'; }

std::size_t with_int_suffix(LexInput& in, std::size_t end)
{
    return run_of(in, end, is_int_suffix);
}

std::size_t with_float_suffix(LexInput& in, std::size_t end)
{
    return is_float_suffix(in.peek(end)) ? end + 1 : end;
}

// The end of an exponent starting at `at`, or 0 when none starts there.
std::size_t exponent_end(LexInput& in, std::size_t at)
{
    int e = in.peek(at);
    if (e != 'e' && e != 'E')
        return 0;
    // An exponent needs at least one digit after the optional sign, so "1e+" has none and the
    // number ends after "1".
    std::size_t digits = at + 1;
    int sign = in.peek(digits);
    if (sign == '+' || sign == '-')
        ++digits;
    std::size_t end = run_of(in, digits, is_digit);
    return end > digits ? end : 0;
}

void consider(NumberMatch& best, NumberRule rule, std::size_t length)
{
    if (length > best.length)   // rules are tried in order, so a tie keeps the earlier
        best = {rule, length};
}

}  // namespace

NumberMatch match_number(LexInput& in)
{
    NumberMatch best;
    int first = in.peek(0);
    std::size_t digits = run_of(in, 0, is_digit);
    // The run stops at the first digit that is not octal, so "089" gives a match of length 1, the
    // "0".
    if (first == '0')
        consider(best, NumberRule::kOctal, with_int_suffix(in, run_of(in, 1, is_octal_digit)));
    if (is_digit(first) && first != '0')
        consider(best, NumberRule::kDecimal, with_int_suffix(in, digits));
    // Without the test for a hex digit, "0x" followed by another character would match as a hex
    // number with no digits.
    if (first == '0' && (in.peek(1) == 'x' || in.peek(1) == 'X') && is_hex(in.peek(2)))
        consider(best, NumberRule::kHex, with_int_suffix(in, run_of(in, 2, is_hex)));
    if (digits > 0)
        if (std::size_t end = exponent_end(in, digits))
            consider(best, NumberRule::kExponent, with_float_suffix(in, end));
    if (in.peek(digits) != '.')
        return best;
    std::size_t fraction = run_of(in, digits + 1, is_digit);
    if (fraction > digits + 1)
        consider(best, NumberRule::kFraction, with_float_suffix(in, fraction));
    // For "1.5" this reaches the same length 3 as kFraction, which was tried earlier and stays;
    // "1." matches here alone.
    if (digits > 0)
        consider(best, NumberRule::kPointEnd, with_float_suffix(in, fraction));
    if (fraction > digits + 1)
        if (std::size_t end = exponent_end(in, fraction))
            consider(best, NumberRule::kFractionExp, with_float_suffix(in, end));
    // This covers an exponent directly after the point: in "2.e5" it starts at 2 and ends at 4.
    if (digits > 0)
        if (std::size_t end = exponent_end(in, digits + 1))
            consider(best, NumberRule::kPointExp, with_float_suffix(in, end));
    return best;
}
