// The fields of the settings pages without a window: what each kind of control shows of its
// field, what storing it back checks, and what the Default buttons give.
#include "field_binding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "assembler_settings.h"
#include "changed_fields.h"
#include "compiler_settings.h"
#include "linker_settings.h"
#include "linker_texts.h"
#include "recording_prompt.h"

namespace {

// A page as a window would hold it: the value each field's control shows.
class HeadlessPage {
public:
    // Binds the fields of one page to `set`. The binding keeps the reference, as Store later
    // writes to the set without being given it, so the set must outlive the page. `defaults` is
    // where PressDefault gets a new set's values; a plain new set serves unless a test passes its
    // own.
    template <class Set>
    HeadlessPage(Set& set, std::uint16_t page, Set defaults = Set{})
        : fields_(bind_page(set, page, std::move(defaults)))
    {
        for (const BoundField& field : fields_.fields)
            shown[field.name] = stored_shown_value(field);
    }

    // at() throws for a name that the page does not have, so a misspelt or misplaced field fails
    // the test instead of adding an entry that Store would ignore.
    ShownValue& operator[](std::string_view name) { return shown.at(name); }

    void PressDefault()
    {
        // An empty optional means that the field has no default to show and keeps what was typed,
        // as Defines does on the General page.
        for (const BoundField& field : fields_.fields)
            if (std::optional<ShownValue> value = default_shown_value(field))
                shown[field.name] = *value;
    }

    void Store(UserPrompt& prompt) const
    {
        // Goes through the bound fields rather than the map, whose order is alphabetical. The
        // tests on message order rely on this, since bind_page gives the fields in their storing
        // order.
        for (const BoundField& field : fields_.fields)
            store_shown_value(field, shown.at(field.name), prompt);
    }

    std::map<std::string_view, ShownValue> shown;

private:
    PageFields fields_;
};

// Every page of a set's table, once each.
template <class Set>
std::vector<std::uint16_t> pages_of()
{
    // Fields with page 0 are skipped. The other pages are kept once, in order of first appearance,
    // so fields on pages 5, 5, 0 and 7 give {5, 7}.
    std::vector<std::uint16_t> pages;
    for (const OptionField<Set>& field : Set::FieldsInFileOrder())
        if (field.place.page != 0 &&
            std::find(pages.begin(), pages.end(), field.place.page) == pages.end())
            pages.push_back(field.place.page);
    return pages;
}

// An assembler set whose every field shown on a page differs from its default.
CAssemblerSettings unusual_assembler_set()
{
    CAssemblerSettings set;
    set.SetCaseSensitive(0);
    set.SetNopElimination(1);
    set.SetCodeModel(2);
    set.SetDataModel(4);
    set.SetChip(2);
    set.SetGeneralOverride(1);
    set.SetDefines("A=1\r\nB\r\n");
    set.SetMacroPreprocessor(0);
    set.SetRegisters(1);
    set.SetAdvancedOverride(1);
    set.SetObjectFile("out");
    set.SetDebugInfo(0);
    set.SetObjectOverride(1);
    set.SetGenerateListing(1);
    set.SetListTitle("My title");
    set.SetPageLength(44);
    set.SetPageWidth(99);
    set.SetListXref(1);
    set.SetListingOverride(1);
    set.SetModuleName("MOD");
    set.SetBitSeg("?B2");
    set.SetNamesOverride(1);
    return set;
}

CCompilerSettings unusual_compiler_set()
{
    // Some values sit at an end of their range, such as 250 warnings and the heap length 0xFFFFFF,
    // which is 16777215, so the round trip also shows that the limits themselves are accepted.
    CCompilerSettings set;
    set.SetStrictAnsi(1);
    set.SetMaxErrors(7);
    set.SetMaxWarnings(250);
    set.SetDefines("K=1\r\n");
    set.SetCodeModel(0);
    set.SetDataModel(4);
    set.SetRegisters(1);
    set.SetHeapLength(0xFFFFFF);
    set.SetStackLength(1);
    set.SetBasicOpt(0);
    set.SetPeephole(1);
    set.SetObjectFile("main");
    set.SetTextSeg("?T2");
    set.SetOptOverride(1);
    return set;
}

CLinkerSettings unusual_linker_set()
{
    CLinkerSettings set;
    set.SetBestFit(1);
    set.SetMaxXData(0x1FFF);
    // Location and attribute lists are shown as text and parsed again on storing, so loading and
    // storing this set also checks that the written form is one the parser takes.
    set.SetCodeSegs(CSegAddrList("?CODE(100h),X"));
    set.SetAttrList(CAttrList("?STACK WORD STACK\nZ SEGZERO AT 10h"));
    set.SetAbsFormat(1);
    set.SetListPublicSymbols(1);
    set.SetPageWidth(100);
    return set;
}

// Loading every page and storing it again changes nothing and reports nothing.
template <class Set>
void expect_pages_store_what_they_load(const Set& before)
{
    Set set = before;
    RecordingPrompt prompt;
    for (std::uint16_t page : pages_of<Set>()) {
        SCOPED_TRACE(page);
        // Every page writes to the same set, so a page that disturbs another page's field is
        // caught too, whichever comes first.
        HeadlessPage(set, page).Store(prompt);
    }
    EXPECT_EQ(changed_fields(before, set), Names{});
    EXPECT_TRUE(prompt.shown.empty());
}

using A = CAssemblerSettings;
using C = CCompilerSettings;
using L = CLinkerSettings;

}  // namespace

