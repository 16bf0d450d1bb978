/*
 * Checks IsValidSegmentName against a table: blanks may lead a name but not split or follow it, a
 * digit may not start it, and a lone "?" is enough.
 */
#include "segment_name.h"

#include <gtest/gtest.h>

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
