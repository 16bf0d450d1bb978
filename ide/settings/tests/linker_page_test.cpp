// The linker page and its categories as windows, headless.
#include "linker_property_page.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "linker_locations_page.h"
#include "recording_prompt.h"

namespace {

// Runs the linker page over one settings set: a test alters `set`, opens a category with Show,
// works its controls by number, calls OnOK on the page and reads `set` again. Values put into
// `set` after the page is built still reach the controls, as long as they are there before Show.
// The members are built in the order they are declared, so what `page` is given has to stay above
// it.
class LinkerPage : public ::testing::Test {
protected:
    // This runs after `page` has been built, yet the Absolute category shows "hello": the page has
    // to read the name from the context later, not at construction.
    LinkerPage() { context.project_name = "hello"; }

    // The page, shown, with category `index` shown too.
    template <class Shown>
    Shown* Show(int index)
    {
        // The combo sends no change signal for an index that is already current, so such a
        // category depends on the page itself being shown first. The cast below is unchecked:
        // Shown must be the class of the category at `index`.
        page.show();
        page.CategoryCombo()->setCurrentIndex(index);
        return static_cast<Shown*>(page.Category(index));
    }
    bool Checked(CSettingsPage& category, int id)
    {
        return category.ControlAs<QAbstractButton>(id)->isChecked();
    }
    bool Enabled(CSettingsPage& category, int id) { return category.Control(id)->isEnabled(); }

    AddressMaxima maxima;
    CLinkerSettings set{maxima};
    RecordingPrompt prompt;
    SettingsHost host{prompt, {}};
    LinkerPageContext context;
    CLinkerPropertyPage page{set, context, host};
};

TEST_F(LinkerPage, CategoriesInComboOrder)
{
    // A wrong count stops the test here, before the loop asks for categories that don't exist.
    ASSERT_EQ(page.CategoryCount(), 4);
    const char* labels[] = {"General", "Advanced", "Absolute", "Listing"};
    const std::uint16_t templates[] = {4128, 4129, 4130, 4131};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(page.CategoryCombo()->itemText(i), labels[i]);
        EXPECT_EQ(page.CategoryTemplateId(i), templates[i]);
    }
}

// OK without showing the Advanced category leaves the five lists as they were, even those that
// its texts could not write back exactly.
TEST_F(LinkerPage, OkWithoutAdvancedLeavesTheListsUntouched)
{
    set.SetCodeSegs(CSegAddrList("?CODE(100h),X"));
    set.SetAttrList(CAttrList("A BYTE"));
    const CLinkerSettings before = set;
    Show<CCategoryPage>(CLinkerPropertyPage::kGeneral);
    page.OnOK();
    EXPECT_EQ(set.GetCodeSegs()->GetEntries(), before.GetCodeSegs()->GetEntries());
    EXPECT_EQ(set.GetAttrList()->GetEntries(), before.GetAttrList()->GetEntries());
    EXPECT_TRUE(prompt.shown.empty());
}

// Both texts are filled although one edit is shown at a time, and changing the shown edit through
// radio 2316 leaves them intact. The comparison is made on parsed entries after OK.
TEST_F(LinkerPage, AdvancedShowsTheListsAsTextAndStoresThemBackUnchanged)
{
    set.SetCodeSegs(CSegAddrList("?CODE(100h),X"));
    set.SetAttrList(CAttrList("?STACK WORD STACK\nZ SEGZERO AT 10h"));
    const CLinkerSettings before = set;
    auto* advanced = Show<CLinkerLocationsPage>(CLinkerPropertyPage::kAdvanced);
    EXPECT_EQ(advanced->ShownEdit(), CLinkerLocationsPage::kCode);
    EXPECT_TRUE(Checked(*advanced, 2312));
    EXPECT_EQ(advanced->EditAt(CLinkerLocationsPage::kCode)->toPlainText(), "?CODE(100h),X");
    EXPECT_EQ(advanced->EditAt(CLinkerLocationsPage::kAttributes)->toPlainText(),
              "?STACK WORD STACK\nZ SEGZERO AT 10h");

    advanced->ControlAs<QRadioButton>(2316)->click();
    EXPECT_EQ(advanced->ShownEdit(), CLinkerLocationsPage::kAttributes);
    page.OnOK();
    EXPECT_EQ(set.GetCodeSegs()->GetEntries(), before.GetCodeSegs()->GetEntries());
    EXPECT_EQ(set.GetAttrList()->GetEntries(), before.GetAttrList()->GetEntries());
}

