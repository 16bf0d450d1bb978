// The linker page's text forms: the lists written as the user edits them and read back.
#include "linker_texts.h"

#include <gtest/gtest.h>

// Parses list texts, formats them and parses the result again, so the entries must survive even
// where the wording changes; address texts are first checked and then turned into numbers.
TEST(LinkerListTexts, SegmentLocationsAreWrittenAsTheyAreRead)
{
    // Empty brackets vanish and a range's end comes out in lower case, but the empty item between
    // two commas is kept.
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"?CODE(100h),X", "?CODE(100h),X"},
        {"MYSEG(2000h.2FFFh)", "MYSEG(2000h.2fffh)"},
        {"?CODE(1000h)", "?CODE(1000h)"},
        {"A(),B", "A,B"},
        {"CODE1(100h),,CODE2", "CODE1(100h),,CODE2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CSegAddrList list(c.text);
        const std::string written = FormatSegAddrList(list);
        EXPECT_EQ(written, c.written);
        EXPECT_EQ(CSegAddrList(written).GetEntries(), list.GetEntries());
    }
}

TEST(LinkerListTexts, AttributesAreWrittenOneStatementPerLine)
{
    // A semicolon ends a statement as a line break does, and the words come out in a fixed order:
    // PAGEZERO LAST PARA becomes PARA LAST PAGEZERO.
    const CAttrList list("?STACK WORD STACK\nMYDATA INPAGE SEGZERO AT 100h;X PAGEZERO LAST PARA");
    const std::string written = FormatAttrList(list);
    EXPECT_EQ(written, "?STACK WORD STACK\nMYDATA INPAGE SEGZERO AT 100h\nX PARA LAST PAGEZERO");
    const CAttrList read_back(written);
    EXPECT_EQ(read_back.GetEntries(), list.GetEntries());
    EXPECT_EQ(FormatAttrList(CAttrList("")), "");
}

TEST(LinkerAddressTexts, AreUpperCasedAndReadUpToTheirH)
{
    const struct {
        std::string text;
        bool valid;
        std::uint32_t value;
    } kCases[] = {
        {"ffffh", true, 0xFFFF}, {"H", true, 0},     {"0003FFh", true, 0x3FF},
        {"FFFF", false, 0},      {"1000000H", false, 0}, {"FFGH", false, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        // The check gets a copy it may rewrite, and the value is read from that same string, so
        // the check goes first.
        std::string text = c.text;
        ASSERT_EQ(IsValidHexAddress(text), c.valid);
        if (c.valid) {
            EXPECT_EQ(hex_address_value(text), c.value);
        }
    }
}
