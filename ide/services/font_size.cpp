// Rounding to the nearest with halves away from zero: the default height of 10 pixels on a
// 96-pixel screen is 7.5 points, which the size list shows as 8.
#include "font_size.h"

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    std::int64_t product = std::int64_t(number) * numerator;
    std::int64_t quotient = product / denominator;
    std::int64_t remainder = product % denominator;
    if (2 * std::llabs(remainder) >= std::llabs(std::int64_t(denominator)))
        quotient += ((product < 0) != (denominator < 0)) ? -1 : 1;
    if (quotient > INT_MAX || quotient < INT_MIN)
        return -1;
    return int(quotient);
}

std::string point_size_text(int height, int pixels_per_inch)
{
    char text[16];
    std::snprintf(text, sizeof text, "%2d", MulDiv(height, 72, pixels_per_inch));
    return text;
}