// The button is clicked while the code text is the one shown, and must empty the hidden ones too.
// The lists are read after OK has stored the empty texts.
TEST_F(LinkerPage, ResetEmptiesTheFiveTexts)
{
    set.SetCodeSegs(CSegAddrList("A"));
    set.SetXDataSegs(CSegAddrList("B"));
    set.SetAttrList(CAttrList("C BYTE"));
    auto* advanced = Show<CLinkerLocationsPage>(CLinkerPropertyPage::kAdvanced);
    advanced->ControlAs<QPushButton>(2311)->click();
    page.OnOK();
    EXPECT_EQ(set.GetCodeSegs()->GetCount(), 0u);
    EXPECT_EQ(set.GetXDataSegs()->GetCount(), 0u);
    EXPECT_EQ(set.GetAttrList()->GetCount(), 0u);
}

// Maxima are shown as six hex digits and an h, so 0x1FFF reads 001FFFh. The default button
// replaces the unreadable FFGH before OK has to read it, and brings XData back to 0xFFFF, not to
// the 0x1FFF that was in the set when the page opened.
TEST_F(LinkerPage, GeneralShowsTheMaximaAndItsDefaultBringsBackTheStartUpOnes)
{
    set.SetMaxXData(0x1FFF);
    auto* general = Show<CCategoryPage>(CLinkerPropertyPage::kGeneral);
    EXPECT_EQ(general->ControlAs<QLineEdit>(2251)->text(), "001FFFh");
    EXPECT_EQ(general->ControlAs<QLineEdit>(2252)->text(), "0003FFh");
    general->ControlAs<QLineEdit>(2249)->setText("FFGH");
    general->ControlAs<QPushButton>(2253)->click();
    EXPECT_EQ(general->ControlAs<QLineEdit>(2249)->text(), "FFFFFFh");
    EXPECT_EQ(general->ControlAs<QLineEdit>(2251)->text(), "00FFFFh");
    general->ControlAs<QLineEdit>(2250)->setText("ffffh");
    page.OnOK();
    EXPECT_EQ(set.GetMaxData(), 0xFFFFu);
    EXPECT_EQ(set.GetMaxXData(), 0xFFFFu);
}

// Intel Hex 386 disables the five include boxes; they keep and store their ticks.
TEST_F(LinkerPage, AbsoluteIncludesApplyToOmfXaOnly)
{
    set.SetAbsPublicSymbols(0);
    auto* absolute = Show<CCategoryPage>(CLinkerPropertyPage::kAbsolute);
    EXPECT_FALSE(Enabled(*absolute, 2258));   // AOMF-XA is never offered
    EXPECT_EQ(absolute->ControlAs<QLineEdit>(2264)->text(), "hello");
    absolute->ControlAs<QLineEdit>(2264)->setText("other.abs");
    // The stored format is the button's distance from 2256, so clicking 2257 gives 1 after OK.
    absolute->ControlAs<QRadioButton>(2257)->click();
    for (int id : {2259, 2260, 2261, 2262, 2263, 2344}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(Enabled(*absolute, id));
    }
    EXPECT_TRUE(Checked(*absolute, 2259));
    page.OnOK();
    EXPECT_EQ(set.GetAbsFormat(), 1);
    EXPECT_EQ(set.GetAbsAutoDependency(), 1);
    EXPECT_EQ(set.GetAbsPublicSymbols(), 0);
    EXPECT_EQ(set.GetAbsFileName(), "");

    // The page stays in use after OK, and choosing the first format again enables the boxes
    // without reopening the category.
    absolute->ControlAs<QRadioButton>(2256)->click();
    EXPECT_TRUE(Enabled(*absolute, 2261));
}

