/*
 * Moves the search settings between a working copy, fields_, and the controls, and hands that copy
 * to the command. ShowFields writes the copy to the controls; TakeFields reads them back before a
 * search or a cancel. The controls must exist and be connected before the first fill, as their
 * signals update the search buttons. A search that succeeds closes the dialog, one that fails
 * leaves it open. `history` is held by reference and must outlive the dialog, while `fields` is
 * copied.
 */
#include "find_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "expression_popup.h"
#include "find_text_combo.h"
#include "menu_bitmap_button.h"

using namespace find_dialog_ids;

CEditorFindDialog::CEditorFindDialog(FindCommand& command, const QStringList& history,
                                     const FindDialogFields& fields, QWidget* parent)
    : EditorDialog(parent), command_(command), history_(history), fields_(fields)
{
    setWindowTitle("Find");
    CreateControls();
    OnInitDialog();
}

void CEditorFindDialog::CreateControls()
{
    auto* label = new QLabel("Fi&nd what:");
    find_combo_ = AddControl(kFindText, new CFindTextCombo);
    label->setBuddy(find_combo_);
    menu_button_ = AddControl(kMenuButton, new CMenuBitmapButton(kArrowBitmap));
    // The options are created between the field and the buttons because the order of registration
    // is the tab order.
    QWidget* options = CreateOptions();
    find_next_ = AddControl(kFindNext, new QPushButton("&Find Next"));
    mark_all_ = AddControl(kMarkAll, new QPushButton("&Mark All"));
    auto* cancel = AddControl(kCancel, new QPushButton("&Cancel"));
    find_next_->setDefault(true);
    // A push button in a dialog is auto-default and would take Enter while it has the focus; this
    // keeps Enter on Find Next.
    mark_all_->setAutoDefault(false);
    cancel->setAutoDefault(false);

    auto* field_row = new QHBoxLayout;
    field_row->addWidget(label);
    field_row->addWidget(find_combo_, 1);
    field_row->addWidget(menu_button_);
    LayOutBesideButtons(field_row, options, {find_next_, mark_all_, cancel});

    SetTabOrderByControls();

    connect(find_combo_, &QComboBox::editTextChanged, this, [this] { UpdateEnabling(); });
    connect(all_open_documents_, &QCheckBox::toggled, this, [this] { UpdateEnabling(); });
    connect(menu_button_, &QPushButton::clicked, this, [this] { OnExpressionMenu(); });
    connect(mark_all_, &QPushButton::clicked, this, [this] { OnMarkAll(); });
    connect(find_next_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

// The four option boxes on the left, the direction group on the right.
QWidget* CEditorFindDialog::CreateOptions()
{
    whole_word_ = AddWholeWordBox(kWholeWord);
    match_case_ = AddMatchCaseBox(kMatchCase);
    regular_expression_ = AddRegularExpressionBox(kRegularExpression);
    all_open_documents_ = AddControl(kAllOpenDocuments,
                                     new QCheckBox("Check &all open documents"));
    up_ = AddControl(kUp, new QRadioButton("&Up"));
    down_ = AddControl(kDown, new QRadioButton("&Down"));

    // With the group box as their common parent the two radio buttons exclude each other.
    auto* direction = new QGroupBox("Direction");
    auto* radios = new QHBoxLayout(direction);
    radios->addWidget(up_);
    radios->addWidget(down_);
    return OptionsBesideGroup({whole_word_, match_case_, regular_expression_, all_open_documents_},
                              direction);
}

// The fields go to the controls, the history to the combo's list; the search buttons wait for
// a text.
void CEditorFindDialog::OnInitDialog()
{
    ShowFields();
    find_combo_->FillList(history_);
    // Needed even after the fill above: an empty text set in an empty field sends no signal, and
    // FillList blocks the combo's.
    UpdateEnabling();
}

// Direction 0 checks Up and any other value Down, so a 5 would come back from TakeFields as 1.
void CEditorFindDialog::ShowFields()
{
    find_combo_->setEditText(fields_.find_text);
    whole_word_->setChecked(fields_.whole_word);
    match_case_->setChecked(fields_.match_case);
    regular_expression_->setChecked(fields_.regular_expression);
    all_open_documents_->setChecked(fields_.all_open_documents);
    (fields_.direction == 0 ? up_ : down_)->setChecked(true);
}

void CEditorFindDialog::TakeFields()
{
    fields_.find_text = find_combo_->currentText();
    fields_.whole_word = whole_word_->isChecked();
    fields_.match_case = match_case_->isChecked();
    fields_.regular_expression = regular_expression_->isChecked();
    fields_.all_open_documents = all_open_documents_->isChecked();
    fields_.direction = up_->isChecked() ? 0 : 1;
}

void CEditorFindDialog::UpdateEnabling()
{
    const bool text = FindCommand::CanSearch(find_combo_->currentText());
    find_next_->setEnabled(text);
    mark_all_->setEnabled(text && !all_open_documents_->isChecked());
}

void CEditorFindDialog::OnExpressionMenu()
{
    open_expression_menu(*regular_expression_, *menu_button_, *find_combo_, kFindPiecesPopup);
}

void CEditorFindDialog::accept()
{
    TakeFields();
    // Guards calls that do not come from the button, which is disabled for such a text.
    if (!FindCommand::CanSearch(fields_.find_text))
        return;
    const bool found = command_.FindNext(fields_);
    // history_ refers to the caller's list, so the refill shows it as it stands after the search,
    // found or not.
    find_combo_->FillList(history_);
    if (found)
        QDialog::accept();
}

void CEditorFindDialog::OnMarkAll()
{
    TakeFields();
    const bool marked = command_.MarkAll(fields_);
    // Brings whatever the command left in fields_ back to the controls, which matters when the
    // dialog stays open.
    ShowFields();
    if (marked)
        QDialog::accept();
}

// Fields() gives what was entered even after a cancel.
void CEditorFindDialog::reject()
{
    TakeFields();
    QDialog::reject();
}
