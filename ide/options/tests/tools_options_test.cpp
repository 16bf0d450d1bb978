// Tools/Options in the running IDE: OK reaches every open view at once, Cancel puts the
// scheme back.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <gtest/gtest.h>

#include "color_combo.h"
#include "command_ids.h"
#include "editor_page.h"
#include "font_face_combo.h"
#include "font_size_combo.h"
#include "format_page.h"
#include "options_ide.h"
#include "options_sheet.h"

namespace {

using Sci = QsciScintillaBase;

// The one index serves as the item in the colour scheme, the row in the Format page's colour list
// and the style number in Scintilla, so the tests can compare all three directly. The profile key
// "Color2" ends in the same number.
constexpr int kNormalText = 2;

// Deriving from OptionsIde gives each test its own started IDE and its own profile, so nothing
// that one test saves is seen by the next.
struct ToolsOptions : testing::Test, OptionsIde {
    // Runs Tools/Options; `edit` works on the sheet, `ok` closes it with OK or Cancel.
    void RunSheet(const std::function<void(COptionsPropertySheet&)>& edit, bool ok)
    {
        // The function captures this call's arguments by reference, so it may run only while
        // RunSheet does. That holds because Execute runs the dialog to its end before it returns,
        // and the next RunSheet puts a new function in place first.
        answer = [&](QDialog& dialog) {
            // A cast to a reference throws if the command opens some other dialog, so the test
            // fails here and never edits the wrong window.
            auto& sheet = dynamic_cast<COptionsPropertySheet&>(dialog);
            // The sheet is never shown here, and a page that was not initialized has no filled
            // controls and stores nothing on OK. Every page is therefore set up before the edit
            // touches it.
            for (int page = 0; page < sheet.PageCount(); ++page)
                sheet.Page(page)->EnsureInitialized();
            edit(sheet);
            if (ok)
                sheet.accept();
            else
                sheet.reject();
            // accept() and reject() have set this result, and it goes back to the command as if a
            // user had closed the dialog.
            return sheet.result();
        };
        EXPECT_TRUE(Execute(cmd::kToolsOptions));
    }

    static void ChooseNormalTextRed(COptionsPropertySheet& sheet)
    {
        COptionsFormatPropertyPage& format = sheet.FormatPage();
        // The row comes first, because a swatch applies to the item selected in the list. Swatch
        // 10 is rgb(255, 0, 0).
        format.ColorsList().setCurrentRow(kNormalText);
        format.ColorCombo().setCurrentIndex(10);
        // Apply writes the colour into the live scheme while the sheet is still open, which gives
        // Cancel something to undo.
        format.Apply();
    }

