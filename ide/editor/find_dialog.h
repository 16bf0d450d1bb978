// The Find dialog (3002, "Find"): the find text with its history and the expression menu, the
// options, the direction, Find Next, Mark All and Cancel. It drives a FindCommand, which
// searches and keeps the last search; the dialog shows and takes the fields.
#pragma once

#include "editor_dialog.h"
#include "find_command.h"

class CFindTextCombo;
class CMenuBitmapButton;
class QCheckBox;
class QPushButton;
class QRadioButton;

namespace find_dialog_ids {
inline constexpr int kDialog = 3002;
inline constexpr int kFindNext = 1;   // the OK button
inline constexpr int kCancel = 2;
inline constexpr int kMarkAll = 2002;
inline constexpr int kMenuButton = 2003;
inline constexpr int kAllOpenDocuments = 2006;
inline constexpr int kRegularExpression = 2007;
inline constexpr int kDown = 2011;
inline constexpr int kUp = 2012;
inline constexpr int kMatchCase = 2013;
inline constexpr int kFindText = 2022;
inline constexpr int kWholeWord = 2023;
}  // namespace find_dialog_ids

class CEditorFindDialog : public EditorDialog {
    Q_OBJECT
public:
    CEditorFindDialog(FindCommand& command, const QStringList& history,
                      const FindDialogFields& fields, QWidget* parent);

    // The fields as the dialog ended with them.
    const FindDialogFields& Fields() const { return fields_; }

    void OnMarkAll();
    void OnExpressionMenu();

protected:
    void accept() override;   // Find Next
    void reject() override;

private:
    void CreateControls();
    QWidget* CreateOptions();
    void OnInitDialog();
    void ShowFields();
    void TakeFields();
    void UpdateEnabling();

    FindCommand& command_;
    const QStringList& history_;
    FindDialogFields fields_;
    CFindTextCombo* find_combo_ = nullptr;
    CMenuBitmapButton* menu_button_ = nullptr;
    QCheckBox* whole_word_ = nullptr;
    QCheckBox* match_case_ = nullptr;
    QCheckBox* regular_expression_ = nullptr;
    QCheckBox* all_open_documents_ = nullptr;
    QRadioButton* up_ = nullptr;
    QRadioButton* down_ = nullptr;
    QPushButton* find_next_ = nullptr;
    QPushButton* mark_all_ = nullptr;
};
