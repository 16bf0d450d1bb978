/*
 * Checks which segment names are accepted and what happens to a full set of typed names when some
 * are bad. The first test feeds single names to the validity check. The second passes a whole set
 * through the storing step, which returns the names to keep and reports each rejected one through
 * the recording prompt.
 */
#include "segment_name.h"

#include <gtest/gtest.h>

#include "recording_prompt.h"

TEST(SegmentName, AcceptsLettersDigitsUnderscoreAndQuestionMarkAfterLeadingBlanks)
{
    const struct {
        const char* text;
        bool valid;
    } kCases[] = {
        {"?CODE_1", true},   {"_x9", true},      {"  ?X", true},  {"\t\tSEG", true},
        {"1CODE", false},    {"", false},        {"   ", false}, {"CODE SEG", false},
        {"CODE ", false},    {"SEG-1", false},   {"9", false},    {"?", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidSegmentName(c.text), c.valid);
    }
}

TEST(SegmentName, ValidNamesAreKeptAsTypedAndBadOnesGetTheirDefaultWithOneMessageEach)
{
    SegmentNames typed = default_segment_names();
    // Leading blanks are valid and are not trimmed, so this name must come back unchanged.
    typed[kCodeSeg] = "  ?X";
    typed[kBitSeg] = "1BIT";      // stored after Data: the messages follow the storing order
    typed[kDataSeg] = "DATA SEG";
    typed[kTextSeg] = "";
    RecordingPrompt prompt;
    const SegmentNames stored = checked_segment_names(typed, prompt);

    // The three rejected names fall back to their defaults, so only the code segment differs from
    // the default set.
    SegmentNames expected = default_segment_names();
    expected[kCodeSeg] = "  ?X";
    EXPECT_EQ(stored, expected);
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid segment name: DATA SEG");
    EXPECT_EQ(prompt.shown[1].text, "Invalid segment name: 1BIT");
    // An empty name is rejected too, so nothing follows the colon.
    EXPECT_EQ(prompt.shown[2].text, "Invalid segment name: ");
    for (const auto& shown : prompt.shown) {
        EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
        EXPECT_EQ(shown.buttons, PromptButtons::Ok);
    }
}