    // Asks the editor control itself, not the scheme, for the colour a view draws with. Scintilla
    // keeps red in the low byte as ColorRef does, so the two compare without conversion.
    static long Fore(CSampleView& view, int style)
    {
        return view.SendScintilla(Sci::SCI_STYLEGETFORE, static_cast<unsigned long>(style));
    }
};

TEST_F(ToolsOptions, BothCommandsAreOnTheWindowAndFindInFilesOnTheToolbar)
{
    EXPECT_TRUE(ide.frame().Router().QueryUi(cmd::kToolsOptions).enabled);
    EXPECT_TRUE(ide.frame().Router().QueryUi(cmd::kFindInFiles).enabled);
    bool on_toolbar = false;
    for (QAction* action : ide.frame().Toolbar(32958)->actions())
        on_toolbar |= command_id_of(action) == cmd::kFindInFiles;
    EXPECT_TRUE(on_toolbar);
}

TEST_F(ToolsOptions, OkShowsFontColoursAndTabsInEveryViewAtOnce)
{
    // Both views are open before the sheet runs, so the checks below show that OK reaches existing
    // views and not just those opened later.
    CSampleView& first = Open(dir.write_text("a.c", "int a;\n"));
    CSampleView& second = Open(dir.write_text("b.c", "int b;\n"));
    RunSheet([](COptionsPropertySheet& sheet) {
        sheet.EditorPage().ControlAs<QLineEdit>(editor_page_ids::kTabSize)->setText("8");
        ChooseNormalTextRed(sheet);
        COptionsFormatPropertyPage& format = sheet.FormatPage();
        format.FaceCombo().setCurrentIndex(0);
        // Refills the size list for the new face, so it has to run before "20" is looked up there.
        format.OnFontChange();
        format.SizeCombo().setCurrentIndex(format.SizeCombo().findText("20"));
        format.Apply();
    }, true);

    for (CSampleView* view : {&first, &second}) {
        EXPECT_EQ(view->tabWidth(), 8);
        EXPECT_EQ(Fore(*view, kNormalText), 0x0000FF);   // red in the low byte
        // Scintilla answers in points while the scheme holds pixels: at 96 dpi, 20 points become
        // 27 pixels, and 27 pixels round back to 20 points.
        EXPECT_EQ(view->SendScintilla(Sci::SCI_STYLEGETSIZE, static_cast<unsigned long>(kNormalText)),
                  20);
    }
    // The scheme is in the profile now.
    EXPECT_EQ(profile.GetInt("Editor Settings", "Color2", -1), 0x0000FF);
    EXPECT_EQ(profile.GetString("Editor Settings", "FontFace", ""), kScalableFace);
}

// On a first run the profile holds no scheme: reading it back would keep the sheet's edits.
TEST_F(ToolsOptions, CancelPutsTheSchemeBackAndWritesNothing)
{
    CSampleView& view = Open(dir.write_text("a.c", "int a;\n"));
    const ColorRef normal_before = ide.app->Preferences().ColorScheme().GetColor(kNormalText);
    const LogFont font_before = ide.app->Preferences().ColorScheme().GetFont();
    // Counted after the file is open, so entries made by opening it do not matter and a new key of
    // any name would show up.
    const std::size_t entries_before = profile.EntryCount();
    RunSheet([](COptionsPropertySheet& sheet) {
        ChooseNormalTextRed(sheet);
        sheet.FormatPage().FaceCombo().setCurrentIndex(0);
        sheet.FormatPage().OnFontChange();
    }, false);
    EXPECT_EQ(ide.app->Preferences().ColorScheme().GetColor(kNormalText), normal_before);
    EXPECT_EQ(ide.app->Preferences().ColorScheme().GetFont(), font_before);
    EXPECT_EQ(profile.EntryCount(), entries_before);
    // The view must still draw with the old colour too, not just the scheme hold it.
    EXPECT_EQ(Fore(view, kNormalText), long(normal_before));
}

TEST_F(ToolsOptions, RefusedTabSizesLeaveTheViewsAtTheirWidth)
{
    CSampleView& view = Open(dir.write_text("a.c", "\tint a;\n"));
    // One text is no number and the other lies just below the range of 1 to 64. OK still closes
    // the sheet both times.
    for (const char* text : {"abc", "0"}) {
        RunSheet([text](COptionsPropertySheet& sheet) {
            sheet.EditorPage().ControlAs<QLineEdit>(editor_page_ids::kTabSize)->setText(text);
        }, true);
        EXPECT_EQ(ide.app->Preferences().Options().m_nTabSize, 4) << text;
        EXPECT_EQ(view.tabWidth(), 4) << text;
        // Prompts pile up over the two passes, so the newest one belongs to this pass.
        EXPECT_EQ(ide.prompt.shown.back().text, std::string("Invalid tab size: ") + text);
    }
}

TEST_F(ToolsOptions, SelectionMarginFollowsTheOption)
{
    CSampleView& view = Open(dir.write_text("a.c", "int a;\n"));
    // The margin must be visible at first, or the zero width at the end would prove nothing.
    EXPECT_GT(view.marginWidth(1), 0);
    RunSheet([](COptionsPropertySheet& sheet) {
        sheet.EditorPage().ControlAs<QCheckBox>(editor_page_ids::kSelectionMargin)
            ->setChecked(false);
    }, true);
    EXPECT_EQ(view.marginWidth(1), 0);
}

}  // namespace
