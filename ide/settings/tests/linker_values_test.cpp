// The linker page's values, address checks and list texts, without a window.
#include "linker_values.h"

#include <gtest/gtest.h>

#include "recording_prompt.h"

namespace {

// Each test gets a new set of linker options and a prompt that records messages, so it can check
// what a store wrote and what it reported. The page's values travel as plain structs: load fills
// them from the set, the test changes them, and store checks them and writes them back.
class LinkerValues : public ::testing::Test {
protected:
    AddressMaxima maxima;
    // Members are initialised in declaration order, so maxima has to stand above the set that is
    // built from it.
    CLinkerSettings set{maxima};
    RecordingPrompt prompt;
};

// A valid maximum is stored as typed; an invalid one is reported and the start-up maximum of its
// space is stored instead.
TEST_F(LinkerValues, MaximumAddressTextsAreCheckedWhenStored)
{
    // A valid text is hex digits followed by h or H, with a value up to FFFFFF; leading zeros are
    // accepted and a lone H reads as 0. "ffffh" and "FFFF" both end as 0xFFFF, so only the
    // reported flag tells a stored text from a fallback.
    const struct {
        std::string text;
        std::uint32_t stored;   // into XDATA, whose start-up maximum is 0xFFFF
        bool reported;
    } cases[] = {
        {"ffffh", 0xFFFF, false},   {"FFFFH", 0xFFFF, false}, {"0003FFh", 0x3FF, false},
        {"H", 0, false},            {"FFFFFFh", 0xFFFFFF, false},
        {"FFFF", 0xFFFF, true},     {"1000000H", 0xFFFF, true}, {"FFGH", 0xFFFF, true},
        {"", 0xFFFF, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        prompt.shown.clear();
        // No case expects 1, so a store that wrote nothing would show up even where the expected
        // value is the start-up maximum.
        set.SetMaxXData(1);
        LinkerGeneralValues values = load_linker_general(set);
        values.max_xdata = c.text;
        store_linker_general(values, set, maxima, prompt);
        EXPECT_EQ(set.GetMaxXData(), c.stored);
        // This must be an ASSERT, since the checks below index the first message.
        ASSERT_EQ(prompt.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(prompt.shown[0].text, "Invalid address: " + c.text);
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        }
    }
}

TEST_F(LinkerValues, EachBadMaximumGivesItsOwnMessageInStoringOrder)
{
    LinkerGeneralValues values = load_linker_general(set);
    EXPECT_EQ(values.max_xdata, "00FFFFh");
    EXPECT_EQ(values.max_on_chip_data, "0003FFh");
    // The on-chip text is spoiled before the code text, yet the code message comes first: the
    // order is that of the storing, not of the assignments.
    values.max_on_chip_data = "x";
    values.max_code = "y";
    store_linker_general(values, set, maxima, prompt);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid address: y");
    EXPECT_EQ(prompt.shown[1].text, "Invalid address: x");
    EXPECT_EQ(set.GetMaxCode(), 0xFFFFFFu);
    EXPECT_EQ(set.GetMaxDataOnChip(), 0x3FFu);
}

TEST_F(LinkerValues, GeneralDefaultShowsTheStartUpMaxima)
{
    set.SetBestFit(1);
    set.SetCaseSensitive(0);
    // 0x1234 differs from both the start-up value passed below and the built-in one, so the text
    // checked at the end can only come from start_up.
    set.SetMaxCode(0x1234);
    LinkerGeneralValues values = load_linker_general(set);
    AddressMaxima start_up;
    start_up.code = 0xFFFF;
    default_linker_general(values, start_up);
    EXPECT_EQ(values.best_fit, 0);
    EXPECT_EQ(values.case_sensitive, 1);
    EXPECT_EQ(values.max_code, "00FFFFh");
    EXPECT_EQ(values.max_data, "FFFFFFh");
}

TEST(LinkerListTexts, SegmentLocationsAreWrittenAsTheyAreRead)
{
    // Hex digits are written in lower case, so 2FFFh becomes 2fffh. Empty parentheses are dropped,
    // but an empty entry between two commas is kept.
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
        // The text may change, as "A(),B" becomes "A,B", but reading it again must give equal
        // entries.
        EXPECT_EQ(CSegAddrList(written).GetEntries(), list.GetEntries());
    }
}

TEST(LinkerListTexts, AttributesAreWrittenOneStatementPerLine)
{
    // A line break and a semicolon both end a statement. The attributes of X are typed in another
    // order than they are written, which shows that the writer uses its own fixed order.
    const CAttrList list("?STACK WORD STACK\nMYDATA INPAGE SEGZERO AT 100h;X PAGEZERO LAST PARA");
    const std::string written = FormatAttrList(list);
    EXPECT_EQ(written, "?STACK WORD STACK\nMYDATA INPAGE SEGZERO AT 100h\nX PARA LAST PAGEZERO");
    const CAttrList read_back(written);
    EXPECT_EQ(read_back.GetEntries(), list.GetEntries());
    EXPECT_EQ(FormatAttrList(CAttrList("")), "");
}

TEST_F(LinkerValues, LocationTextsReplaceTheirListOnlyWhenValid)
{
    set.SetCodeSegs(CSegAddrList("OLD(10h)"));
    set.SetDataSegs(CSegAddrList("D1"));
    set.SetAttrList(CAttrList("A BYTE"));
    LinkerLocationTexts texts = load_linker_locations(set);
    EXPECT_EQ(texts.code, "OLD(10h)");
    EXPECT_EQ(texts.attributes, "A BYTE");
    texts.code = "NEW(20h.2fh),N2";
    // An empty text is valid and empties the list, so D1 disappears without a message.
    texts.data = "";
    texts.attributes = "X AT";   // AT without its number
    texts.xdata = "A B";         // no separator between two names
    store_linker_locations(texts, set, prompt);

    EXPECT_EQ(FormatSegAddrList(*set.GetCodeSegs()), "NEW(20h.2fh),N2");
    EXPECT_EQ(set.GetDataSegs()->GetCount(), 0u);
    EXPECT_EQ(FormatAttrList(*set.GetAttrList()), "A BYTE");
    // This list was empty before the store, so a count of 0 shows that nothing of the rejected "A
    // B" was taken, not even its first name.
    EXPECT_EQ(set.GetXDataSegs()->GetCount(), 0u);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid input data!Please, try again.");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::None);          // the attributes come first
    EXPECT_EQ(prompt.shown[1].icon, PromptIcon::Exclamation);   // then the XDATA locations
}

TEST_F(LinkerValues, AbsoluteAndListingDefaultsAndStores)
{
    LinkerAbsoluteValues absolute{1, 0, 0, 0, 0, 0};
    default_linker_absolute(absolute);
    set.SetAbsFileName("kept.abs");
    // The set holds 1 here, so reading 0 below proves that the default was stored, while the file
    // name has to survive the same store.
    set.SetAbsFormat(1);
    store_linker_absolute(absolute, set);
    EXPECT_EQ(set.GetAbsFormat(), 0);
    EXPECT_EQ(set.GetAbsLineNumbers(), 1);
    EXPECT_EQ(set.GetAbsFileName(), "kept.abs");

    LinkerListingValues listing{0, 0, 1, 0, 0, 0, 10, 60};
    default_linker_listing(listing);
    store_linker_listing(listing, set);
    EXPECT_EQ(set.GetGenerateListing(), 1);
    EXPECT_EQ(set.GetListPublicSymbols(), 0);
    EXPECT_EQ(set.GetListXref(), 1);
    EXPECT_EQ(set.GetPageLength(), 60u);
    EXPECT_EQ(set.GetPageWidth(), 80u);
}

}  // namespace
