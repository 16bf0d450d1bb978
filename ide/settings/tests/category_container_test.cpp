// The page framework as the project sheet shows it: every category made before the sheet shows,
// typed values kept across switches, storing on OK only what was shown, Cancel, the keys and
// help.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include "assembler_property_page.h"
#include "changed_fields.h"
#include "compiler_property_page.h"
#include "help_context.h"
#include "project_properties_sheet.h"
#include "sheet_fixture.h"

namespace {

class ProjectSheet : public SheetFixture {
protected:
    CProjectPropertiesSheet sheet{settings, host};

    CAssemblerPropertyPage* Assembler()
    {
        return dynamic_cast<CAssemblerPropertyPage*>(sheet.Page(0));
    }
    CCompilerPropertyPage* Compiler()
    {
        return dynamic_cast<CCompilerPropertyPage*>(sheet.Page(1));
    }
};

}  // namespace

TEST_F(ProjectSheet, HasTheToolPagesInOrderAndOkAndCancelOnly)
{
    EXPECT_EQ(sheet.windowTitle(), "Project settings");
    ASSERT_EQ(sheet.PageCount(), 2);
    EXPECT_EQ(sheet.Tabs()->tabText(0), "Assembler");
    EXPECT_EQ(sheet.Tabs()->tabText(1), "Compiler");
    EXPECT_EQ(sheet.Buttons()->standardButtons(), QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QStringList entries;
    for (int i = 0; i < Compiler()->CategoryCombo()->count(); ++i)
        entries << Compiler()->CategoryCombo()->itemText(i);
    EXPECT_EQ(entries, (QStringList{"General", "Code Generation", "Advanced Code Generation",
                                    "Optimization", "Object", "Names"}));
}

// The sheet makes every page and category before it first shows, to take the size of the
// largest; only what the user has seen counts as displayed, and only that stores on OK.
TEST_F(ProjectSheet, MakesEveryCategoryWhenItShowsButCountsOnlyTheShownOnes)
{
    EXPECT_EQ(Assembler()->Category(0), nullptr);
    EXPECT_EQ(Assembler()->ShownIndex(), -1);
    sheet.show();
    for (CCategoryContainer* page : {static_cast<CCategoryContainer*>(Assembler()),
                                     static_cast<CCategoryContainer*>(Compiler())})
        for (int index = 0; index < page->CategoryCount(); ++index)
            ASSERT_NE(page->Category(index), nullptr) << index;
    EXPECT_TRUE(Assembler()->Category(0)->WasDisplayed());
    for (int index = 1; index < Assembler()->CategoryCount(); ++index)
        EXPECT_FALSE(Assembler()->Category(index)->WasDisplayed()) << index;
    EXPECT_FALSE(Compiler()->WasDisplayed());   // its tab has not been shown
    EXPECT_NE(ShowCategory(Assembler(), CAssemblerPropertyPage::kListing), nullptr);
    EXPECT_EQ(Assembler()->ShownIndex(), int(CAssemblerPropertyPage::kListing));
    EXPECT_TRUE(Assembler()->Category(CAssemblerPropertyPage::kListing)->WasDisplayed());
}

// A made but unseen category loads the settings as they were when the sheet opened; it must
// not write them back over what changed since.
TEST_F(ProjectSheet, ACategoryMadeButNeverShownStoresNothing)
{
    sheet.show();
    settings.AsmSettings.SetPageLength(99);
    settings.CompilerSettings.SetMaxErrors(3);
    PressOk(sheet);
    EXPECT_EQ(settings.AsmSettings.GetPageLength(), 99u);
    EXPECT_EQ(settings.CompilerSettings.GetMaxErrors(), 3u);
}

TEST_F(ProjectSheet, OkAfterShowingOnlyTheListingStoresOnlyTheListingFields)
{
    const CCommonPrjSettings before = settings;
    sheet.show();
    CCategoryPage* listing = ShowCategory(Assembler(), CAssemblerPropertyPage::kListing);
    ControlOf<QCheckBox>(listing, 2162)->click();   // Generate listing file
    ControlOf<QLineEdit>(listing, 2166)->setText("Title");
    ControlOf<QSpinBox>(listing, 2325)->stepBy(3);
    // The General category was shown too, but untouched: it stores what it loaded.
    PressOk(sheet);
    EXPECT_EQ(changed_fields(before.AsmSettings, settings.AsmSettings),
              (Names{"GenerateListing", "PageLength", "ListTitle"}));
    EXPECT_EQ(changed_fields(before.CompilerSettings, settings.CompilerSettings), Names{});
    EXPECT_EQ(settings.AsmSettings.GetPageLength(), 63u);
}

TEST_F(ProjectSheet, TypedValuesSurviveCategorySwitchesAndCancelStoresNothing)
{
    const CCommonPrjSettings before = settings;
    sheet.show();
    CCategoryPage* names = ShowCategory(Assembler(), CAssemblerPropertyPage::kNames);
    ControlOf<QLineEdit>(names, 2172)->setText("?MYCODE");
    ShowCategory(Assembler(), CAssemblerPropertyPage::kAdvanced);
    EXPECT_FALSE(names->isVisible());
    ShowCategory(Assembler(), CAssemblerPropertyPage::kNames);
    EXPECT_EQ(ControlOf<QLineEdit>(names, 2172)->text(), "?MYCODE");

    sheet.reject();
    EXPECT_EQ(changed_fields(before.AsmSettings, settings.AsmSettings), Names{});

    CProjectPropertiesSheet again(settings, host);
    again.show();
    auto* assembler = dynamic_cast<CAssemblerPropertyPage*>(again.Page(0));
    CCategoryPage* names_again = ShowCategory(assembler, CAssemblerPropertyPage::kNames);
    ControlOf<QLineEdit>(names_again, 2172)->setText("?MYCODE");
    PressOk(again);
    EXPECT_EQ(settings.AsmSettings.GetCodeSeg(), "?MYCODE");
}

TEST_F(ProjectSheet, EscInACategoryPageKeepsTheSheetOpen)
{
    sheet.show();
    CCategoryPage* general = Assembler()->Category(0);
    QTest::keyClick(ControlOf<QCheckBox>(general, 2155), Qt::Key_Escape);
    EXPECT_TRUE(sheet.isVisible());
    // Outside the category pages Esc closes the sheet as usual.
    QTest::keyClick(Assembler()->CategoryCombo(), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
}

TEST_F(ProjectSheet, EnterBreaksALineInTheDefinesAndStaysInALengthEdit)
{
    sheet.show();
    auto* defines = ControlOf<QPlainTextEdit>(Assembler()->Category(0), 2120);
    defines->setFocus();
    QTest::keyClicks(defines, "A=1");
    QTest::keyClick(defines, Qt::Key_Return);
    QTest::keyClicks(defines, "B");
    EXPECT_EQ(defines->toPlainText(), "A=1\nB");
    EXPECT_TRUE(sheet.isVisible());

    sheet.Tabs()->setCurrentIndex(1);
    CCategoryPage* advanced = ShowCategory(Compiler(), CCompilerPropertyPage::kAdvCodeGen);
    for (int length_edit : {2337, 2339}) {
        QTest::keyClick(ControlOf<QLineEdit>(advanced, length_edit), Qt::Key_Return);
        EXPECT_TRUE(sheet.isVisible());
    }
    PressOk(sheet);
    EXPECT_EQ(settings.AsmSettings.GetDefines(), "A=1\r\nB");
}

// The definitions box of both General pages says what it is, above it, as the pages' other
// fields do.
TEST_F(ProjectSheet, TheDefinesBoxHasItsLabel)
{
    sheet.show();
    const struct {
        int tab;
        CCategoryContainer* page;
        int defines;
    } pages[] = {{0, Assembler(), 2120}, {1, Compiler(), 2177}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.defines);
        sheet.Tabs()->setCurrentIndex(c.tab);
        CCategoryPage* general = ShowCategory(c.page, 0);
        auto* defines = ControlOf<QPlainTextEdit>(general, c.defines);
        QLabel* label = nullptr;
        for (QLabel* candidate : general->findChildren<QLabel*>())
            if (candidate->buddy() == defines)
                label = candidate;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), "Defines:");
        EXPECT_TRUE(label->isVisibleTo(&sheet));
        EXPECT_LT(label->geometry().bottom(), defines->geometry().top());
    }
}

