// The Options sheet, its Editor and Format pages and the colour and font controls, headless.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

#include "color_combo.h"
#include "desktop_fonts.h"
#include "editor_page.h"
#include "font_catalog.h"
#include "font_face_combo.h"
#include "font_size.h"
#include "font_size_combo.h"
#include "format_page.h"
#include "options_fixture.h"
#include "options_sheet.h"
#include "sample_static.h"

namespace {

std::vector<ColorRef> colours_of(const CColorScheme& scheme)
{
    std::vector<ColorRef> colours;
    for (std::uint32_t item = 0; item < scheme.GetItemCount(); ++item)
        colours.push_back(scheme.GetColor(item));
    return colours;
}

struct OptionsSheet : testing::Test {
    OptionsWorld world;
    COptionsPropertySheet sheet{world.context};

    COptionsEditorPropertyPage& editor() { return sheet.EditorPage(); }
    COptionsFormatPropertyPage& format() { return sheet.FormatPage(); }
};

TEST_F(OptionsSheet, HasItsCaptionPagesAndNoApply)
{
    EXPECT_EQ(sheet.windowTitle(), "Options");
    ASSERT_EQ(sheet.PageCount(), 3);
    const std::pair<const char*, int> pages[] = {{"Editor", 3005}, {"Format", 3006},
                                                 {"Directories", 4160}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sheet.Tabs()->tabText(i), pages[i].first);
        EXPECT_EQ(sheet.Page(i)->TemplateId(), pages[i].second);
    }
    EXPECT_EQ(sheet.Buttons()->button(QDialogButtonBox::Apply), nullptr);
}

TEST_F(OptionsSheet, EditorPageTextsAndHelpNumbers)
{
    const std::pair<int, const char*> boxes[] = {
        {2104, "Ve&rt&cal scroll bar"},
        {2105, "Hori&zontal scroll bar"},
        {2106, "Sele&ction margin"},
        {2107, "&Save before running tools"},
        {2108, "&Prompt before saving files"},
        {2109, "&Automatically reloads externally modified files"},
    };
    for (const auto& [id, text] : boxes) {
        ASSERT_NE(editor().ControlAs<QCheckBox>(id), nullptr) << id;
        EXPECT_EQ(editor().ControlAs<QCheckBox>(id)->text(), text);
        EXPECT_EQ(editor().HelpIdOf(id), 0x80000000u + 3005u * 0x10000u + unsigned(id));
    }
    EXPECT_EQ(editor().HelpIdOf(2104), 2344421432u);
    EXPECT_EQ(format().HelpIdOf(2010), 0x80000000u + 3006u * 0x10000u + 2010u);
    EXPECT_EQ(editor().HelpIdOf(2291), 0u);
}

TEST_F(OptionsSheet, EditorPageShowsAndStoresTheOptions)
{
    world.options.m_bAutoReload = true;
    world.options.m_nIndentSize = 2;
    sheet.show();
    QApplication::processEvents();
    EXPECT_TRUE(editor().ControlAs<QCheckBox>(2109)->isChecked());
    EXPECT_EQ(editor().ControlAs<QLineEdit>(2291)->text(), "4");
    EXPECT_EQ(editor().ControlAs<QLineEdit>(2292)->text(), "2");

    editor().ControlAs<QCheckBox>(2106)->setChecked(false);
    editor().ControlAs<QCheckBox>(2107)->setChecked(false);
    editor().ControlAs<QLineEdit>(2291)->setText("8");
    sheet.accept();
    EXPECT_FALSE(world.options.m_bSelectionMargin);
    EXPECT_FALSE(world.options.m_bSaveBeforeTools);
    EXPECT_EQ(world.options.m_nTabSize, 8);
    EXPECT_EQ(world.options.m_nIndentSize, 2);
    EXPECT_TRUE(world.prompt.shown.empty());
}

