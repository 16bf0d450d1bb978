// The mapping dialogs' rows and checks, without a window.
#include "mapping_ranges.h"

#include <gtest/gtest.h>

#include "recording_prompt.h"

namespace {

// The largest address that six hex digits can express, so a well-formed row cannot exceed it;
// tests that want the maximum check to fire pass a smaller limit.
constexpr std::uint32_t kMax = 0xFFFFFF;

TEST(MappingRanges, RowFormCheck)
{
    const struct {
        std::string text;
        bool valid;
    } cases[] = {
        {"000100H-0001FFH", true},
        {"000100h-0001ffh", true},          // lower case is accepted
        {"00100H-0001FFH", false},          // 14 characters
        {"0000100H-0001FFH", false},        // 16 characters
        {"000100X-0001FFH", false},         // the 7th character is not H
        {"000100H+0001FFH", false},
        {"000100H-0001FFX", false},
        {"00010GH-0001FFH", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // The check rewrites its argument, so it needs a modifiable copy; the table entry is
        // const.
        std::string text = c.text;
        EXPECT_EQ(IsValidRangeText(text), c.valid);
    }
    // Besides judging the text, the check turns it to upper case in place, the closing h of each
    // address included, and the caller sees the change.
    std::string lower = "00abcdh-00ffffh";
    IsValidRangeText(lower);
    EXPECT_EQ(lower, "00ABCDH-00FFFFH");
}

TEST(MappingRanges, RangeChecksGiveTheirMessages)
{
    EXPECT_EQ(CheckCodeRange(0x1000, 0x1000, kMax), "Start address equals to Stop address!");
    EXPECT_EQ(CheckCodeRange(0x2000, 0x1000, kMax), "Start address greater than Stop address!");
    // The stop address is one past the limit: 0x10000 against 0xFFFF.
    EXPECT_EQ(CheckCodeRange(0, 0x10000, 0xFFFF), "Stop address greater than Max CODE address!");
    EXPECT_EQ(CheckDataRange(0, 0x10000, 0xFFFF), "Stop address greater than Max DATA address!");
    // An empty message means the range is accepted. A stop address equal to the maximum still
    // passes, as the limit is inclusive.
    EXPECT_EQ(CheckDataRange(0, 0xFFFF, 0xFFFF), "");
}

TEST(MappingRanges, AnEmptyMapShowsTheWholeSpace)
{
    CCodeMap map;
    EXPECT_EQ(mapping_rows(map, kMax), std::vector<std::string>{"000000h-FFFFFFh"});
    // The higher range is added first, so sorting by address would make the expectation below
    // fail.
    map.Add(CNote(0x2000, 0x2FFF));
    map.Add(CNote(0x100, 0x1FF));   // rows keep the map's order
    EXPECT_EQ(mapping_rows(map, kMax),
              (std::vector<std::string>{"002000h-002FFFh", "000100h-0001FFh"}));
}

// Bad rows are reported in row order and left out; the good ones keep their order.
TEST(MappingRanges, StoringKeepsTheGoodRowsAndReportsTheOthers)
{
    RecordingPrompt prompt;
    CDataMap map;
    // This earlier range must be gone after storing: the rows replace the map's content and are
    // not added to it.
    map.Add(CNote(1, 2));
    // Only the first and last rows are good. The second has equal addresses, the third is
    // reversed, the fourth has 14 characters because its start has five digits, and the fifth
    // stops at 1FFFFF, above the 0xFFFFF limit.
    store_mapping_rows({"002000h-002fffh", "001000h-001000h", "002000h-001000h",
                        "00100h-001FFFh", "000000h-1FFFFFh", "000100H-0001FFH"},
                       MapSpace::Data, 0xFFFFF, prompt, map);
    EXPECT_EQ(map.GetRanges(), (std::vector<CNote>{CNote(0x2000, 0x2FFF), CNote(0x100, 0x1FF)}));
    ASSERT_EQ(prompt.shown.size(), 4u);
    EXPECT_EQ(prompt.shown[0].text, "Start address equals to Stop address!");
    EXPECT_EQ(prompt.shown[1].text, "Start address greater than Stop address!");
    // The row was given in lower case but is quoted in upper case, because the form check converts
    // the text even when it rejects it.
    EXPECT_EQ(prompt.shown[2].text, "Invalid range: 00100H-001FFFH!Ignored!");
    EXPECT_EQ(prompt.shown[3].text, "Stop address greater than Max DATA address!");
    for (const auto& shown : prompt.shown) {
        EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
        EXPECT_EQ(shown.buttons, PromptButtons::Ok);
    }

    // Storing no rows empties the map without a default range; the whole-space row appears only
    // when an empty map is listed.
    store_mapping_rows({}, MapSpace::Data, kMax, prompt, map);
    EXPECT_EQ(map.GetCount(), 0u);
}

TEST(MappingRanges, ThePickerOffersEvery4KBlock)
{
    const std::vector<std::string> starts = picker_starts(kMax);
    const std::vector<std::string> stops = picker_stops(kMax);
    // The space holds 0x1000000 addresses, and 0x1000000 / 0x1000 = 4096 blocks.
    ASSERT_EQ(starts.size(), 4096u);
    ASSERT_EQ(stops.size(), 4096u);
    EXPECT_EQ(starts.front(), "000000h");
    EXPECT_EQ(starts.back(), "FFF000h");
    EXPECT_EQ(stops.front(), "000FFFh");
    EXPECT_EQ(stops.back(), "FFFFFFh");
    // With 0x1000 only k = 0 qualifies, as 1 × 4096 equals the maximum; with 0x1001 the start
    // 0x1000 falls below it and becomes the second entry.
    EXPECT_EQ(picker_starts(0x1000).size(), 1u);   // k × 4096 stays below the maximum
    EXPECT_EQ(picker_starts(0x1001).size(), 2u);
}

}  // namespace
