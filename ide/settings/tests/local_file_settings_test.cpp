// The per-file sheet: one page chosen by the file's ending, Local Override shown and cleared by
// Default, the names editable, and the file's own sets edited.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "assembler_property_page.h"
#include "changed_fields.h"
#include "compiler_property_page.h"
#include "local_file_settings.h"
#include "sheet_fixture.h"

namespace {

// The file's assembler and compiler sets are filled by a test before it builds the sheet, and are
// read again after OK to see what the sheet stored.
class FileSheet : public SheetFixture {
protected:
    CLocFileSettings file;
};

}  // namespace

TEST_F(FileSheet, ShowsTheAssemblerPageForAsmFilesAndTheCompilerPageForOthers)
{
    const struct {
        const char* name;
        const char* page;
    } kCases[] = {{"MAIN.ASM", "Assembler"}, {"start.asm", "Assembler"}, {"main.c", "Compiler"}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // KeepPageFor leaves the sheet with a single page, so each name needs a new sheet. The
        // ending is matched without regard to case.
        CLocalFileSettings sheet(file, host);
        EXPECT_EQ(sheet.windowTitle(), "Project settings");
        sheet.KeepPageFor(c.name);
        ASSERT_EQ(sheet.PageCount(), 1);
        EXPECT_EQ(sheet.Tabs()->tabText(0), c.page);
    }
}

TEST_F(FileSheet, DefaultClearsLocalOverrideAndTheNamesAreEditable)
{
    file.AsmSettings.SetObjectOverride(1);
    file.AsmSettings.SetObjectFile("own");
    CLocalFileSettings sheet(file, host);
    sheet.KeepPageFor("MAIN.ASM");
    sheet.show();
    auto* page = dynamic_cast<CAssemblerPropertyPage*>(sheet.Page(0));
    CCategoryPage* object = ShowCategory(page, CAssemblerPropertyPage::kObject);
    auto* local_override = ControlOf<QCheckBox>(object, 2349);
    EXPECT_TRUE(local_override->isVisible());
    EXPECT_TRUE(local_override->isChecked());
    auto* name = ControlOf<QLineEdit>(object, 2161);
    EXPECT_TRUE(name->isEnabled());
    name->setText("renamed");
    ControlOf<QPushButton>(object, 2160)->click();
    EXPECT_FALSE(local_override->isChecked());
    // Default clears the override but brings back the stored name, so the typed "renamed" is lost
    // and "own" returns.
    EXPECT_EQ(name->text(), "own");

    CCategoryPage* names = ShowCategory(page, CAssemblerPropertyPage::kNames);
    auto* module = ControlOf<QLineEdit>(names, 2171);
    EXPECT_TRUE(module->isEnabled());
    module->setText("MYMOD");
    ControlOf<QCheckBox>(names, 2348)->click();
    PressOk(sheet);
    // OK stores the Object category as well, although Names is the one on display by now, so the
    // cleared override and the new module name both arrive.
    EXPECT_EQ(file.AsmSettings.GetObjectOverride(), 0);
    EXPECT_EQ(file.AsmSettings.GetModuleName(), "MYMOD");
    EXPECT_EQ(file.AsmSettings.GetNamesOverride(), 1);
}

TEST_F(FileSheet, ACompilerCategoryDefaultClearsItsOverride)
{
    file.CompilerSettings.SetModelOverride(1);
    // The data model is moved off its default too, so clearing the override alone would not
    // satisfy the last check.
    file.CompilerSettings.SetDataModel(4);
    CLocalFileSettings sheet(file, host);
    sheet.KeepPageFor("main.c");
    sheet.show();
    auto* page = dynamic_cast<CCompilerPropertyPage*>(sheet.Page(0));
    CCategoryPage* code_gen = ShowCategory(page, CCompilerPropertyPage::kCodeGen);
    ControlOf<QPushButton>(code_gen, 2223)->click();
    PressOk(sheet);
    // An empty list of names means that no field differs from those of a new set, which covers the
    // override and the data model together.
    EXPECT_EQ(changed_fields(CCompilerSettings(), file.CompilerSettings), Names{});
}
