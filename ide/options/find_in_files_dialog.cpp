/*
 * Fills the dialog from the caller's fields, the stored options and the shared histories, and on
 * Find takes the answers into its own copy of the fields, the histories and the profile. The
 * constructor builds the controls first and then loads them, so the dialog is ready before it is
 * run. While it is open, each change of the text or the folder decides anew whether Find can be
 * pressed. The profile is written in accept(), but the histories already take the initial texts
 * when the dialog opens.
 */
#include "find_in_files_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "expression_popup.h"
#include "find_text_combo.h"
#include "menu_bitmap_button.h"

using namespace find_in_files_ids;

namespace {

// An editable field over a history. It never completes a typed text from the history by
// itself: the search must run on what the user typed, not on an older entry that begins so.
QComboBox* make_history_combo()
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    // Return would otherwise insert the typed text into the list; the entries come from the
    // history, through TakeHistory.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setCompleter(nullptr);
    combo->setMinimumContentsLength(30);
    return combo;
}

}  // namespace

CFindInFilesDialog::CFindInFilesDialog(FindInFilesHistories& histories, Profile& profile,
                                       const FindInFilesFields& fields,
                                       TitledFolderChooser choose_folder, QWidget* parent)
    : EditorDialog(parent), histories_(histories), profile_(profile), fields_(fields),
      choose_folder_(std::move(choose_folder))
{
    setWindowTitle("Find in Files");
    // The masks history starts with the usual kinds of file.
    if (histories_.masks.isEmpty())
        histories_.FillDefaultMasks();
    CreateControls();
    OnInitDialog();
}

