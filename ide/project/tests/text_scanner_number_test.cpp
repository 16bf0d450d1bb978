#include "text_scanner.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

struct NumberCase {
    std::string_view text;
    bool accepted;
    std::uint32_t value;        // looked at only when accepted
    std::size_t cursor_after;   // characters from the start of the text
};

const NumberCase kNumberCases[] = {
    // "0x" prefix: nothing else is tried, and the prefix is passed over even when it fails.
    {"0x1F", true, 31, 4},
    {"0X1f,", true, 31, 4},
    {"0x", false, 0, 2},
    {"0xG", false, 0, 2},
    {" 0x10", true, 16, 5},
    // The longest form wins; a tie goes to the earlier form.
    {"019", true, 19, 3},
    {"017", true, 15, 3},
    {"017h", true, 0x17, 4},
    {"10b", true, 2, 3},
    {"12d", true, 12, 3},
    {"1Bh", true, 27, 3},
    {"0FFh", true, 255, 4},
    {"FFh", true, 255, 3},
    {"17o", true, 15, 3},
    {"17O)", true, 15, 3},
    {"0", true, 0, 1},
    {"0b", true, 0, 2},
    {"101B", true, 5, 4},
    {"12 34", true, 12, 2},
    {"\t 7", true, 7, 3},
    // A suffix letter alone is a number with no digits: 0.
    {"h", true, 0, 1},
    {"H", true, 0, 1},
    {"d", true, 0, 1},
    {"D", true, 0, 1},
    {"o", true, 0, 1},
    {"O", true, 0, 1},
    {"b", true, 0, 1},
    {"B", true, 0, 1},
    // No form at all.
    {"FF", false, 0, 0},
    {"", false, 0, 0},
    {"  ", false, 0, 0},
    {"  x", false, 0, 0},
    {"-1", false, 0, 0},
    // Too large for 32 bits: the largest 32-bit value.
    {"4294967295", true, 0xFFFFFFFF, 10},
    {"4294967296", true, 0xFFFFFFFF, 10},
    {"0x123456789", true, 0xFFFFFFFF, 11},
    {"99999999999999999999999h", true, 0xFFFFFFFF, 24},
};

TEST(TextScannerNumber, ReadsEachFormWithItsValueAndEnd)
{
    for (const auto& c : kNumberCases) {
        std::string text(c.text);
        SCOPED_TRACE(text);
        const char* cursor = text.c_str();
        std::uint32_t value = 0xDEAD;
        EXPECT_EQ(CTextScanner::ReadNumber(&cursor, &value), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(value, c.value);
        }
        EXPECT_EQ(std::size_t(cursor - text.c_str()), c.cursor_after);
    }
}

TEST(TextScannerNumber, ValueIsOptional)
{
    const char* text = "1000h";
    const char* cursor = text;
    EXPECT_TRUE(CTextScanner::ReadNumber(&cursor, nullptr));
    EXPECT_EQ(cursor, text + 5);
}

}  // namespace
