// The compiler's Advanced Code Generation category.
#include "compiler_adv_code_gen_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "model_groups.h"

namespace {

// The ids from kUnderscores to kWordAccessSfr, 2224 to 2232, must stay consecutive, because the
// constructor walks them as a range.
enum : int {
    kLocalOverride = 2351, kUnderscores = 2224, kInterruptCode = 2225, kStartupCode = 2226,
    kModuleTextSegs = 2227, kFuncTextSegs = 2228, kOverlapCodeData = 2229,
    kStrPointersInCode = 2230, kStrArgsInCode = 2231, kWordAccessSfr = 2232, kRegisters8 = 2233,
    kRegisters16 = 2234, kHeapLength = 2337, kStackLength = 2339, kDefault = 2235
};

// Adding the edit to a layout installed on the box makes the box its parent, whatever parent it
// had before. The box itself is parentless until the page's layout takes it in.
QGroupBox* make_length_box(const char* title, QLineEdit* edit)
{
    auto* box = new QGroupBox(title);
    auto* row = new QHBoxLayout(box);
    row->addWidget(edit);
    return box;
}

}  // namespace

// Only the help entries are set up here; the control pointers stay null until OnInitDialog runs.
CCompilerAdvCodeGenPage::CCompilerAdvCodeGenPage(CCompilerSettings& set, bool per_file,
                                                 const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    std::vector<HelpEntry> entries = {{kDefault, kDefault}, {kLocalOverride, kLocalOverride}};
    // Covers the nine option checks, each paired with its own id.
    for (int id = kUnderscores; id <= kWordAccessSfr; ++id)
        entries.push_back({id, id});
    // Both register radios are paired with the id of the 8-register one, so 2234 leads to 2233 and
    // the group shares one help entry.
    entries.insert(entries.end(), {{kHeapLength, kHeapLength}, {kStackLength, kStackLength},
                                   {kRegisters8, kRegisters8}, {kRegisters16, kRegisters8}});
    SetHelpEntries(entries);
}

// Creates the controls, lays them out and loads the set into them. ReadControls, ShowValues,
// OnDefault and OnOK all work through the pointers assigned here, so none of them may run earlier.
void CCompilerAdvCodeGenPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    underscores_ = make_check(*this, kUnderscores, "Generate underscores");
    interrupt_code_ = make_check(*this, kInterruptCode, "Generate interrupt code");
    startup_code_ = make_check(*this, kStartupCode, "Generate startup code");
    module_text_segs_ =
        make_check(*this, kModuleTextSegs, "Generate separate text segment for modules");
    func_text_segs_ =
        make_check(*this, kFuncTextSegs, "Generate separate text segment for functions");
    overlap_code_data_ = make_check(*this, kOverlapCodeData, "Overlap CODE and DATA spaces");
    str_pointers_in_code_ =
        make_check(*this, kStrPointersInCode, "Default str initialized pointers to CODE");
    str_args_in_code_ =
        make_check(*this, kStrArgsInCode, "Default function str arguments to CODE");
    word_access_sfr_ = make_check(*this, kWordAccessSfr, "Word access SFR");
    // The order of this list is the order of the checks on the page, so a new check must be added
    // here as well as created above.
    for (QWidget* box : {underscores_, interrupt_code_, startup_code_, module_text_segs_,
                         func_text_segs_, overlap_code_data_, str_pointers_in_code_,
                         str_args_in_code_, word_access_sfr_})
        layout->addWidget(box);
    layout->addLayout(make_registers_row(*this, kRegisters8, registers_));
    heap_length_ = make_digit_edit(*this, kHeapLength);
    stack_length_ = make_digit_edit(*this, kStackLength);
    // Both edits are single-line, so the page's event filter swallows Enter in them. Without these
    // calls the key would pass on to the sheet and press its OK.
    SetWantReturn(heap_length_);
    SetWantReturn(stack_length_);
    auto* lengths = new QHBoxLayout;
    lengths->addWidget(make_length_box("Heap length:", heap_length_));
    lengths->addWidget(make_length_box("Stack length:", stack_length_));
    layout->addLayout(lengths);
    layout->addStretch(1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "Default", [this] { OnDefault(); }));
    // Loading must come last, because ShowValues writes to every control, including the Local
    // Override check in the bottom row.
    ShowValues(load_cc_adv_code_gen(set_));
}

// The values are matched to CcAdvCodeGenValues by position, so this list must follow its member
// order. The lengths are handed on as the text typed, without any check here; that is left to the
// store on OK.
CcAdvCodeGenValues CCompilerAdvCodeGenPage::ReadControls() const
{
    return {check_value(local_override_),    check_value(underscores_),
            check_value(interrupt_code_),    check_value(startup_code_),
            check_value(module_text_segs_),  check_value(func_text_segs_),
            check_value(overlap_code_data_), check_value(str_pointers_in_code_),
            check_value(str_args_in_code_),  check_value(word_access_sfr_),
            radio_value(registers_),         edit_text(heap_length_),
            edit_text(stack_length_)};
}

// Must cover the same controls as ReadControls. OnDefault sends the values through both, and a
// control left out here would go on showing its old state after Default.
void CCompilerAdvCodeGenPage::ShowValues(const CcAdvCodeGenValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(underscores_, values.underscores);
    set_check(interrupt_code_, values.interrupt_code);
    set_check(startup_code_, values.startup_code);
    set_check(module_text_segs_, values.module_text_segs);
    set_check(func_text_segs_, values.func_text_segs);
    set_check(overlap_code_data_, values.overlap_code_data);
    set_check(str_pointers_in_code_, values.str_pointers_in_code);
    set_check(str_args_in_code_, values.str_args_in_code);
    set_check(word_access_sfr_, values.word_access_sfr);
    set_radio(registers_, values.registers);
    set_edit_text(heap_length_, values.heap_length);
    set_edit_text(stack_length_, values.stack_length);
}

// Starts from what the controls show, so a field that default_cc_adv_code_gen does not set keeps
// what the user entered. The option set itself is untouched until OnOK.
void CCompilerAdvCodeGenPage::OnDefault()
{
    CcAdvCodeGenValues values = ReadControls();
    default_cc_adv_code_gen(values);
    ShowValues(values);
}

void CCompilerAdvCodeGenPage::OnOK()
{
    // The host's prompt goes along so that the store can report a length it does not accept.
    store_cc_adv_code_gen(ReadControls(), set_, Host().prompt);
}
