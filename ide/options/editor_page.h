// The Options sheet's Editor page: the save and reload options, the view's scroll bars and
// selection margin, and the tab and indent sizes.
#pragma once

#include <QString>

#include "ide_options.h"
#include "settings_page.h"

class QCheckBox;
class QLineEdit;

namespace editor_page_ids {
inline constexpr std::uint16_t kDialog = 3005;
inline constexpr int kVertScrollBar = 2104;
inline constexpr int kHorzScrollBar = 2105;
inline constexpr int kSelectionMargin = 2106;
inline constexpr int kSaveBeforeTools = 2107;
inline constexpr int kPromptBeforeSave = 2108;
inline constexpr int kAutoReload = 2109;
inline constexpr int kTabSize = 2291;
inline constexpr int kIndentSize = 2292;
}  // namespace editor_page_ids

class COptionsEditorPropertyPage : public CSettingsPage {
public:
    COptionsEditorPropertyPage(CIdeOptions& options, const SettingsHost& host,
                               QWidget* parent = nullptr);

    // Takes the boxes; a size that is no number from 1 to 64 keeps the old one and is reported.
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void CreateControls();
    // The size of `text`, or `old_size` after telling the user `message` and the text.
    int TakeSize(const QLineEdit* edit, int old_size, const char* message);

    CIdeOptions& options_;
    QCheckBox* vert_scroll_bar_ = nullptr;
    QCheckBox* horz_scroll_bar_ = nullptr;
    QCheckBox* selection_margin_ = nullptr;
    QCheckBox* save_before_tools_ = nullptr;
    QCheckBox* prompt_before_save_ = nullptr;
    QCheckBox* auto_reload_ = nullptr;
    QLineEdit* tab_size_ = nullptr;
    QLineEdit* indent_size_ = nullptr;
};
