/*
 * Checks the integer scaling behind point sizes and the text made from its result. Exact results
 * are compared, so rounding, signs and the -1 given for a zero divisor or a result too large for
 * an int are all held fast.
 */
#include "font_size.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(FontSize, MulDivRoundsHalvesAwayFromZero)
{
    const struct {
        int number, numerator, denominator, result;
    } kCases[] = {
        {10, 72, 96, 8},       // 7.5
        {-10, 72, 96, -8},     // -7.5
        {10, -72, 96, -8},
        {10, 72, -96, -8},
        {-10, 72, -96, 8},
        {13, 72, 96, 10},      // 9.75
        {11, 72, 96, 8},       // 8.25
        {INT_MAX, INT_MAX, INT_MAX, INT_MAX},  // the product needs 64 bits
        {INT_MAX, 2, 1, -1},   // does not fit
        {5, 1, 0, -1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.number << "*" << c.numerator << "/" << c.denominator);
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.result);
    }
}

TEST(FontSize, PointSizeTextIsTwoPlacesWide)
{
    // 10 * 72 / 96 is 7.5, which rounds to 8 and is padded with a space; 200 gives 150, so a third
    // digit is not cut off.
    EXPECT_EQ(point_size_text(10, 96), " 8");
    EXPECT_EQ(point_size_text(16, 96), "12");
    EXPECT_EQ(point_size_text(96, 96), "72");
    EXPECT_EQ(point_size_text(200, 96), "150");
}

}  // namespace