TEST_F(ProjectSheet, EnterInAPlainEditPressesOk)
{
    sheet.show();
    CCategoryPage* listing = ShowCategory(Assembler(), CAssemblerPropertyPage::kListing);
    auto* title = ControlOf<QLineEdit>(listing, 2166);
    title->setText("By Enter");
    FocusOn(sheet, title);
    QTest::keyClick(title, Qt::Key_Return);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Accepted);
    EXPECT_EQ(settings.AsmSettings.GetListTitle(), "By Enter");
}

TEST_F(ProjectSheet, F1AndTheRightButtonAskForTheControlsHelpNumber)
{
    EXPECT_EQ(help_context_id(4115, 2346), 0x80000000u + 4115u * 0x10000u + 2346u);
    sheet.show();
    CCategoryPage* general = Assembler()->Category(0);
    EXPECT_EQ(general->HelpIdOf(2346), help_context_id(4115, 2346));

    FocusOn(sheet, ControlOf<QCheckBox>(general, 2155));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // A radio button of a group asks for the topic of the group's first button.
    auto* huge = ControlOf<QRadioButton>(general, 2138);
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, huge->rect().center(),
                                  huge->mapToGlobal(huge->rect().center()));
    QApplication::sendEvent(huge, &right_click);
    EXPECT_EQ(help_requests,
              (std::vector<std::uint32_t>{help_context_id(4115, 2155),
                                          help_context_id(4115, 2136)}));
    EXPECT_TRUE(sheet.isVisible());
}
