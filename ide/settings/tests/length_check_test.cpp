#include "length_check.h"

#include <gtest/gtest.h>

TEST(LengthCheck, AcceptsNumbersUpToTheMaximumOnly)
{
    EXPECT_EQ(length_in_range("16777215", 0xFFFFFF), 16777215u);
    EXPECT_EQ(length_in_range("0", 65535), 0u);
    EXPECT_EQ(length_in_range("65535", 65535), 65535u);
    EXPECT_EQ(length_in_range("16777216", 0xFFFFFF), std::nullopt);
    EXPECT_EQ(length_in_range("65536", 65535), std::nullopt);
    EXPECT_EQ(length_in_range("", 65535), std::nullopt);
    // Far more digits than any integer holds must not wrap round into range.
    EXPECT_EQ(length_in_range("18446744073709551616000", 65535), std::nullopt);
    EXPECT_EQ(length_range_message(65535), "Please enter an integer between 0 and 65535.");
}