void CFindInFilesDialog::CreateControls()
{
    find_combo_ = AddControl(kFindText, new CFindTextCombo);
    menu_button_ = AddControl(kMenuButton, new CMenuBitmapButton(kArrowBitmap));
    masks_combo_ = AddControl(kMasks, make_history_combo());
    folder_combo_ = AddControl(kFolder, make_history_combo());
    auto* browse = AddControl(kBrowse, new QPushButton("..."));
    QLayout* options = CreateOptions();
    find_ = AddControl(kFind, new QPushButton("&Find"));
    auto* cancel = AddControl(kCancel, new QPushButton("&Cancel"));
    // Push buttons in a dialog are auto-default, so Cancel or Browse would take Return while it
    // has the focus. Turning that off for both leaves Find as the default.
    find_->setDefault(true);
    cancel->setAutoDefault(false);
    browse->setAutoDefault(false);
    browse->setFixedWidth(30);

    auto* fields = new QGridLayout;
    AddFieldRow(*fields, 0, "Fi&nd what:", find_combo_, menu_button_);
    AddFieldRow(*fields, 1, "In files/file &types:", masks_combo_, nullptr);
    AddFieldRow(*fields, 2, "In f&older:", folder_combo_, browse);
    LayOutBesideButtons(fields, options, {find_, cancel});
    SetTabOrderByControls();

    // The masks have no such connection because Find does not depend on them: an empty masks field
    // is accepted.
    connect(find_combo_, &QComboBox::editTextChanged, this, [this] { OnTextChange(); });
    connect(folder_combo_, &QComboBox::editTextChanged, this, [this] { OnTextChange(); });
    connect(menu_button_, &QPushButton::clicked, this, [this] { OnExpressionMenu(); });
    connect(browse, &QPushButton::clicked, this, [this] { OnBrowseFolder(); });
    connect(find_, &QPushButton::clicked, this, [this] { accept(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
}

QLayout* CFindInFilesDialog::CreateOptions()
{
    regular_expression_ = AddRegularExpressionBox(kRegularExpression);
    subfolders_ = AddControl(kSubfolders, new QCheckBox("Loo&k in subfolders"));
    match_case_ = AddMatchCaseBox(kMatchCase);
    whole_word_ = AddWholeWordBox(kWholeWord);
    output_to_pane_2_ = AddControl(kOutputToPane2, new QCheckBox("Output to pane 2"));
    auto* options = new QGridLayout;
    options->addWidget(whole_word_, 0, 0);
    options->addWidget(match_case_, 1, 0);
    options->addWidget(regular_expression_, 2, 0);
    options->addWidget(subfolders_, 0, 1);
    options->addWidget(output_to_pane_2_, 1, 1);
    return options;
}

void CFindInFilesDialog::OnInitDialog()
{
    // The stored options go in before the controls are set, and the histories come after that
    // because TakeHistory reads the text just shown. It blocks the combos' signals, so Find's
    // state is brought up to date once at the end.
    load_find_in_files_options(profile_, fields_);
    ShowFields();
    TakeHistory(histories_.find_texts, *find_combo_);
    TakeHistory(histories_.folders, *folder_combo_);
    TakeHistory(histories_.masks, *masks_combo_);
    OnTextChange();
}

void CFindInFilesDialog::ShowFields()
{
    regular_expression_->setChecked(fields_.regular_expression);
    subfolders_->setChecked(fields_.look_in_subfolders);
    match_case_->setChecked(fields_.match_case);
    whole_word_->setChecked(fields_.whole_word);
    folder_combo_->setEditText(fields_.folder);
    find_combo_->setEditText(fields_.find_text);
    masks_combo_->setEditText(fields_.masks);
    output_to_pane_2_->setChecked(fields_.output_to_pane_2);
}

void CFindInFilesDialog::TakeFields()
{
    fields_.regular_expression = regular_expression_->isChecked();
    fields_.look_in_subfolders = subfolders_->isChecked();
    fields_.match_case = match_case_->isChecked();
    fields_.whole_word = whole_word_->isChecked();
    fields_.folder = folder_combo_->currentText();
    fields_.find_text = find_combo_->currentText();
    fields_.masks = masks_combo_->currentText();
    fields_.output_to_pane_2 = output_to_pane_2_->isChecked();
}

// The leading :: below picks the free function; inside the class the plain name means this member,
// which takes a combo and not a text.
void CFindInFilesDialog::TakeHistory(QStringList& history, QComboBox& combo)
{
    ::TakeHistory(history, combo.currentText());
    const QSignalBlocker blocker(combo);
    // clear() also empties the edit field, so the text is kept for the case of an empty history.
    // With entries, the first one is selected and its text is shown instead.
    const QString text = combo.currentText();
    combo.clear();
    combo.addItems(history);
    if (combo.count() > 0)
        combo.setCurrentIndex(0);
    else
        combo.setEditText(text);
}

void CFindInFilesDialog::OnTextChange()
{
    find_->setEnabled(!find_combo_->currentText().isEmpty() &&
                      !folder_combo_->currentText().isEmpty());
}

void CFindInFilesDialog::OnExpressionMenu()
{
    open_expression_menu(*regular_expression_, *menu_button_, *find_combo_, kFindPiecesPopup);
}

void CFindInFilesDialog::OnBrowseFolder()
{
    if (!choose_folder_)
        return;
    // A cancelled choice leaves the folder as it was. Setting the text sends editTextChanged, so
    // Find's state follows the new folder.
    if (std::optional<std::string> folder = choose_folder_(this, "Directory Name: "))
        folder_combo_->setEditText(QString::fromStdString(*folder));
}

void CFindInFilesDialog::accept()
{
    // The fields are read before TakeHistory rebuilds the combos, so they hold exactly what the
    // user entered.
    TakeFields();
    // accept() can also be called without the button, so the rule of OnTextChange is tested again:
    // "main" with an empty folder leaves the dialog open and the histories and the profile
    // untouched.
    if (fields_.find_text.isEmpty() || fields_.folder.isEmpty())
        return;
    TakeHistory(histories_.find_texts, *find_combo_);
    TakeHistory(histories_.folders, *folder_combo_);
    TakeHistory(histories_.masks, *masks_combo_);
    save_find_in_files_options(profile_, fields_);
    QDialog::accept();
}
