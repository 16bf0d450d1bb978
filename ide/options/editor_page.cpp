/*
 * Shows the editor options as check boxes and two size edits, and writes them back on OK. The
 * constructor builds the controls, OnInitDialog copies the options into them, and OnOK copies them
 * back, so changes made on the page reach options_ only then. The sizes are free text and go
 * through TakeSize, which falls back to the old value when the text can't be parsed.
 */
#include "editor_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "page_controls.h"
#include "size_text.h"

using namespace editor_page_ids;

// `options` is kept by reference and written in OnOK, so it must outlive the page.
COptionsEditorPropertyPage::COptionsEditorPropertyPage(CIdeOptions& options,
                                                       const SettingsHost& host, QWidget* parent)
    : CSettingsPage(kDialog, host, parent), options_(options)
{
    CreateControls();
    SetHelpEntries({{kVertScrollBar, kVertScrollBar},
                    {kHorzScrollBar, kHorzScrollBar},
                    {kSelectionMargin, kSelectionMargin},
                    {kSaveBeforeTools, kSaveBeforeTools},
                    {kPromptBeforeSave, kPromptBeforeSave},
                    {kAutoReload, kAutoReload}});
}

void COptionsEditorPropertyPage::CreateControls()
{
    vert_scroll_bar_ = make_check(*this, kVertScrollBar, "Ve&rt&cal scroll bar");
    horz_scroll_bar_ = make_check(*this, kHorzScrollBar, "Hori&zontal scroll bar");
    selection_margin_ = make_check(*this, kSelectionMargin, "Sele&ction margin");
    save_before_tools_ = make_check(*this, kSaveBeforeTools, "&Save before running tools");
    prompt_before_save_ = make_check(*this, kPromptBeforeSave, "&Prompt before saving files");
    auto_reload_ = make_check(*this, kAutoReload,
                              "&Automatically reloads externally modified files");
    tab_size_ = make_edit(*this, kTabSize);
    indent_size_ = make_edit(*this, kIndentSize);

    auto* save_options = new QGroupBox("Save Options");
    auto* save_layout = new QVBoxLayout(save_options);
    // Adding a box to this layout makes the group box its parent, although it was created for the
    // page.
    for (QCheckBox* box : {save_before_tools_, prompt_before_save_, auto_reload_})
        save_layout->addWidget(box);

    auto* tab_label = new QLabel("&Tab size:");
    tab_label->setBuddy(tab_size_);
    auto* indent_label = new QLabel("&Indent size:");
    indent_label->setBuddy(indent_size_);
    auto* sizes = new QGridLayout;
    sizes->addWidget(tab_label, 0, 0);
    sizes->addWidget(tab_size_, 0, 1);
    sizes->addWidget(indent_label, 1, 0);
    sizes->addWidget(indent_size_, 1, 1);
    // The empty third column takes the spare width, which keeps the edits next to their labels.
    sizes->setColumnStretch(2, 1);

    auto* layout = new QVBoxLayout(this);
    for (QCheckBox* box : {vert_scroll_bar_, horz_scroll_bar_, selection_margin_})
        layout->addWidget(box);
    layout->addWidget(save_options);
    layout->addLayout(sizes);
    // Spare height collects at the bottom and doesn't spread the controls apart.
    layout->addStretch();
}

void COptionsEditorPropertyPage::OnInitDialog()
{
    // Each option read here has its counterpart in OnOK; an option added to only one of the two
    // would be shown but not kept, or overwritten with an unset control's value.
    prompt_before_save_->setChecked(options_.m_bPromptBeforeSave);
    save_before_tools_->setChecked(options_.m_bSaveBeforeTools);
    auto_reload_->setChecked(options_.m_bAutoReload);
    horz_scroll_bar_->setChecked(options_.m_bHorzScrollBar);
    selection_margin_->setChecked(options_.m_bSelectionMargin);
    vert_scroll_bar_->setChecked(options_.m_bVertScrollBar);
    indent_size_->setText(QString::number(options_.m_nIndentSize));
    tab_size_->setText(QString::number(options_.m_nTabSize));
}

// Returns the size to store and never fails: a rejected text is reported and `old_size` comes
// back. With an old size of 4 and a rejected "abc", the user sees "Invalid tab size: abc" and the
// option stays 4.
int COptionsEditorPropertyPage::TakeSize(const QLineEdit* edit, int old_size,
                                         const char* message)
{
    const std::string text = edit->text().toStdString();
    if (std::optional<int> size = parse_size_text(text))
        return *size;
    // `message` must end with its own separator, since the text is joined on directly. The edit
    // itself is not corrected.
    Host().prompt.Show(message + text, PromptIcon::Exclamation, PromptButtons::Ok);
    return old_size;
}

void COptionsEditorPropertyPage::OnOK()
{
    options_.m_bPromptBeforeSave = prompt_before_save_->isChecked();
    options_.m_bSaveBeforeTools = save_before_tools_->isChecked();
    options_.m_bAutoReload = auto_reload_->isChecked();
    options_.m_bHorzScrollBar = horz_scroll_bar_->isChecked();
    options_.m_bSelectionMargin = selection_margin_->isChecked();
    options_.m_bVertScrollBar = vert_scroll_bar_->isChecked();
    // By now the check boxes are stored, and a bad size doesn't undo them or stop the rest. The
    // two sizes are judged apart, so two bad texts give two messages, the tab size first.
    options_.m_nTabSize = TakeSize(tab_size_, options_.m_nTabSize, "Invalid tab size: ");
    options_.m_nIndentSize = TakeSize(indent_size_, options_.m_nIndentSize,
                                      "Invalid indent size: ");
}