TEST(FieldBinding, EveryPageStoresWhatItLoaded)
{
    expect_pages_store_what_they_load(unusual_assembler_set());
    expect_pages_store_what_they_load(unusual_compiler_set());
    expect_pages_store_what_they_load(unusual_linker_set());
}

TEST(FieldBinding, APageStoresItsOwnFieldsOnly)
{
    // The names stand in table order, not in storing order, because changed_fields walks the
    // table. They are the page's fields in which the unusual set differs from a new one.
    const struct {
        std::uint16_t page;
        Names changed;
    } kCases[] = {
        {A::kListingPage,
         {"ListXref", "GenerateListing", "PageLength", "PageWidth", "ListTitle",
          "ListingOverride"}},
        {A::kAdvancedPage, {"MacroPreprocessor", "Registers", "AdvancedOverride"}},
    };
    CAssemblerSettings unusual = unusual_assembler_set();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.page);
        const CAssemblerSettings before;
        CAssemblerSettings set = before;
        HeadlessPage page(set, c.page);
        // Takes over the values only: `page` stays bound to `set`, and the unusual set is read but
        // not written. Both sides bind the same page number, so the names match.
        page.shown = HeadlessPage(unusual, c.page).shown;
        RecordingPrompt prompt;
        page.Store(prompt);
        EXPECT_EQ(changed_fields(before, set), c.changed);
    }
}

// The General Default leaves the macro definitions as typed; Object, Listing and Names bring
// back the stored file's names; everything else, override flags included, is a new set's.
TEST(FieldBinding, DefaultsAreANewSetsButTheTypedMacrosAndTheStoredNames)
{
    CAssemblerSettings set = unusual_assembler_set();
    HeadlessPage general(set, A::kGeneralPage);
    // Typed over the stored A=1 and B, so keeping the typed text can be told from reloading the
    // stored one.
    general["Defines"] = std::string("typed\n");
    general.PressDefault();
    EXPECT_EQ(std::get<std::string>(general["Defines"]), "typed\n");
    for (const char* name : {"GeneralOverride", "Chip", "NopElimination"})
        EXPECT_EQ(std::get<int>(general[name]), 0) << name;
    for (const char* name : {"CodeModel", "CaseSensitive", "BranchExpand"})
        EXPECT_EQ(std::get<int>(general[name]), 1) << name;
    EXPECT_EQ(std::get<int>(general["DataModel"]), 2);

    HeadlessPage listing(set, A::kListingPage);
    listing["ListTitle"] = std::string("typed over");
    listing.PressDefault();
    EXPECT_EQ(std::get<std::string>(listing["ListTitle"]), "My title");
    EXPECT_EQ(std::get<int>(listing["PageLength"]), 60);
    EXPECT_EQ(std::get<int>(listing["PageWidth"]), 80);
    EXPECT_EQ(std::get<int>(listing["ListingOverride"]), 0);

    HeadlessPage object(set, A::kObjectPage);
    object["ObjectFile"] = std::string("typed over");
    object.PressDefault();
    EXPECT_EQ(std::get<std::string>(object["ObjectFile"]), "out");
    EXPECT_EQ(std::get<int>(object["DebugInfo"]), 1);

    HeadlessPage names(set, A::kNamesPage);
    // No name is typed first: BitSeg goes from the stored ?B2 to a new set's ?BIT, while
    // ModuleName stays MOD, so only the module name is taken from the set.
    names.PressDefault();
    EXPECT_EQ(std::get<std::string>(names["ModuleName"]), "MOD");
    EXPECT_EQ(std::get<std::string>(names["BitSeg"]), "?BIT");
    EXPECT_EQ(std::get<int>(names["NamesOverride"]), 0);

    CCompilerSettings compiler = unusual_compiler_set();
    HeadlessPage advanced(compiler, C::kAdvCodeGenPage);
    advanced.PressDefault();
    EXPECT_EQ(std::get<std::string>(advanced["HeapLength"]), "0");
    EXPECT_EQ(std::get<std::string>(advanced["StackLength"]), "256");
    EXPECT_EQ(std::get<int>(advanced["Registers"]), 0);
}