// A size that is no number from 1 to 64 would give the views a tab width of 0: it is refused
// and the old size stays.
TEST_F(OptionsSheet, EditorPageRefusesSizesOutsideOneTo64)
{
    sheet.show();
    QApplication::processEvents();
    editor().ControlAs<QLineEdit>(2291)->setText("abc");
    editor().ControlAs<QLineEdit>(2292)->setText("0");
    sheet.accept();
    EXPECT_EQ(world.options.m_nTabSize, 4);
    EXPECT_EQ(world.options.m_nIndentSize, 4);
    ASSERT_EQ(world.prompt.shown.size(), 2u);
    EXPECT_EQ(world.prompt.shown[0].text, "Invalid tab size: abc");
    EXPECT_EQ(world.prompt.shown[1].text, "Invalid indent size: 0");
    EXPECT_EQ(world.prompt.shown[0].icon, PromptIcon::Exclamation);
}

TEST_F(OptionsSheet, PagesNeverShownStoreNothing)
{
    world.settings.SetIncludePath("/keep");
    sheet.accept();
    EXPECT_EQ(world.settings.GetIncludePath(), "/keep");
    EXPECT_EQ(world.options.m_strIncludeDir, "");
}

TEST(ColorCombo, HoldsSixteenColoursAndSelectsOnlyThose)
{
    CColorCombo combo;
    ASSERT_EQ(combo.count(), 16);
    EXPECT_EQ(combo.ItemColor(0), rgb(0, 0, 0));
    EXPECT_EQ(combo.ItemColor(7), rgb(0, 128, 128));
    EXPECT_EQ(combo.ItemColor(15), rgb(0, 255, 255));
    EXPECT_EQ(combo.SelectColor(rgb(0, 0, 255)), 13);
    EXPECT_EQ(combo.currentIndex(), 13);
    // The default comment colour is none of them: nothing stays selected.
    EXPECT_EQ(combo.SelectColor(rgb(0, 170, 85)), -1);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.SelectedColor(), std::nullopt);
}

TEST(FontCombos, FaceKindsAndSizesByHeight)
{
    FakeFonts fonts;
    CFontFaceCombo faces(fonts);
    ASSERT_EQ(faces.count(), 2);
    EXPECT_EQ(faces.SelectedFace(), kScalableFace);
    EXPECT_EQ(faces.itemData(0).toInt(), 1);
    EXPECT_EQ(faces.itemData(1).toInt(), 0);

    CFontSizeCombo sizes(fonts, 96);
    sizes.FillSizes(kScalableFace, 1, 10);   // 7.5 points rounds to 8
    EXPECT_EQ(sizes.count(), 16);
    EXPECT_EQ(sizes.currentText(), " 8");
    sizes.FillSizes(kScalableFace, 1, 0);
    EXPECT_EQ(sizes.currentIndex(), 0);
    sizes.SelectHeight(17);   // 12.75 points: not listed, so added for a scalable face
    EXPECT_EQ(sizes.currentText(), "13");
    EXPECT_EQ(sizes.count(), 17);

    sizes.FillSizes(kBitmapFace, 0, 10);
    EXPECT_EQ(sizes.count(), 3);
    EXPECT_EQ(sizes.currentText(), " 8");
    sizes.SelectHeight(20);   // 15 points: a bitmap face has no such size
    EXPECT_EQ(sizes.currentIndex(), -1);
    EXPECT_EQ(sizes.count(), 3);
}

