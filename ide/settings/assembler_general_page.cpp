// The assembler's General category.
#include "assembler_general_page.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "model_groups.h"

namespace {

// The code model buttons use 2136 to 2138. The data model names just its first id and runs on to
// kDataTiny + 4, which is 2143; the next number, 2144, belongs to kNopElimination, so a sixth
// button would collide with it.
enum : int {
    kLocalOverride = 2346, kCaseSensitive = 2155, kNopElimination = 2144, kBranchExpand = 2154,
    kCodeSmall = 2136, kCodeLarge = 2137, kCodeHuge = 2138, kDataTiny = 2139, kChip = 2145,
    kDefines = 2120, kDefault = 2152
};

}  // namespace

CAssemblerGeneralPage::CAssemblerGeneralPage(CAssemblerSettings& set, bool per_file,
                                             const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    // Each button of a group leads to the help topic of the group's first button, so Large and
    // Huge open the topic of Small.
    SetHelpEntries({{kLocalOverride, kLocalOverride}, {kCaseSensitive, kCaseSensitive},
                    {kBranchExpand, kBranchExpand}, {kNopElimination, kNopElimination},
                    {kCodeSmall, kCodeSmall}, {kCodeLarge, kCodeSmall}, {kCodeHuge, kCodeSmall},
                    {kDataTiny, kDataTiny}, {kDataTiny + 1, kDataTiny}, {kDataTiny + 2, kDataTiny},
                    {kDataTiny + 3, kDataTiny}, {kDataTiny + 4, kDataTiny}, {kDefines, kDefines},
                    {kChip, kChip}, {kDefault, kDefault}});
}

// Creates the controls, lays them out and fills them from the set at the end. The control pointers
// declared by this page are null before that, so nothing may read or show values earlier.
void CAssemblerGeneralPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    case_sensitive_ = make_check(*this, kCaseSensitive, "Case sensitive assembly");
    nop_elimination_ = make_check(*this, kNopElimination, "Nop elimination of code labels");
    branch_expand_ = make_check(*this, kBranchExpand, "Automatic branch expanding");
    grid->addWidget(case_sensitive_, 0, 0);
    grid->addWidget(nop_elimination_, 1, 0);
    grid->addWidget(branch_expand_, 2, 0);
    // Starts in row 0 of the second column and spans three rows, so the box stands beside the
    // three check boxes. The data model box then takes row 3 across both columns.
    grid->addWidget(make_radio_box(*this, "Code Model ",
                                   {{kCodeSmall, "Small"}, {kCodeLarge, "Large"},
                                    {kCodeHuge, "Huge"}},
                                   code_model_),
                    0, 1, 3, 1);
    grid->addWidget(make_data_model_box(*this, kDataTiny, data_model_), 3, 0, 1, 2);
    auto* chip_row = new QHBoxLayout;
    chip_ = make_chip_list(*this, kChip);
    auto* chip_label = new QLabel("         Chip Architecture:");
    chip_label->setBuddy(chip_);
    chip_row->addWidget(chip_label);
    chip_row->addWidget(chip_);
    chip_row->addStretch(1);
    layout->addLayout(grid);
    layout->addLayout(chip_row);
    defines_ = AddControl(kDefines, new QPlainTextEdit);
    // Tab moves on to the next control and does not put a tab character among the definitions.
    defines_->setTabChangesFocus(true);
    // The stretch of 1 gives the spare height of the page to the definitions.
    layout->addWidget(defines_, 1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "&Default", [this] { OnDefault(); }));
    ShowValues(load_asm_general(set_));
}

AsmGeneralValues CAssemblerGeneralPage::ReadControls() const
{
    // Matched to the fields of AsmGeneralValues by position, so a field added or moved there must
    // be added or moved here. The chip is stored as its row in the list, so reordering that list
    // changes what a stored number means.
    return {check_value(local_override_), check_value(case_sensitive_),
            check_value(nop_elimination_), check_value(branch_expand_),
            radio_value(code_model_),      radio_value(data_model_),
            chip_->currentIndex(),         defines_->toPlainText().toStdString()};
}

// Shows the given values without touching the set; used for the first filling and again for the
// defaults.
void CAssemblerGeneralPage::ShowValues(const AsmGeneralValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(case_sensitive_, values.case_sensitive);
    set_check(nop_elimination_, values.nop_elimination);
    set_check(branch_expand_, values.branch_expand);
    set_radio(code_model_, values.code_model);
    set_radio(data_model_, values.data_model);
    set_choice(chip_, values.chip);
    // Setting the text anew would lose the cursor position and the undo history, so an unchanged
    // text is left as it is.
    if (defines_->toPlainText().toStdString() != values.defines)
        defines_->setPlainText(QString::fromStdString(values.defines));
}

// Works on a copy read from the controls, so the set stays as it was until OnOK, and fields that
// default_asm_general does not change come back as the user left them.
void CAssemblerGeneralPage::OnDefault()
{
    AsmGeneralValues values = ReadControls();
    default_asm_general(values);
    ShowValues(values);
}

// Stores everything the controls show, including defaults brought in by the button.
void CAssemblerGeneralPage::OnOK()
{
    store_asm_general(ReadControls(), set_);
}
