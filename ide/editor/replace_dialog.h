// The Replace dialog (3003, "Replace"): find and replace texts with their histories and
// expression menus, the options, the scope, Find Next, Replace, Replace All and Cancel. It
// drives a ReplaceCommand; Replace All runs as one step of the view's undo.
#pragma once

#include "editor_dialog.h"
#include "replace_command.h"

class CFindTextCombo;
class CMenuBitmapButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace replace_dialog_ids {
inline constexpr int kDialog = 3003;
inline constexpr int kCancel = 2;
inline constexpr int kFindMenuButton = 2004;
inline constexpr int kReplaceMenuButton = 2005;
inline constexpr int kRegularExpression = 2007;
inline constexpr int kMatchCase = 2013;
inline constexpr int kReplace = 2016;
inline constexpr int kReplaceAll = 2017;
inline constexpr int kReplaceText = 2018;
inline constexpr int kSelection = 2019;
inline constexpr int kWholeFile = 2020;
inline constexpr int kFindNext = 2021;
inline constexpr int kFindText = 2022;
inline constexpr int kWholeWord = 2023;
}  // namespace replace_dialog_ids

// Gathers the changes made between the two calls into one step of undo.
class UndoGrouping {
public:
    virtual ~UndoGrouping() = default;
    virtual void BeginUndoGroup() = 0;
    virtual void EndUndoGroup() = 0;
};

class CEditorReplaceDialog : public EditorDialog {
    Q_OBJECT
public:
    CEditorReplaceDialog(ReplaceCommand& command, EditorSearchState& state,
                         UndoGrouping& undo, QWidget* parent);

    void OnFindNext();
    void OnReplace();
    void OnReplaceAll();
    void OnFindExpressionMenu();
    void OnReplaceExpressionMenu();

protected:
    void reject() override;

private:
    void CreateControls();
    QWidget* CreateOptions();
    void OnInitDialog();
    void TakeControls();
    void FillLists();
    void UpdateEnabling();

    ReplaceCommand& command_;
    EditorSearchState& state_;
    UndoGrouping& undo_;
    CFindTextCombo* find_combo_ = nullptr;
    CFindTextCombo* replace_combo_ = nullptr;
    CMenuBitmapButton* find_menu_ = nullptr;
    CMenuBitmapButton* replace_menu_ = nullptr;
    QCheckBox* whole_word_ = nullptr;
    QCheckBox* match_case_ = nullptr;
    QCheckBox* regular_expression_ = nullptr;
    QRadioButton* selection_ = nullptr;
    QRadioButton* whole_file_ = nullptr;
    QPushButton* find_next_ = nullptr;
    QPushButton* replace_ = nullptr;
    QPushButton* replace_all_ = nullptr;
};
