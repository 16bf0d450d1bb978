// The compiler's Code Generation category.
#include "compiler_code_gen_page.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "model_groups.h"

namespace {

// The two model ids are the first of a run: code models take 2209 to 2211 and data models 2212 to
// 2216, directly followed by the checks from 2217. There is no free id between the runs, so
// another model could not simply be appended to either.
enum : int {
    kLocalOverride = 2353, kCharUnsigned = 2217, kEnumsInt = 2218, kConstInCode = 2219,
    kConstNumberInt = 2220, kViaAssembler = 2221, kAnsiPromotion = 2222, kCodeSmall = 2209,
    kDataTiny = 2212, kDefault = 2223
};

}  // namespace

// Every check has a help entry of its own, while the radios of a group share the entry of their
// first button. The code model radio 2211 thus leads to 2209, and the data model radio 2214 to
// 2212.
CCompilerCodeGenPage::CCompilerCodeGenPage(CCompilerSettings& set, bool per_file,
                                           const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    std::vector<HelpEntry> entries = {{kDefault, kDefault}, {kLocalOverride, kLocalOverride}};
    for (int id = kCharUnsigned; id <= kAnsiPromotion; ++id)
        entries.push_back({id, id});
    for (int id = kCodeSmall; id <= kCodeSmall + 2; ++id)
        entries.push_back({id, kCodeSmall});
    for (int id = kDataTiny; id <= kDataTiny + 4; ++id)
        entries.push_back({id, kDataTiny});
    SetHelpEntries(entries);
}

// Builds the controls before loading the set into them, as ShowValues needs every pointer in
// place.
void CCompilerCodeGenPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    char_unsigned_ = make_check(*this, kCharUnsigned, "Treat char as unsigned");
    enums_int_ = make_check(*this, kEnumsInt, "Treat enums as int ");
    const_in_code_ = make_check(*this, kConstInCode, "Treat const as CODE");
    const_number_int_ = make_check(*this, kConstNumberInt, "Treat constant number as int");
    via_assembler_ = make_check(*this, kViaAssembler, "Compile via assembler");
    ansi_promotion_ = make_check(*this, kAnsiPromotion, "ANSI integral promotion");
    auto* grid = new QGridLayout;
    QCheckBox* boxes[] = {char_unsigned_,    enums_int_,     const_in_code_,
                          const_number_int_, via_assembler_, ansi_promotion_};
    // Fills the grid column by column, three checks to each. Index 2 lands in row 2 of column 0,
    // index 3 in row 0 of column 1 and index 5 in row 2 of column 1. The 6 must match the length
    // of `boxes`.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(boxes[i], i % 3, i / 3);
    layout->addLayout(grid);
    auto* models = new QHBoxLayout;
    // The box goes into the layout, while the button group comes back through `code_model_`, which
    // ReadControls and ShowValues use later. `data_model_` is filled the same way below, and its
    // box takes the spare width.
    models->addWidget(make_radio_box(
        *this, "Code Model ",
        {{kCodeSmall, "Small"}, {kCodeSmall + 1, "Large"}, {kCodeSmall + 2, "Huge"}},
        code_model_));
    models->addWidget(make_data_model_box(*this, kDataTiny, data_model_), 1);
    layout->addLayout(models);
    layout->addStretch(1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "Default", [this] { OnDefault(); }));
    ShowValues(load_cc_code_gen(set_));
}

// Matched by position to CcCodeGenValues. The seven checks and two radio groups must keep this
// order, or a choice would end up in another field.
CcCodeGenValues CCompilerCodeGenPage::ReadControls() const
{
    return {check_value(local_override_),   check_value(char_unsigned_),
            check_value(enums_int_),        check_value(const_in_code_),
            check_value(const_number_int_), check_value(via_assembler_),
            check_value(ansi_promotion_),   radio_value(code_model_),
            radio_value(data_model_)};
}

// Fills the controls both when the page is first loaded and after Default, so a new control
// belongs here as well as in ReadControls.
void CCompilerCodeGenPage::ShowValues(const CcCodeGenValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(char_unsigned_, values.char_unsigned);
    set_check(enums_int_, values.enums_int);
    set_check(const_in_code_, values.const_in_code);
    set_check(const_number_int_, values.const_number_int);
    set_check(via_assembler_, values.via_assembler);
    set_check(ansi_promotion_, values.ansi_promotion);
    set_radio(code_model_, values.code_model);
    set_radio(data_model_, values.data_model);
}

// Reads, changes and shows the values again without touching the set, so the defaults take effect
// only if OnOK follows.
void CCompilerCodeGenPage::OnDefault()
{
    CcCodeGenValues values = ReadControls();
    default_cc_code_gen(values);
    ShowValues(values);
}

void CCompilerCodeGenPage::OnOK()
{
    // The category consists of checks and radio groups with no typed text, and the store is called
    // without the host's prompt.
    store_cc_code_gen(ReadControls(), set_);
}