// The General Default of the linker shows the maxima the application settled at start-up,
// which the page's new set was made with.
TEST(FieldBinding, LinkerDefaultShowsTheStartUpMaxima)
{
    CLinkerSettings set = unusual_linker_set();
    // Apart from the start-up value 0xFFFF, and shown as six hexadecimal digits with h: 0x1234
    // becomes 001234h.
    set.SetMaxCode(0x1234);
    AddressMaxima start_up;
    start_up.code = 0xFFFF;
    // The third argument replaces the plain new set, whose code maximum is 0xFFFFFF; without it
    // the Default would show FFFFFFh.
    HeadlessPage general(set, L::kGeneralPage, CLinkerSettings(start_up));
    EXPECT_EQ(std::get<std::string>(general["MaxCode"]), "001234h");
    general.PressDefault();
    EXPECT_EQ(std::get<std::string>(general["MaxCode"]), "00FFFFh");
    EXPECT_EQ(std::get<std::string>(general["MaxData"]), "FFFFFFh");
    EXPECT_EQ(std::get<int>(general["BestFit"]), 0);
    EXPECT_EQ(std::get<int>(general["CaseSensitive"]), 1);
}

TEST(FieldBinding, ARadioGroupOrListWithoutAChoiceLeavesItsField)
{
    CAssemblerSettings set = unusual_assembler_set();
    HeadlessPage general(set, A::kGeneralPage);
    // -1 is what a group or list without a choice shows. Storing it must not turn into a model or
    // chip number, so the 2 from the set stays in both fields.
    general["CodeModel"] = -1;
    general["Chip"] = -1;
    RecordingPrompt prompt;
    general.Store(prompt);
    EXPECT_EQ(set.GetCodeModel(), 2);
    EXPECT_EQ(set.GetChip(), 2);
}

TEST(FieldBinding, SpinsShowTheLow16BitsAndMacrosTheirLfLines)
{
    CCompilerSettings set;
    // This is 65566; its low 16 bits are 65566 - 65536 = 30, which the spin shows.
    set.SetMaxWarnings(0x10000 + 30);
    set.SetDefines("X=1\r\nY\r\n");
    HeadlessPage general(set, C::kGeneralPage);
    EXPECT_EQ(std::get<int>(general["MaxWarnings"]), 30);
    EXPECT_EQ(std::get<std::string>(general["Defines"]), "X=1\nY\n");
    general["MaxErrors"] = 0;
    general["Defines"] = std::string("A\nB");
    RecordingPrompt prompt;
    general.Store(prompt);
    // What is stored is the number shown, so the part above 16 bits is gone even though the spin
    // was not touched.
    EXPECT_EQ(set.GetMaxWarnings(), 30u);
    EXPECT_EQ(set.GetMaxErrors(), 0u);
    EXPECT_EQ(set.GetDefines(), "A\r\nB");
}

