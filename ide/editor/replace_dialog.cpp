/*
 * Drives find and replace through the command's own fields: the controls are filled from them
 * once, and copied back into them before each command. The command buttons leave the dialog open,
 * so steps can follow each other, and each refills both lists from the shared search state. Cancel
 * ends the dialog and adds both texts to the histories. The command, the state and the undo
 * grouping are held by reference and must outlive the dialog.
 */
#include "replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "expression_popup.h"
#include "find_text_combo.h"
#include "menu_bitmap_button.h"

using namespace replace_dialog_ids;

CEditorReplaceDialog::CEditorReplaceDialog(ReplaceCommand& command,
                                           EditorSearchState& state, UndoGrouping& undo,
                                           QWidget* parent)
    : EditorDialog(parent), command_(command), state_(state), undo_(undo)
{
    setWindowTitle("Replace");
    CreateControls();
    OnInitDialog();
}

void CEditorReplaceDialog::CreateControls()
{
    // Registered as field, arrow, field, arrow, then the options and the buttons, which becomes
    // the tab order set below.
    find_combo_ = AddControl(kFindText, new CFindTextCombo);
    find_menu_ = AddControl(kFindMenuButton, new CMenuBitmapButton(kArrowBitmap));
    replace_combo_ = AddControl(kReplaceText, new CFindTextCombo);
    replace_menu_ = AddControl(kReplaceMenuButton, new CMenuBitmapButton(kArrowBitmap));
    QWidget* options = CreateOptions();
    find_next_ = AddControl(kFindNext, new QPushButton("&Find Next"));
    replace_ = AddControl(kReplace, new QPushButton("&Replace"));
    replace_all_ = AddControl(kReplaceAll, new QPushButton("Replace &All"));
    auto* cancel = AddControl(kCancel, new QPushButton("&Cancel"));
    find_next_->setDefault(true);
    // Without this a focused button would take over Enter from Find Next.
    for (QPushButton* button : {replace_, replace_all_, cancel})
        button->setAutoDefault(false);

    auto* fields = new QGridLayout;
    AddFieldRow(*fields, 0, "Fi&nd what:", find_combo_, find_menu_);
    AddFieldRow(*fields, 1, "Re&place with:", replace_combo_, replace_menu_);
    LayOutBesideButtons(fields, options, {find_next_, replace_, replace_all_, cancel});

    SetTabOrderByControls();

    // Connected for the find field alone, as the replacement text, which may be empty, has no say
    // in the enabling.
    connect(find_combo_, &QComboBox::editTextChanged, this, [this] { UpdateEnabling(); });
    connect(find_menu_, &QPushButton::clicked, this, [this] { OnFindExpressionMenu(); });
    connect(replace_menu_, &QPushButton::clicked, this, [this] { OnReplaceExpressionMenu(); });
    connect(find_next_, &QPushButton::clicked, this, [this] { OnFindNext(); });
    connect(replace_, &QPushButton::clicked, this, [this] { OnReplace(); });
    connect(replace_all_, &QPushButton::clicked, this, [this] { OnReplaceAll(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The three option boxes on the left, the scope group on the right.
QWidget* CEditorReplaceDialog::CreateOptions()
{
    whole_word_ = AddWholeWordBox(kWholeWord);
    match_case_ = AddMatchCaseBox(kMatchCase);
    regular_expression_ = AddRegularExpressionBox(kRegularExpression);
    selection_ = AddControl(kSelection, new QRadioButton("Se&lection"));
    whole_file_ = AddControl(kWholeFile, new QRadioButton("Wh&ole file"));

    // The box becomes the parent of both radio buttons, which makes them exclude each other.
    auto* scope = new QGroupBox("Replace in");
    auto* radios = new QVBoxLayout(scope);
    radios->addWidget(selection_);
    radios->addWidget(whole_file_);
    return OptionsBesideGroup({whole_word_, match_case_, regular_expression_}, scope);
}

void CEditorReplaceDialog::OnInitDialog()
{
    // A reference into the command, not a copy. Signals sent while the controls fill reach
    // UpdateEnabling, which reads the find field alone, so the fields stay intact until all
    // controls are set.
    const ReplaceDialogFields& fields = command_.Fields();
    find_combo_->setEditText(fields.find_text);
    replace_combo_->setEditText(fields.replace_text);
    whole_word_->setChecked(fields.whole_word);
    match_case_->setChecked(fields.match_case);
    regular_expression_->setChecked(fields.regular_expression);
    // A scope that is neither constant, such as -1, checks no button here, and TakeControls then
    // gives it back as -1.
    if (fields.scope == kScopeSelection)
        selection_->setChecked(true);
    else if (fields.scope == kScopeWholeFile)
        whole_file_->setChecked(true);
    selection_->setEnabled(command_.SelectionScopeAllowed());
    FillLists();
    UpdateEnabling();
}

// Writes straight into the command's fields; a command started without this would work with the
// previous entries.
void CEditorReplaceDialog::TakeControls()
{
    ReplaceDialogFields& fields = command_.Fields();
    fields.find_text = find_combo_->currentText();
    fields.replace_text = replace_combo_->currentText();
    fields.whole_word = whole_word_->isChecked();
    fields.match_case = match_case_->isChecked();
    fields.regular_expression = regular_expression_->isChecked();
    fields.scope = selection_->isChecked() ? kScopeSelection
                   : whole_file_->isChecked() ? kScopeWholeFile
                                              : -1;
}

void CEditorReplaceDialog::FillLists()
{
    find_combo_->FillList(state_.find_history);
    replace_combo_->FillList(state_.replace_history);
}

void CEditorReplaceDialog::UpdateEnabling()
{
    const bool text = ReplaceCommand::CanSearch(find_combo_->currentText());
    for (QPushButton* button : {find_next_, replace_, replace_all_})
        button->setEnabled(text);
}

void CEditorReplaceDialog::OnFindNext()
{
    // No accept() follows, so the dialog stays open, and the lists are refilled to match the
    // histories as they now stand.
    TakeControls();
    command_.OnFindNext();
    FillLists();
}

void CEditorReplaceDialog::OnReplace()
{
    TakeControls();
    command_.OnReplace();
    FillLists();
}

void CEditorReplaceDialog::OnReplaceAll()
{
    TakeControls();
    // The group makes the whole run one undo step. Begin and end must stay paired, so a return
    // added between them has to end the group too.
    undo_.BeginUndoGroup();
    command_.OnReplaceAll();
    undo_.EndUndoGroup();
    FillLists();
}

void CEditorReplaceDialog::OnFindExpressionMenu()
{
    open_expression_menu(*regular_expression_, *find_menu_, *find_combo_, kFindPiecesPopup);
}

void CEditorReplaceDialog::OnReplaceExpressionMenu()
{
    // The same box serves both arrows: opening the replacement menu also turns the find text into
    // an expression.
    open_expression_menu(*regular_expression_, *replace_menu_, *replace_combo_,
                         kReplacePiecesPopup);
}

// Cancel takes the fields too, so that the profile and the histories get what was entered.
void CEditorReplaceDialog::reject()
{
    // Comes first, since the histories are fed from the command's fields. Escape leads here as
    // well.
    TakeControls();
    add_to_history(state_.find_history, command_.Fields().find_text);
    add_to_history(state_.replace_history, command_.Fields().replace_text);
    QDialog::reject();
}
