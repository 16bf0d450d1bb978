#include "replace_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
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
    auto* find_label = new QLabel("Fi&nd what:");
    find_combo_ = AddControl(kFindText, new CFindTextCombo);
    find_label->setBuddy(find_combo_);
    find_menu_ = AddControl(kFindMenuButton, new CMenuBitmapButton(kArrowBitmap));
    auto* replace_label = new QLabel("Re&place with:");
    replace_combo_ = AddControl(kReplaceText, new CFindTextCombo);
    replace_label->setBuddy(replace_combo_);
    replace_menu_ = AddControl(kReplaceMenuButton, new CMenuBitmapButton(kArrowBitmap));
    QWidget* options = CreateOptions();
    find_next_ = AddControl(kFindNext, new QPushButton("&Find Next"));
    replace_ = AddControl(kReplace, new QPushButton("&Replace"));
    replace_all_ = AddControl(kReplaceAll, new QPushButton("Replace &All"));
    auto* cancel = AddControl(kCancel, new QPushButton("&Cancel"));
    find_next_->setDefault(true);
    for (QPushButton* button : {replace_, replace_all_, cancel})
        button->setAutoDefault(false);

    auto* fields = new QGridLayout;
    fields->addWidget(find_label, 0, 0);
    fields->addWidget(find_combo_, 0, 1);
    fields->addWidget(find_menu_, 0, 2);
    fields->addWidget(replace_label, 1, 0);
    fields->addWidget(replace_combo_, 1, 1);
    fields->addWidget(replace_menu_, 1, 2);
    fields->setColumnStretch(1, 1);
    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(options);
    left->addStretch();
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {find_next_, replace_, replace_all_, cancel})
        buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    SetTabOrderByControls();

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
    whole_word_ = AddControl(kWholeWord, new QCheckBox("Match &whole word only"));
    match_case_ = AddControl(kMatchCase, new QCheckBox("Match ca&se"));
    regular_expression_ = AddControl(kRegularExpression, new QCheckBox("Regular &expression"));
    selection_ = AddControl(kSelection, new QRadioButton("Se&lection"));
    whole_file_ = AddControl(kWholeFile, new QRadioButton("Wh&ole file"));

    auto* boxes = new QVBoxLayout;
    for (QCheckBox* box : {whole_word_, match_case_, regular_expression_})
        boxes->addWidget(box);
    auto* scope = new QGroupBox("Replace in");
    auto* radios = new QVBoxLayout(scope);
    radios->addWidget(selection_);
    radios->addWidget(whole_file_);
    auto* options = new QWidget;
    auto* layout = new QGridLayout(options);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(boxes, 0, 0);
    layout->addWidget(scope, 0, 1, Qt::AlignTop);
    return options;
}

void CEditorReplaceDialog::OnInitDialog()
{
    const ReplaceDialogFields& fields = command_.Fields();
    find_combo_->setEditText(fields.find_text);
    replace_combo_->setEditText(fields.replace_text);
    whole_word_->setChecked(fields.whole_word);
    match_case_->setChecked(fields.match_case);
    regular_expression_->setChecked(fields.regular_expression);
    if (fields.scope == kScopeSelection)
        selection_->setChecked(true);
    else if (fields.scope == kScopeWholeFile)
        whole_file_->setChecked(true);
    selection_->setEnabled(command_.SelectionScopeAllowed());
    FillLists();
    UpdateEnabling();
}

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
    open_expression_menu(*regular_expression_, *replace_menu_, *replace_combo_,
                         kReplacePiecesPopup);
}

// Cancel takes the fields too, so that the profile and the histories get what was entered.
void CEditorReplaceDialog::reject()
{
    TakeControls();
    add_to_history(state_.find_history, command_.Fields().find_text);
    add_to_history(state_.replace_history, command_.Fields().replace_text);
    QDialog::reject();
}
