// The Find in Files dialog (4103): the text with its history and the expression menu, the file
// masks and the folder with theirs, the options and the pane the lines go to. It shows and
// takes the fields; the command searches.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "editor_dialog.h"
#include "find_in_files_fields.h"
#include "profile.h"

class CFindTextCombo;
class CMenuBitmapButton;
class QCheckBox;
class QComboBox;
class QPushButton;

namespace find_in_files_ids {
inline constexpr int kDialog = 4103;
inline constexpr int kFind = 1;   // the OK button
inline constexpr int kCancel = 2;
inline constexpr int kBrowse = 2000;
inline constexpr int kMenuButton = 2003;
inline constexpr int kRegularExpression = 2007;
inline constexpr int kSubfolders = 2008;
inline constexpr int kOutputToPane2 = 2009;
inline constexpr int kFindText = 2022;
inline constexpr int kMasks = 2023;
inline constexpr int kFolder = 2024;
inline constexpr int kWholeWord = 2025;
inline constexpr int kMatchCase = 2102;
}  // namespace find_in_files_ids

// Asks the user for a folder under a title; nothing when cancelled.
using TitledFolderChooser =
    std::function<std::optional<std::string>(QWidget* owner, const QString& title)>;

class CFindInFilesDialog : public EditorDialog {
    Q_OBJECT
public:
    CFindInFilesDialog(FindInFilesHistories& histories, Profile& profile,
                       const FindInFilesFields& fields, TitledFolderChooser choose_folder,
                       QWidget* parent = nullptr);

    const FindInFilesFields& Fields() const { return fields_; }

    void OnExpressionMenu();
    void OnBrowseFolder();
    // Find: takes the fields into the histories and the profile and closes the dialog.
    void accept() override;

private:
    void CreateControls();
    QLayout* CreateOptions();
    void OnInitDialog();
    void ShowFields();
    void TakeFields();
    void OnTextChange();
    // Puts the combo's text at the front of the history, then lists the history in the combo
    // with its first entry selected.
    static void TakeHistory(QStringList& history, QComboBox& combo);

    FindInFilesHistories& histories_;
    Profile& profile_;
    FindInFilesFields fields_;
    TitledFolderChooser choose_folder_;
    CMenuBitmapButton* menu_button_ = nullptr;
    QComboBox* masks_combo_ = nullptr;
    CFindTextCombo* find_combo_ = nullptr;
    QComboBox* folder_combo_ = nullptr;
    QCheckBox* regular_expression_ = nullptr;
    QCheckBox* subfolders_ = nullptr;
    QCheckBox* match_case_ = nullptr;
    QCheckBox* whole_word_ = nullptr;
    QCheckBox* output_to_pane_2_ = nullptr;
    QPushButton* find_ = nullptr;
};
