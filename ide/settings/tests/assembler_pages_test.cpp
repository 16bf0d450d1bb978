// The assembler page's categories in the project sheet: the Names check, the listing and object
// enabling, and what the Default buttons keep.
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "assembler_property_page.h"
#include "changed_fields.h"
#include "project_properties_sheet.h"
#include "sheet_fixture.h"

namespace {

// Each test puts its values into `settings` first and calls Open afterwards, since the controls
// load the settings as they were when the sheet opened.
class AssemblerPages : public SheetFixture {
protected:
    // Held by pointer so that one test can open several sheets in turn. It is null until Open has
    // run, so PressOk(*sheet) needs an Open before it.
    std::unique_ptr<CProjectPropertiesSheet> sheet;

    // A new sheet, shown, with category `index` of the assembler page shown.
    CCategoryPage* Open(int index)
    {
        sheet = std::make_unique<CProjectPropertiesSheet>(settings, host);
        // Showing makes the categories and shows General, the first one. General therefore counts
        // as displayed too and is stored on OK together with the category asked for.
        sheet->show();
        return ShowCategory(dynamic_cast<CAssemblerPropertyPage*>(sheet->Page(0)), index);
    }
};

}  // namespace

TEST_F(AssemblerPages, TheCodeSegmentIsCheckedAsTyped)
{
    // Leading blanks are kept as part of the name, while a leading digit, an inner blank or an
    // empty text is refused with one message. A refused name gives the default ?CODE.
    const struct {
        const char* typed;
        const char* stored;
        std::size_t messages;
    } kCases[] = {
        {"?CODE_1", "?CODE_1", 0}, {"  ?X", "  ?X", 0},       {"1CODE", "?CODE", 1},
        {"", "?CODE", 1},          {"CODE SEG", "?CODE", 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        prompt.shown.clear();
        // A value that is neither typed nor the default: were a refused name simply not stored,
        // ?OLD would remain and the comparison would fail.
        settings.AsmSettings.SetCodeSeg("?OLD");
        ControlOf<QLineEdit>(Open(CAssemblerPropertyPage::kNames), 2172)->setText(c.typed);
        PressOk(*sheet);
        EXPECT_EQ(settings.AsmSettings.GetCodeSeg(), c.stored);
        ASSERT_EQ(prompt.shown.size(), c.messages);
        if (c.messages) {
            EXPECT_EQ(prompt.shown[0].text, std::string("Invalid segment name: ") + c.typed);
        }
        EXPECT_FALSE(sheet->isVisible());
    }
}

TEST_F(AssemblerPages, TwoBadNamesGiveTwoMessagesInStoringOrder)
{
    CCategoryPage* names = Open(CAssemblerPropertyPage::kNames);
    ControlOf<QLineEdit>(names, 2177)->setText("B IT");   // typed first, stored second
    ControlOf<QLineEdit>(names, 2173)->setText("9DATA");  // Data is stored before Bit
    PressOk(*sheet);
    ASSERT_EQ(prompt.shown.size(), 2u);
    EXPECT_EQ(prompt.shown[0].text, "Invalid segment name: 9DATA");
    EXPECT_EQ(prompt.shown[1].text, "Invalid segment name: B IT");
    EXPECT_EQ(prompt.shown[0].icon, PromptIcon::Exclamation);
    EXPECT_EQ(settings.AsmSettings.GetDataSeg(), "?DATA");
    EXPECT_EQ(settings.AsmSettings.GetBitSeg(), "?BIT");
}

TEST_F(AssemblerPages, AnUntickedListingDisablesItsOptionsAndStoresThemAsShown)
{
    settings.AsmSettings.SetGenerateListing(1);
    settings.AsmSettings.SetListXref(0);
    CCategoryPage* listing = Open(CAssemblerPropertyPage::kListing);
    // This click must come before the one on 2162, because click() does nothing on a disabled box.
    // It turns ListXref from 0 to 1, and that tick is what OK stores although the box is disabled
    // by then.
    ControlOf<QCheckBox>(listing, 2165)->click();   // Cross reference info, while enabled
    ControlOf<QCheckBox>(listing, 2162)->click();   // Generate listing file: off
    for (int id : {2163, 2164, 2165, 2166, 2325, 2327, 2170}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(listing->Control(id)->isEnabled());
    }
    EXPECT_TRUE(listing->Control(2169)->isEnabled());
    PressOk(*sheet);
    EXPECT_EQ(settings.AsmSettings.GetGenerateListing(), 0);
    EXPECT_EQ(settings.AsmSettings.GetListXref(), 1);
}

TEST_F(AssemblerPages, ObjectDefaultReloadsTheStoredNameAndGeneralDefaultKeepsTheDefines)
{
    settings.AsmSettings.SetObjectFile("stored");
    settings.AsmSettings.SetGenerateObject(0);
    CCategoryPage* object = Open(CAssemblerPropertyPage::kObject);
    auto* name = ControlOf<QLineEdit>(object, 2161);
    EXPECT_FALSE(name->isEnabled());   // the project's set names no single object
    EXPECT_FALSE(object->Control(2157)->isEnabled());
    // setText works on the disabled edit, so the Default has a typed text to replace. "typed"
    // never reaches the set, which still holds "stored".
    name->setText("typed");
    ControlOf<QPushButton>(object, 2160)->click();
    EXPECT_EQ(name->text(), "stored");
    EXPECT_TRUE(object->Control(2157)->isEnabled());
    EXPECT_TRUE(ControlOf<QCheckBox>(object, 2156)->isChecked());

    CCategoryPage* general = ShowCategory(
        dynamic_cast<CAssemblerPropertyPage*>(sheet->Page(0)), CAssemblerPropertyPage::kGeneral);
    auto* defines = ControlOf<QPlainTextEdit>(general, 2120);
    defines->setPlainText("KEEP=1");
    // Unticked so that the Default has something to change; a box already ticked would prove
    // nothing.
    ControlOf<QCheckBox>(general, 2155)->setChecked(false);
    ControlOf<QPushButton>(general, 2152)->click();
    EXPECT_EQ(defines->toPlainText(), "KEEP=1");
    EXPECT_TRUE(ControlOf<QCheckBox>(general, 2155)->isChecked());
    EXPECT_FALSE(general->Control(2346)->isVisible());   // no Local Override for the project
}

TEST_F(AssemblerPages, AdvancedDefaultGivesTheSetsDefaults)
{
    settings.AsmSettings.SetMacroPreprocessor(0);
    settings.AsmSettings.SetRegisters(1);
    settings.AsmSettings.SetWordAccessSfr(1);
    ControlOf<QPushButton>(Open(CAssemblerPropertyPage::kAdvanced), 2153)->click();
    PressOk(*sheet);
    // The comparison covers the whole set, so it also shows that General, displayed when the sheet
    // opened and stored on OK as well, brought in no change.
    EXPECT_EQ(changed_fields(CAssemblerSettings(), settings.AsmSettings), Names{});
}