// The compiler's table holds the segment names in another order than the page checks them:
// the messages must still come Code, Data, BData, DData, XData, Bit, Bss, Far Code, Far Data,
// Text. A bad name stores its default; the module name is stored as typed.
TEST(FieldBinding, SegmentNamesAreCheckedInStoringOrder)
{
    CCompilerSettings set;
    set.SetModuleName("old");
    HeadlessPage names(set, C::kNamesPage);
    // The names are filled in an order unlike the storing order, so messages that followed the
    // typing would fail the comparison.
    names["TextSeg"] = std::string("");
    names["BitSeg"] = std::string("1BIT");
    names["DataSeg"] = std::string("DATA SEG");
    // Leading blanks are allowed, so this name is stored with them and gives no message, unlike
    // the blank inside DATA SEG.
    names["CodeSeg"] = std::string("  ?X");
    names["BDataSeg"] = std::string("?B-");
    names["ModuleName"] = std::string("");
    names["NamesOverride"] = 1;
    RecordingPrompt prompt;
    names.Store(prompt);
    std::vector<std::string> messages;
    for (const auto& shown : prompt.shown) {
        messages.push_back(shown.text);
        EXPECT_EQ(shown.icon, PromptIcon::Exclamation);
        EXPECT_EQ(shown.buttons, PromptButtons::Ok);
    }
    // Four of the names are bad and the valid ones are silent. The last message ends after its
    // colon and blank, because the Text name typed is empty.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "Invalid segment name: DATA SEG", "Invalid segment name: ?B-",
                            "Invalid segment name: 1BIT", "Invalid segment name: "}));
    EXPECT_EQ(set.GetCodeSeg(), "  ?X");
    EXPECT_EQ(set.GetDataSeg(), "?DATA");
    EXPECT_EQ(set.GetBitSeg(), "?BIT");
    EXPECT_EQ(set.GetTextSeg(), "?TEXT");
    EXPECT_EQ(set.GetModuleName(), "");
    EXPECT_EQ(set.GetNamesOverride(), 1);
}

TEST(FieldBinding, HeapAndStackAreStoredUpToTheirLimitsAndReportedBeyond)
{
    // The same limits as in the values test, here through the bound fields: the texts are checked
    // by store_shown_value, and a refused one leaves 7 or 9 in place.
    const struct {
        const char* heap;
        const char* stack;
        std::uint32_t stored_heap;
        std::uint32_t stored_stack;
        std::vector<std::string> messages;
    } kCases[] = {
        {"16777215", "65535", 16777215, 65535, {}},
        {"16777216", "65535", 7, 65535, {"Please enter an integer between 0 and 16777215."}},
        {"16777215", "65536", 16777215, 9, {"Please enter an integer between 0 and 65535."}},
        {"", "99999999999", 7, 9,
         {"Please enter an integer between 0 and 16777215.",
          "Please enter an integer between 0 and 65535."}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.heap) + " / " + c.stack);
        CCompilerSettings set;
        set.SetHeapLength(7);
        set.SetStackLength(9);
        HeadlessPage advanced(set, C::kAdvCodeGenPage);
        advanced["HeapLength"] = std::string(c.heap);
        advanced["StackLength"] = std::string(c.stack);
        RecordingPrompt prompt;
        advanced.Store(prompt);
        EXPECT_EQ(set.GetHeapLength(), c.stored_heap);
        EXPECT_EQ(set.GetStackLength(), c.stored_stack);
        ASSERT_EQ(prompt.shown.size(), c.messages.size());
        for (std::size_t i = 0; i < c.messages.size(); ++i) {
            EXPECT_EQ(prompt.shown[i].text, c.messages[i]);
            EXPECT_EQ(prompt.shown[i].icon, PromptIcon::Exclamation);
        }
    }
}

// A rejected length used to end the category's storing, so the values stored after it were
// lost; now only that length keeps its old value.
TEST(FieldBinding, ARejectedLengthKeepsEveryOtherValueOfTheCategory)
{
    const CCompilerSettings before;
    CCompilerSettings set = before;
    HeadlessPage advanced(set, C::kAdvCodeGenPage);
    advanced["HeapLength"] = std::string("16777216");
    advanced["StackLength"] = std::string("512");
    advanced["Registers"] = 1;
    advanced["WordAccessSfr"] = 1;
    advanced["Underscores"] = 0;
    advanced["CodeGenOverride"] = 1;
    RecordingPrompt prompt;
    advanced.Store(prompt);
    EXPECT_EQ(changed_fields(before, set),
              (Names{"Registers", "WordAccessSfr", "StackLength", "Underscores",
                     "CodeGenOverride"}));
    EXPECT_EQ(prompt.shown.size(), 1u);
}

