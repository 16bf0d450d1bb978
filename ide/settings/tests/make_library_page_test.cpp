// The Make and Library pages and the project sheet's pages after the compiler's.
#include "library_linker_make_pages.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "category_container.h"
#include "library_property_page.h"
#include "make_property_page.h"
#include "project_properties_sheet.h"
#include "recording_prompt.h"

namespace {

// The pages edit the sets inside settings directly, so tests fill those sets before a page is
// built and read them after OK. The host refers to the prompt, which therefore has to be declared
// before it.
class ToolPages : public ::testing::Test {
protected:
    CCommonPrjSettings settings{ProjectDefaults{}};
    RecordingPrompt prompt;
    SettingsHost host{prompt, {}};
    LinkerPageContext context;
};

// "Run Librarian" stands between "Stop" and "Run Linker" but stores 2.
TEST_F(ToolPages, RunLibrarianStoresTwo)
{
    CMakePropertyPage page(settings.MakeSettings, host);
    page.show();
    auto* librarian = page.ControlAs<QRadioButton>(2113);
    auto* linker = page.ControlAs<QRadioButton>(2112);
    QLayout* column = librarian->parentWidget()->layout();
    // The place in the layout is compared, since the stored number 2 says nothing about where the
    // button stands.
    EXPECT_LT(column->indexOf(librarian), column->indexOf(linker));
    EXPECT_TRUE(linker->isChecked());
    librarian->click();
    page.ControlAs<QRadioButton>(2110)->click();
    page.ControlAs<QCheckBox>(2114)->click();
    // OnOK is called on the page itself, so the storing is tested without a sheet around it.
    page.OnOK();
    EXPECT_EQ(settings.MakeSettings.GetAfterCompile(), 2);
    EXPECT_EQ(settings.MakeSettings.GetBreakOn(), 3);
    EXPECT_EQ(settings.MakeSettings.GetAutoDependencies(), 1);
    // The page's template number goes into the high word and a control number into the low one,
    // giving 0x900E083F here. The low word is 2111, not 2113, so this button has the help entry of
    // another control number.
    EXPECT_EQ(page.HelpIdOf(2113), 0x80000000u + 4110u * 0x10000u + 2111u);
}

TEST_F(ToolPages, LibraryDefaultThenOk)
{
    CLibrarySettings& set = settings.LibrarySettings;
    // Each option starts at the opposite of its default, so a field that Default missed would be
    // seen.
    set.SetCaseSensitive(0);
    set.SetListFile(1);
    set.SetIncludePublics(1);
    set.SetStripDebug(0);
    set.SetWarnDuplicates(1);
    CLibraryPropertyPage page(set, host);
    page.show();
    EXPECT_TRUE(page.Control(2342)->isEnabled());
    page.ControlAs<QPushButton>(2341)->click();
    // Default unticks the list file, and the publics box has to follow at once, not only when the
    // user clicks.
    EXPECT_FALSE(page.Control(2342)->isEnabled());
    page.OnOK();
    EXPECT_EQ(set.GetCaseSensitive(), 1);
    EXPECT_EQ(set.GetListFile(), 0);
    EXPECT_EQ(set.GetIncludePublics(), 0);
    EXPECT_EQ(set.GetStripDebug(), 1);
    EXPECT_EQ(set.GetWarnDuplicates(), 0);
}

// Unticking "Generate list file" disables the publics box, whose tick is stored as shown.
TEST_F(ToolPages, PublicsBoxFollowsTheListFileAndKeepsItsTick)
{
    CLibrarySettings& set = settings.LibrarySettings;
    set.SetListFile(1);
    set.SetIncludePublics(1);
    CLibraryPropertyPage page(set, host);
    page.show();
    page.ControlAs<QCheckBox>(2106)->click();
    EXPECT_FALSE(page.Control(2342)->isEnabled());
    EXPECT_TRUE(page.ControlAs<QCheckBox>(2342)->isChecked());
    page.OnOK();
    EXPECT_EQ(set.GetListFile(), 0);
    EXPECT_EQ(set.GetIncludePublics(), 1);
}

// Pages the sheet never displayed store nothing; Esc on the Library page closes the sheet,
// which stores nothing either.
TEST_F(ToolPages, SheetPagesInOrderStoringOnlyWhatWasShown)
{
    CProjectPropertiesSheet sheet(settings, host);
    // The sheet brings the Assembler and Compiler pages itself; this call adds the other three,
    // and its order is the order of the tabs.
    AddLibraryLinkerMakePages(sheet, settings, context, host);
    const char* captions[] = {"Assembler", "Compiler", "Library", "Linker", "Make"};
    const std::uint16_t templates[] = {4109, 4107, 4143, 4108, 4110};
    ASSERT_EQ(sheet.PageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(sheet.Tabs()->tabText(i), captions[i]);
        EXPECT_EQ(sheet.Page(i)->TemplateId(), templates[i]);
    }

    // The Make page is never opened, so this 0 has to survive the OK at the end. A page that
    // stored without having been displayed could overwrite it.
    settings.MakeSettings.SetAfterCompile(0);
    settings.LibrarySettings.SetStripDebug(0);
    sheet.show();
    sheet.Tabs()->setCurrentIndex(2);
    ASSERT_TRUE(sheet.Page(2)->WasDisplayed());
    EXPECT_FALSE(sheet.Page(4)->WasDisplayed());
    sheet.Page(2)->ControlAs<QPushButton>(2341)->click();
    // Default has changed only the page's controls so far; the key then rejects the sheet, and the
    // set keeps its 0.
    QTest::keyClick(sheet.Page(2)->Control(2104), Qt::Key_Escape);
    EXPECT_FALSE(sheet.isVisible());
    EXPECT_EQ(sheet.result(), QDialog::Rejected);
    EXPECT_EQ(settings.LibrarySettings.GetStripDebug(), 0);

    // The same sheet is shown again and the same button pressed, so the only difference from the
    // first round is that it is accepted.
    sheet.show();
    sheet.Page(2)->ControlAs<QPushButton>(2341)->click();
    sheet.accept();
    EXPECT_EQ(settings.LibrarySettings.GetStripDebug(), 1);
    EXPECT_EQ(settings.MakeSettings.GetAfterCompile(), 0);
}

// The sheet used to widen as each tool page was first built (383, 435 and 491 pixels), moving
// its buttons: it now opens at the size of its largest page and keeps it on every page and
// category.
TEST_F(ToolPages, TheSheetKeepsOneSizeOnEveryPage)
{
    CProjectPropertiesSheet sheet(settings, host);
    AddLibraryLinkerMakePages(sheet, settings, context, host);
    sheet.show();
    // Pending layout work has to finish before the size is taken, or the reference would be one
    // that the sheet is about to leave.
    QApplication::processEvents();
    const QSize size = sheet.size();
    QPushButton* ok = sheet.Buttons()->button(QDialogButtonBox::Ok);
    const QPoint ok_place = ok->mapTo(&sheet, QPoint(0, 0));
    for (int tab = 0; tab < sheet.PageCount(); ++tab) {
        sheet.Tabs()->setCurrentIndex(tab);
        auto* container = dynamic_cast<CCategoryContainer*>(sheet.Page(tab));
        // A page without categories is measured once, as if it had a single one.
        const int categories = container ? container->CategoryCount() : 1;
        for (int category = 0; category < categories; ++category) {
            SCOPED_TRACE(sheet.Tabs()->tabText(tab).toStdString() + " " +
                         std::to_string(category));
            if (container)
                container->CategoryCombo()->setCurrentIndex(category);
            QApplication::processEvents();
            EXPECT_EQ(sheet.size(), size);
            EXPECT_EQ(ok->mapTo(&sheet, QPoint(0, 0)), ok_place);
            // A fixed size would be no use if it cut a page off, so each page must also get at
            // least its minimum width.
            EXPECT_GE(sheet.Tabs()->currentWidget()->width(),
                      sheet.Tabs()->currentWidget()->minimumSizeHint().width());
        }
    }
}

}  // namespace