TEST_F(OptionsSheet, FormatPageShowsTheEditorScheme)
{
    LogFont font;
    font.lfHeight = 10;
    font.lfFaceName = kBitmapFace;
    world.scheme.SetFont(font);
    format().EnsureInitialized();
    QListWidget& windows = format().WindowList();
    ASSERT_EQ(windows.count(), 4);
    EXPECT_EQ(windows.item(0)->text(), "All Windows");
    EXPECT_EQ(windows.item(3)->text(), "Editor Window");
    EXPECT_EQ(windows.currentRow(), 3);
    ASSERT_EQ(format().ColorsList().count(), 18);
    EXPECT_EQ(format().ColorsList().item(7)->text(), "Comment");
    EXPECT_EQ(format().FaceCombo().SelectedFace(), kBitmapFace);
    EXPECT_EQ(format().SizeCombo().currentText(), " 8");
    ASSERT_TRUE(format().Sample().SampleFont());
    EXPECT_EQ(format().Sample().SampleFont()->family(), kBitmapFace);

    format().ColorsList().setCurrentRow(7);
    EXPECT_EQ(format().ColorCombo().currentIndex(), -1);   // (0, 170, 85) is no swatch
    format().ColorsList().setCurrentRow(6);
    EXPECT_EQ(format().ColorCombo().currentIndex(), 13);
}

TEST_F(OptionsSheet, FormatPageSetsColourAndFontOfTheScheme)
{
    format().EnsureInitialized();
    format().ColorsList().setCurrentRow(6);
    format().ColorCombo().setCurrentIndex(10);
    format().Apply();
    EXPECT_EQ(world.scheme.GetColor(6), rgb(255, 0, 0));

    format().FaceCombo().setCurrentIndex(0);
    format().OnFontChange();
    format().SizeCombo().setCurrentIndex(format().SizeCombo().findText("12"));
    format().Apply();
    EXPECT_EQ(world.scheme.GetFont().lfFaceName, kScalableFace);
    EXPECT_EQ(world.scheme.GetFont().lfHeight, 16);

    format().OnGetDefault();
    EXPECT_EQ(world.scheme.GetColor(6), rgb(0, 0, 255));
    EXPECT_EQ(world.scheme.GetFont().lfFaceName, "Courier");
}

TEST_F(OptionsSheet, SizeTypedForAScalableFaceIsAddedAndUsed)
{
    format().EnsureInitialized();
    format().FaceCombo().setCurrentIndex(0);
    format().OnFontChange();
    format().SizeCombo().setEditText("13");
    sheet.accept();
    EXPECT_EQ(format().SizeCombo().currentText(), "13");
    EXPECT_NE(format().SizeCombo().findText("13"), -1);
    EXPECT_EQ(world.scheme.GetFont().lfHeight, 17);   // 13 points at 96 dpi

    // A size whose pixel height would overflow is not taken.
    format().SizeCombo().setEditText("99999999");
    format().Apply();
    EXPECT_EQ(format().SizeCombo().findText("99999999"), -1);
    EXPECT_EQ(world.scheme.GetFont().lfHeight, 17);

    // Typed for a bitmap face, or not a number, it is not taken.
    format().FaceCombo().setCurrentIndex(1);
    format().OnFontChange();
    format().SizeCombo().setEditText("13");
    format().Apply();
    EXPECT_EQ(format().SizeCombo().findText("13"), -1);
    EXPECT_EQ(world.scheme.GetFont().lfHeight, 11);   // the first bitmap size, 8 points
}

// Only the editor windows have a scheme: the other windows list no colours and change nothing.
TEST_F(OptionsSheet, OtherWindowsListNoColoursAndChangeNothing)
{
    format().EnsureInitialized();
    const std::vector<ColorRef> colours_before = colours_of(world.scheme);
    const LogFont font_before = world.scheme.GetFont();
    for (FormatWindow window : {FormatWindow::All, FormatWindow::Workspace, FormatWindow::Output}) {
        format().SelectWindow(window);
        EXPECT_EQ(format().ColorsList().count(), 0);
        EXPECT_EQ(format().FaceCombo().currentIndex(), -1);
        format().ColorCombo().setCurrentIndex(10);
        format().Apply();
        format().FaceCombo().setCurrentIndex(0);
        format().OnFontChange();
        format().OnGetDefault();
    }
    sheet.accept();
    EXPECT_EQ(colours_of(world.scheme), colours_before);
    EXPECT_EQ(world.scheme.GetFont(), font_before);
}

