// The Options sheet's Format page: the windows whose colours and font can be chosen, the
// colour items of the chosen window, a colour for the chosen item, the font face and size, a
// sample in that font, and Get Default. Only the editor windows have a scheme; the page edits
// it in place, and the sheet's owner saves it on OK or puts it back on Cancel.
#pragma once

#include <optional>
#include <string>

#include "editor_color_scheme.h"
#include "font_catalog.h"
#include "settings_page.h"

class CColorCombo;
class CFontFaceCombo;
class CFontSizeCombo;
class CSampleStatic;
class QListWidget;
class QPushButton;

namespace format_page_ids {
inline constexpr std::uint16_t kDialog = 3006;
inline constexpr int kGetDefault = 2001;
inline constexpr int kItemColor = 2008;
inline constexpr int kFont = 2009;
inline constexpr int kSize = 2010;
inline constexpr int kColors = 2024;
inline constexpr int kWindow = 2025;
inline constexpr int kSample = 2026;
}  // namespace format_page_ids

// The windows of the "Window:" list, by their list data.
enum class FormatWindow { All = 0, Editor = 1, Workspace = 2, Output = 3 };

class COptionsFormatPropertyPage : public CSettingsPage {
public:
    COptionsFormatPropertyPage(CEditorColorScheme& scheme, const FontCatalog& fonts,
                               int logical_dpi, const SettingsHost& host,
                               QWidget* parent = nullptr);

    void OnOK() override;

    // The steps the controls run, also for tests.
    void OnWindowChange();
    void OnColorItemChange();
    void OnFontChange();
    void Apply();
    void OnGetDefault();

    // Selects the window of that list data and runs the window step.
    void SelectWindow(FormatWindow window);
    CColorCombo& ColorCombo() const { return *color_combo_; }
    CFontFaceCombo& FaceCombo() const { return *face_combo_; }
    CFontSizeCombo& SizeCombo() const { return *size_combo_; }
    CSampleStatic& Sample() const { return *sample_; }
    QListWidget& WindowList() const { return *window_list_; }
    QListWidget& ColorsList() const { return *colors_list_; }

protected:
    void OnInitDialog() override;

private:
    void CreateControls();
    void ReadControls();
    // The size combo's points; a size typed for a scalable face joins the list first.
    int ReadSize();
    void ShowSchemeFont();

    CEditorColorScheme& application_scheme_;
    const FontCatalog& fonts_;
    int logical_dpi_;
    QListWidget* window_list_ = nullptr;
    QListWidget* colors_list_ = nullptr;
    CColorCombo* color_combo_ = nullptr;
    CFontFaceCombo* face_combo_ = nullptr;
    CFontSizeCombo* size_combo_ = nullptr;
    CSampleStatic* sample_ = nullptr;
    QPushButton* get_default_ = nullptr;

    // The page's state as the controls were last read.
    CEditorColorScheme* scheme_ = nullptr;   // the scheme edited, null for the other windows
    int window_data_ = -1;
    int color_item_ = -1;
    std::optional<ColorRef> color_;
    std::string face_;
    int size_ = -1;
};
