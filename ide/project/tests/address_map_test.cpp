#include "address_map.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

TEST(Note, ReadsBothEndsOfTheRangeText)
{
    EXPECT_EQ(CNote::FromText("000100H-0001FFH"), CNote(0x100, 0x1FF));
    EXPECT_EQ(CNote::FromText("00a000h-00bfffh"), CNote(0xA000, 0xBFFF));
    EXPECT_EQ(CNote::FromText("FFF000H-FFFFFFH"), CNote(0xFFF000, 0xFFFFFF));
}

// Only the 15-character form is a range; every other text gives none, where reading it as a
// range would run past the end of a short text.
TEST(Note, OtherTextsGiveNoRange)
{
    const std::string_view kNotRanges[] = {
        "", "0", "000100H", "000100H-0001FH", "000100H-0001FFFH", "000100X-0001FFH",
        "000100H+0001FFH", "000100H-0001FFX", "00010GH-0001FFH", "000100H-0001F H",
        " 00100H-0001FFH",
    };
    for (std::string_view text : kNotRanges) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(CNote::FromText(text).has_value());
    }
}

CCodeMap map_of(const std::vector<CNote>& ranges)
{
    CCodeMap map;
    for (const CNote& range : ranges)
        map.Add(range);
    return map;
}

TEST(AddressMap, KeepsRangesInTheOrderEnteredWithoutCheckingThem)
{
    // Out of order, overlapping and reversed: the dialogs check ranges, the map does not.
    std::vector<CNote> ranges = {{0x8000, 0xFFFF}, {0x0, 0x9000}, {0x300, 0x100}};
    EXPECT_EQ(map_of(ranges).GetRanges(), ranges);
}

TEST(AddressMap, AssignmentReplacesTheRangesWithCopiesOfEitherKindOfMap)
{
    CCodeMap code = map_of({{0, 0xFFF}, {0x2000, 0x2FFF}, {0x8000, 0xFFFF}});
    CDataMap data;
    data.Add({0x100, 0x1FF});
    data = code;
    EXPECT_EQ(data.GetRanges(), code.GetRanges());

    CCodeMap other = map_of({{1, 2}});
    other = data;
    EXPECT_EQ(other.GetRanges(), code.GetRanges());

    CDataMap copied(code);
    EXPECT_EQ(copied.GetRanges(), code.GetRanges());

    copied.RemoveAll();
    EXPECT_EQ(copied.GetCount(), 0u);
    EXPECT_EQ(code.GetCount(), 3u);
}

}  // namespace
