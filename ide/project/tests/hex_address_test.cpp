/*
 * Checks that addresses given as text and as numbers are shown alike.
 */
#include "hex_address.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// Short addresses are padded with zeros to six digits and longer ones are kept whole: 1fff becomes
// 001FFFh, 1000000 keeps all seven.
const struct {
    std::string_view hex_text;
    std::string_view shown;
} kAddressCases[] = {
    {"1fff", "001FFFh"},
    {"ffffff", "FFFFFFh"},
    {"1000000", "1000000h"},
    {"0", "000000h"},
    {"abcdef01", "ABCDEF01h"},
};

TEST(HexAddress, ShowsSixUpperCaseDigitsAtLeastAndAnH)
{
    for (const auto& c : kAddressCases) {
        SCOPED_TRACE(c.hex_text);
        EXPECT_EQ(FormatHexAddress(c.hex_text), c.shown);
    }
}

TEST(HexAddress, FormatsAnAddressLikeItsText)
{
    EXPECT_EQ(FormatHexAddress(0x1FFFu), "001FFFh");
    EXPECT_EQ(FormatHexAddress(0u), "000000h");
    EXPECT_EQ(FormatHexAddress(0xFFFFFFFFu), "FFFFFFFFh");
}

}  // namespace
