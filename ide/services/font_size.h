// Font heights and point sizes. A font record's height is in pixels of the screen; the size
// lists show points, 72 to the inch.
#pragma once

#include <string>

// number × numerator ÷ denominator with a 64-bit product, rounded to the nearest integer with
// halves away from zero; -1 when the denominator is 0 or the result does not fit an int.
int MulDiv(int number, int numerator, int denominator);

// The point size of a font `height` pixels high on a screen of `pixels_per_inch`, as the size
// lists show it: right-aligned in two places (" 8", "12").
std::string point_size_text(int height, int pixels_per_inch);
