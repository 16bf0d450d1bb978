// Hex lines: 16-byte lines, split at 64 KB boundaries, extended linear address records only
// when the upper address bits change, upper-case digits, checksums, CR LF.
#include "intel_hex.h"

#include <gtest/gtest.h>

#include <cctype>

#include <numeric>
#include <vector>

namespace {

// The values wrap after 0xFF: 100 bytes from 0xC0 run up to 0xFF and go on from 0x00 to 0x23.
std::vector<uint8_t> counting_bytes(std::size_t count, uint8_t first = 0)
{
    std::vector<uint8_t> bytes(count);
    std::iota(bytes.begin(), bytes.end(), first);
    return bytes;
}

// The state is taken by value, so a call without one starts fresh and announcements don't leak
// from one check into the next.
std::string hex_of(uint32_t address, const std::vector<uint8_t>& data, HexAddressState state = {})
{
    std::string out;
    append_hex_data(state, address, data, out);
    return out;
}

TEST(HexLines, SplitsIntoLinesOfSixteenBytes)
{
    EXPECT_EQ(hex_of(0x0000, counting_bytes(20)),
              ":10000000000102030405060708090A0B0C0D0E0F78\r\n"
              ":0400100010111213A6\r\n");
}

TEST(HexLines, LineCrossingA64KBoundaryIsSplitWithExtendedAddressRecords)
{
    // Both runs start 8 bytes below a boundary, so 16 bytes split into 8 and 8. A fresh state
    // counts as upper bits 0: the first case announces just page 1, the second page 1 before any
    // data and then page 2.
    const struct {
        const char* name;
        uint32_t address;
        const char* expected;
    } cases[] = {
        {"below 0x10000 the first boundary needs one record", 0x00FFF8,
         ":08FFF8000001020304050607E5\r\n"
         ":020000040001F9\r\n"
         ":0800000008090A0B0C0D0E0F9C\r\n"},
        {"above it every page is announced", 0x01FFF8,
         ":020000040001F9\r\n"
         ":08FFF8000001020304050607E5\r\n"
         ":020000040002F8\r\n"
         ":0800000008090A0B0C0D0E0F9C\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex_of(c.address, counting_bytes(16)), c.expected);
    }
}

TEST(HexLines, AnnouncedUpperBitsCarryOverFromRecordToRecord)
{
    HexAddressState state;
    std::string out;
    const std::vector<uint8_t> one = {0x12}, other = {0xAB}, three = {1, 2, 3};
    // 0x123456 is announced as upper bits 0x0012 and written at 3456. The shared state is what
    // saves the second announcement, and also what forces the one for 0, which a fresh state would
    // leave out.
    append_hex_data(state, 0x123456, one, out);
    append_hex_data(state, 0x125678, other, out);  // same upper bits: no second announcement
    append_hex_data(state, 0x000100, three, out);  // back to 0 must be announced
    EXPECT_EQ(out,
              ":020000040012E8\r\n"
              ":013456001263\r\n"
              ":01567800AB86\r\n"
              ":020000040000FA\r\n"
              ":03010000010203F6\r\n");
}

TEST(HexLines, EveryLineSumsToZero)
{
    // The run crosses 0x10000 after 13 bytes, so the sums cover short lines and an extended
    // address record as well as full lines.
    std::string out = hex_of(0xFFF3, counting_bytes(100, 0xC0));
    std::size_t start = 0;
    while (start < out.size()) {
        std::size_t end = out.find("\r\n", start);
        // Has to stop the test: with no line end found, end + 2 would wrap round to 1 and the loop
        // would not finish.
        ASSERT_NE(end, std::string::npos);
        std::string line = out.substr(start + 1, end - start - 1);
        SCOPED_TRACE(line);
        // Adds up the digit pairs after the colon, with the checksum among them.
        unsigned sum = 0;
        for (std::size_t i = 0; i + 1 < line.size(); i += 2)
            sum += static_cast<unsigned>(std::stoul(line.substr(i, 2), nullptr, 16));
        EXPECT_EQ(sum % 256, 0u);
        for (char ch : line)
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(ch)) || (ch >= 'A' && ch <= 'F'));
        start = end + 2;
    }
}

TEST(HexLines, NoDataWritesNothing)
{
    // The upper bits 3 differ from a fresh state's 0, yet without data not even the address record
    // may appear.
    EXPECT_EQ(hex_of(0x30000, {}), "");
}

}  // namespace
