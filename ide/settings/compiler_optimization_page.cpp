// The compiler's Optimization category.
#include "compiler_optimization_page.h"

#include <QVBoxLayout>

namespace {

// Shows the optimization switches of a compiler option set as check boxes, four of which can be
// used only while the basic one is ticked. Values go from the set to the boxes in OnInitDialog and
// back in OnOK, packed as CcOptimizationValues. ApplyEnabling keeps the four boxes in step with
// the basic one and runs both after a user's click and after ShowValues.
enum : int {
    kLocalOverride = 2360, kBasicOpt = 2238, kNopElimination = 2239, kInstrShortening = 2240,
    kDeadCodeElim = 2241, kPeephole = 2242, kDefault = 2243
};

}  // namespace

CCompilerOptimizationPage::CCompilerOptimizationPage(CCompilerSettings& set, bool per_file,
                                                     const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    SetHelpEntries({{kDefault, kDefault}, {kLocalOverride, kLocalOverride},
                    {kBasicOpt, kBasicOpt}, {kNopElimination, kNopElimination},
                    {kInstrShortening, kInstrShortening}, {kDeadCodeElim, kDeadCodeElim},
                    {kPeephole, kPeephole}});
}

void CCompilerOptimizationPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    basic_opt_ = make_check(*this, kBasicOpt, "Basic optimization");
    nop_elimination_ =
        make_check(*this, kNopElimination, "Nop elimination of aligned code labels");
    instr_shortening_ = make_check(*this, kInstrShortening, "Instruction shortening");
    dead_code_elim_ = make_check(*this, kDeadCodeElim, "Dead code elimination");
    peephole_ = make_check(*this, kPeephole, "Redundancy code elimination (peephole)");
    // Qt emits clicked for the user's action but not for setChecked, so code that ticks the box
    // itself has to call ApplyEnabling afterwards.
    connect(basic_opt_, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
    layout->addWidget(basic_opt_);
    auto* enabled_by_basic = new QVBoxLayout;
    enabled_by_basic->setContentsMargins(20, 0, 0, 0);   // set in under the box that enables them
    for (QWidget* box : {nop_elimination_, instr_shortening_, dead_code_elim_, peephole_})
        enabled_by_basic->addWidget(box);
    layout->addLayout(enabled_by_basic);
    layout->addStretch(1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "Default", [this] { OnDefault(); }));
    ShowValues(load_cc_optimization(set_));
}

void CCompilerOptimizationPage::ApplyEnabling()
{
    // Changes only whether the four boxes can be used, not their ticks, so ticking the basic box
    // again brings back the earlier choice.
    const bool basic = basic_opt_->isChecked();
    for (QWidget* box : {nop_elimination_, instr_shortening_, dead_code_elim_, peephole_})
        box->setEnabled(basic);
}

CcOptimizationValues CCompilerOptimizationPage::ReadControls() const
{
    // The order must match the members of CcOptimizationValues: all six are ints, so the compiler
    // would not notice a swap.
    return {check_value(local_override_),  check_value(basic_opt_),
            check_value(nop_elimination_), check_value(instr_shortening_),
            check_value(dead_code_elim_),  check_value(peephole_)};
}

void CCompilerOptimizationPage::ShowValues(const CcOptimizationValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(basic_opt_, values.basic_opt);
    set_check(nop_elimination_, values.nop_elimination);
    set_check(instr_shortening_, values.instr_shortening);
    set_check(dead_code_elim_, values.dead_code_elim);
    set_check(peephole_, values.peephole);
    // Has to follow the update of basic_opt_, whose new state it reads.
    ApplyEnabling();
}

void CCompilerOptimizationPage::OnDefault()
{
    // After Default the basic box is ticked and the other four are clear but enabled; the set
    // still holds its old values until OnOK.
    CcOptimizationValues values = ReadControls();
    default_cc_optimization(values);
    ShowValues(values);
}

void CCompilerOptimizationPage::OnOK()
{
    store_cc_optimization(ReadControls(), set_);
}