// The boxes must follow the stored format as the category opens, with no click to set them off.
// The default button then selects 2256 and has to enable them as well.
TEST_F(LinkerPage, AStoredIntelHexFormatOpensWithTheIncludesDisabled)
{
    set.SetAbsFormat(1);
    auto* absolute = Show<CCategoryPage>(CLinkerPropertyPage::kAbsolute);
    EXPECT_FALSE(Enabled(*absolute, 2263));
    absolute->ControlAs<QPushButton>(2265)->click();
    EXPECT_TRUE(Enabled(*absolute, 2263));
    EXPECT_TRUE(Checked(*absolute, 2256));
}

// 0x10000 + 30 is 65566, whose low 16 bits are 30; OK writes that 30 back over the larger number.
// Disabled controls are still stored, so the memory map option remains 1.
TEST_F(LinkerPage, ListingOffOpensDisabledAndOkKeepsIt)
{
    set.SetGenerateListing(0);
    set.SetPageLength(0x10000 + 30);   // the spin takes the low 16 bits
    auto* listing = Show<CCategoryPage>(CLinkerPropertyPage::kListing);
    EXPECT_FALSE(Checked(*listing, 2266));
    for (int id : {2267, 2268, 2269, 2270, 2271, 2276, 2277, 2331, 2332}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(listing->Control(id)->isEnabled());
    }
    EXPECT_EQ(listing->ControlAs<QSpinBox>(2331)->value(), 30);
    page.OnOK();
    EXPECT_EQ(set.GetGenerateListing(), 0);
    EXPECT_EQ(set.GetListMemoryMap(), 1);
    EXPECT_EQ(set.GetPageLength(), 30u);

    listing->ControlAs<QCheckBox>(2266)->click();
    EXPECT_TRUE(listing->Control(2271)->isEnabled());
}

// Each value starts away from its default, so the results after OK can only come from the button:
// public symbols go from 1 to 0, the cross reference from 0 to 1, the width from 100 to 80.
TEST_F(LinkerPage, ListingDefault)
{
    set.SetGenerateListing(0);
    set.SetListPublicSymbols(1);
    set.SetListXref(0);
    set.SetPageWidth(100);
    auto* listing = Show<CCategoryPage>(CLinkerPropertyPage::kListing);
    listing->ControlAs<QPushButton>(2272)->click();
    EXPECT_TRUE(listing->Control(2267)->isEnabled());
    page.OnOK();
    EXPECT_EQ(set.GetGenerateListing(), 1);
    EXPECT_EQ(set.GetListPublicSymbols(), 0);
    EXPECT_EQ(set.GetListXref(), 1);
    EXPECT_EQ(set.GetPageWidth(), 80u);
}

// A help number is 0x80000000 plus the template number times 0x10000 plus the control number.
// Radio 2257 answers with 2256, the first button of its group, giving 0x902208D0; control 2297 on
// General uses its own number, giving 0x902008F9.
TEST_F(LinkerPage, HelpNumbersOfTheCategories)
{
    auto* absolute = Show<CCategoryPage>(CLinkerPropertyPage::kAbsolute);
    EXPECT_EQ(absolute->HelpIdOf(2257), 0x80000000u + 4130u * 0x10000u + 2256u);
    auto* general = Show<CCategoryPage>(CLinkerPropertyPage::kGeneral);
    EXPECT_EQ(general->HelpIdOf(2297), 0x80000000u + 4128u * 0x10000u + 2297u);
}

}  // namespace