// A machine whose desktop fixed font is a monospaced face that the font database does not
// flag as fixed-pitch ("Noto Sans Mono" is such a face): the face list lacks it. A stored face
// the machine lacks gives way to that font in the editor, and the Format page shows the same
// face and size rather than an empty face.
TEST(FormatPage, ShowsTheFaceTheEditorUsesWhenTheListLacksIt)
{
    const struct Catalog : FontCatalog {
        std::vector<FontFace> FixedPitchFaces() const override { return {{kBitmapFace, false}}; }
        std::vector<int> BitmapPointSizes(const std::string& face) const override
        {
            return face == kBitmapFace ? std::vector<int>{8, 10} : std::vector<int>{};
        }
        bool IsScalable(const std::string& face) const override { return face != kBitmapFace; }
    } fonts;
    DesktopFonts desktop;
    desktop.has_face = [](const std::string& face) {
        return face == kBitmapFace || face == "Noto Sans Mono";
    };
    desktop.fixed_pitch.lfFaceName = "Noto Sans Mono";
    desktop.fixed_pitch.lfHeight = 15;   // 11 points at 96 dpi
    MemoryProfile profile;
    profile.WriteString("Editor Settings", "FontFace", "No Such Face Anywhere");
    profile.WriteInt("Editor Settings", "FontHeight", 10);
    CEditorColorScheme scheme(profile);
    scheme.SetDesktopFonts(desktop);
    scheme.LoadFont();
    ASSERT_EQ(scheme.GetFont().lfFaceName, "Noto Sans Mono");

    ScriptedPrompt prompt;
    const SettingsHost host{prompt, {}};
    COptionsFormatPropertyPage page(scheme, fonts, 96, host);
    page.EnsureInitialized();
    EXPECT_EQ(page.FaceCombo().SelectedFace(), "Noto Sans Mono");
    EXPECT_EQ(page.FaceCombo().SelectedFontType(), 1);
    EXPECT_EQ(page.FaceCombo().itemText(0).toStdString(), kBitmapFace);   // the list stays first
    EXPECT_EQ(page.SizeCombo().currentText(), "11");

    // Another window and back: the added face is found again, not added twice.
    page.SelectWindow(FormatWindow::All);
    page.SelectWindow(FormatWindow::Editor);
    EXPECT_EQ(page.FaceCombo().count(), 2);
    EXPECT_EQ(page.FaceCombo().SelectedFace(), "Noto Sans Mono");
}

// On this machine's own fonts: whatever they are, the Format page shows the face and size the
// editor uses. It needs a desktop fixed font that scales; a machine with only bitmap faces
// skips it.
TEST(FormatPageOnThisScreen, ShowsTheFaceAndSizeTheEditorUses)
{
    MemoryProfile profile;
    profile.WriteString("Editor Settings", "FontFace", "No Such Face Anywhere");
    profile.WriteInt("Editor Settings", "FontHeight", 10);
    CEditorColorScheme scheme(profile);
    scheme.SetDesktopFonts(desktop_fonts());
    scheme.LoadFont();
    const LogFont used = scheme.GetFont();
    const SystemFontCatalog fonts;
    if (used.lfFaceName.empty() || !fonts.IsScalable(used.lfFaceName))
        GTEST_SKIP() << "the desktop's fixed font \"" << used.lfFaceName << "\" does not scale";
    EXPECT_NE(used.lfFaceName, "No Such Face Anywhere");
    EXPECT_GE(used.lfHeight, MulDiv(int(kReadablePoints), 96, 72));

    ScriptedPrompt prompt;
    const SettingsHost host{prompt, {}};
    COptionsFormatPropertyPage page(scheme, fonts, 96, host);
    page.EnsureInitialized();
    EXPECT_EQ(page.FaceCombo().SelectedFace(), used.lfFaceName);
    EXPECT_EQ(page.SizeCombo().currentText().trimmed().toInt(), MulDiv(used.lfHeight, 72, 96));
}

}  // namespace
