// The assembler's Advanced category.
#include "assembler_advanced_page.h"

#include <QVBoxLayout>

#include "model_groups.h"

namespace {

// Ids of the page's controls, used again as keys of the help entries. The registers row is given
// the first id alone, so the help entry for kRegisters16 fits as long as the second button takes
// the next number, 2151.
enum : int {
    kLocalOverride = 2104, kWordAccessSfr = 2147, kOverlapCodeData = 2146,
    kSourceOptionsPriority = 2148, kMacroPreprocessor = 2149, kRegisters8 = 2150,
    kRegisters16 = 2151, kDefault = 2153
};

}  // namespace

// The page keeps a reference to the set, so the set must outlive it and OnOK changes the caller's
// object.
CAssemblerAdvancedPage::CAssemblerAdvancedPage(CAssemblerSettings& set, bool per_file,
                                               const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    // Each pair leads from a control to its help topic. Both register buttons share the topic of
    // the first.
    SetHelpEntries({{kLocalOverride, kLocalOverride}, {kWordAccessSfr, kWordAccessSfr},
                    {kSourceOptionsPriority, kSourceOptionsPriority},
                    {kOverlapCodeData, kOverlapCodeData},
                    {kMacroPreprocessor, kMacroPreprocessor}, {kDefault, kDefault},
                    {kRegisters8, kRegisters8}, {kRegisters16, kRegisters8}});
}

// Builds the controls and then fills them from the set. The page's own control pointers are null
// until this has run, so ReadControls and ShowValues belong after it.
void CAssemblerAdvancedPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    word_access_sfr_ = make_check(*this, kWordAccessSfr, "Word access SFR");
    overlap_code_data_ = make_check(*this, kOverlapCodeData, "Overlap CODE and DATA spaces");
    source_options_priority_ =
        make_check(*this, kSourceOptionsPriority, "Source options priority");
    macro_preprocessor_ = make_check(*this, kMacroPreprocessor, "Run macro preprocessor");
    for (QWidget* box : {word_access_sfr_, overlap_code_data_, source_options_priority_,
                         macro_preprocessor_})
        layout->addWidget(box);
    layout->addLayout(make_registers_row(*this, kRegisters8, registers_));
    layout->addStretch(1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "&Default", [this] { OnDefault(); }));
    // Filling comes last, once the bottom row with the override's id and all the other controls
    // have been made.
    ShowValues(load_asm_advanced(set_));
}

AsmAdvancedValues CAssemblerAdvancedPage::ReadControls() const
{
    // The values are matched to the fields of AsmAdvancedValues by position, so the order here
    // must follow the order of the fields.
    return {check_value(local_override_), check_value(word_access_sfr_),
            check_value(overlap_code_data_), check_value(source_options_priority_),
            check_value(macro_preprocessor_), radio_value(registers_)};
}

void CAssemblerAdvancedPage::ShowValues(const AsmAdvancedValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(word_access_sfr_, values.word_access_sfr);
    set_check(overlap_code_data_, values.overlap_code_data);
    set_check(source_options_priority_, values.source_options_priority);
    set_check(macro_preprocessor_, values.macro_preprocessor);
    set_radio(registers_, values.registers);
}

// Changes the controls and not the set, so the defaults take effect when OnOK stores them. It
// starts from what the controls show, so a field that default_asm_advanced leaves alone keeps the
// user's choice.
void CAssemblerAdvancedPage::OnDefault()
{
    AsmAdvancedValues values = ReadControls();
    default_asm_advanced(values);
    ShowValues(values);
}

// The one place in this page where the controls are written back to the set.
void CAssemblerAdvancedPage::OnOK()
{
    store_asm_advanced(ReadControls(), set_);
}
