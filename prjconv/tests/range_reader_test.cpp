/*
 * Checks how range text, such as a list of address ranges, is parsed, both as a whole map and
 * range by range. The table cases go through map_from_range_text, where a text with a bad
 * statement gives an empty map. The other cases drive a CRangeReader, whose order of calls
 * matters: SetText, then GetFirstRange, then GetNextRange until it returns false.
 */
#include "range_reader.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using Ranges = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

// Turns the map into plain pairs, so that gtest can compare it with a table row in one step.
Ranges ranges_of(const std::string& text)
{
    Ranges ranges;
    // The map needs a name: before C++23 a range-for over a call on a temporary would not keep
    // that temporary alive.
    const CCodeMap map = map_from_range_text(text);
    for (const CNote& note : map.GetRanges())
        ranges.push_back({note.GetStart(), note.GetEnd()});
    return ranges;
}

// An empty list stands for both empty and refused text, which the map cannot tell apart.
const struct {
    const char* text;
    Ranges ranges;
} kMapCases[] = {
    {"000000h - 00FFFFh\n010000h - 01FFFFh", {{0, 0xFFFF}, {0x10000, 0x1FFFF}}},
    // One statement that is not a range spoils the whole text.
    {"000000h - 00FFFFh\n010000h - 01FFFFh\n2000h", {}},
    {"0x100-0x1FF", {{0x100, 0x1FF}}},
    {"100h-1FFh\r\n\r\n  300h - 3FFh ; ", {{0x100, 0x1FF}, {0x300, 0x3FF}}},
    // Taken as written: the order of start and end is not checked.
    {"2000h-1000h", {{0x2000, 0x1000}}},
    {"", {}},
    {"100h 200h", {}},
    {"100h-", {}},
};

TEST(RangeText, GivesTheMapOfItsRanges)
{
    for (const auto& c : kMapCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ranges_of(c.text), c.ranges);
    }
}

// A refused text leaves nothing to walk through, so GetFirstRange fails after it.
TEST(RangeReader, KeepsOnlyTextsOfTheRangeSyntax)
{
    CRangeReader reader;
    std::uint32_t start = 0, end = 0;
    EXPECT_FALSE(reader.SetText(""));
    EXPECT_FALSE(reader.SetText("100h 200h"));
    EXPECT_FALSE(reader.GetFirstRange(start, end));
    EXPECT_TRUE(reader.SetText("100h-1FFh"));
    EXPECT_TRUE(reader.GetFirstRange(start, end));
    EXPECT_EQ(start, 0x100u);
    EXPECT_EQ(end, 0x1FFu);
}

// GetFirstRange starts the walk and can restart it at any point, even after the end.
TEST(RangeReader, StaysDoneAfterTheLastRangeUntilStartedAgain)
{
    CRangeReader reader;
    std::uint32_t start = 0, end = 0;
    ASSERT_TRUE(reader.SetText("1-2\n\n3-4"));
    EXPECT_FALSE(reader.GetNextRange(start, end));   // not started
    EXPECT_TRUE(reader.GetFirstRange(start, end));
    EXPECT_TRUE(reader.GetNextRange(start, end));
    EXPECT_EQ(start, 3u);
    EXPECT_FALSE(reader.GetNextRange(start, end));
    EXPECT_FALSE(reader.GetNextRange(start, end));
    EXPECT_TRUE(reader.GetFirstRange(start, end));
    EXPECT_EQ(start, 1u);
}

}  // namespace