// A valid maximum is stored as typed; an invalid one is reported and the start-up maximum of
// its space is stored instead.
TEST(FieldBinding, MaximumAddressTextsAreCheckedWhenStored)
{
    // A text is hexadecimal digits and a closing h in either case. No digits at all count as 0,
    // FFFFFFh is the largest accepted even though it lies above this space's 0xFFFF, and 1000000H
    // is one beyond. FFFF lacks the h, and G is no digit.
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
        CLinkerSettings set;
        // 1 is in no case the expected result, so a field left alone is always noticed.
        set.SetMaxXData(1);
        HeadlessPage general(set, L::kGeneralPage);
        general["MaxXData"] = c.text;
        RecordingPrompt prompt;
        general.Store(prompt);
        EXPECT_EQ(set.GetMaxXData(), c.stored);
        // FFFF gives 0xFFFF whether read or replaced, so only the message tells the two apart.
        ASSERT_EQ(prompt.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(prompt.shown[0].text, "Invalid address: " + c.text);
            EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
        }
    }
}

// The table holds DATA on-chip before XDATA; the page checks CODE, DATA, XDATA, DATA on-chip.
TEST(FieldBinding, EachBadMaximumGivesItsOwnMessageInStoringOrder)
{
    CLinkerSettings set;
    HeadlessPage general(set, L::kGeneralPage);
    EXPECT_EQ(std::get<std::string>(general["MaxXData"]), "00FFFFh");
    EXPECT_EQ(std::get<std::string>(general["MaxDataOnChip"]), "0003FFh");
    // A different letter for each field lets the messages name their source: y is CODE, z is XDATA
    // and x is DATA on-chip.
    general["MaxDataOnChip"] = std::string("x");
    general["MaxXData"] = std::string("z");
    general["MaxCode"] = std::string("y");
    RecordingPrompt prompt;
    general.Store(prompt);
    ASSERT_EQ(prompt.shown.size(), 3u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid address: y");
    EXPECT_EQ(prompt.shown[1].text, "Invalid address: z");
    EXPECT_EQ(prompt.shown[2].text, "Invalid address: x");
    EXPECT_EQ(set.GetMaxCode(), 0xFFFFFFu);
    EXPECT_EQ(set.GetMaxDataOnChip(), 0x3FFu);
}

TEST(FieldBinding, LocationTextsReplaceTheirListOnlyWhenValid)
{
    // Three lists start filled, so a replaced, a cleared and a kept one can be told apart.
    CLinkerSettings set;
    set.SetCodeSegs(CSegAddrList("OLD(10h)"));
    set.SetDataSegs(CSegAddrList("D1"));
    set.SetAttrList(CAttrList("A BYTE"));
    HeadlessPage advanced(set, L::kAdvancedPage);
    EXPECT_EQ(std::get<std::string>(advanced["CodeSegs"]), "OLD(10h)");
    EXPECT_EQ(std::get<std::string>(advanced["AttrList"]), "A BYTE");
    advanced["CodeSegs"] = std::string("NEW(20h.2fh),N2");
    // An empty text is valid and empties the list, so it gives no message.
    advanced["DataSegs"] = std::string("");
    advanced["AttrList"] = std::string("X AT");   // AT without its number
    advanced["XDataSegs"] = std::string("A B");   // no separator between two names
    RecordingPrompt prompt;
    advanced.Store(prompt);

    EXPECT_EQ(FormatSegAddrList(*set.GetCodeSegs()), "NEW(20h.2fh),N2");
    EXPECT_EQ(set.GetDataSegs()->GetCount(), 0u);
    EXPECT_EQ(FormatAttrList(*set.GetAttrList()), "A BYTE");
    // The names before the error are not kept either: A alone would make the count 1.
    EXPECT_EQ(set.GetXDataSegs()->GetCount(), 0u);
    ASSERT_EQ(prompt.shown.size(), 2u);
    // Both kinds of list use the same text, so the icon is what shows which one was refused.
    EXPECT_EQ(prompt.shown[0].text, "Invalid input data!Please, try again.");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::None);          // the attributes come first
    EXPECT_EQ(prompt.shown[1].icon, PromptIcon::Exclamation);   // then the XDATA locations
}
