// The compiler's General category.
#include "compiler_general_page.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "model_groups.h"

namespace {

// Builds the controls of the General page and carries their states between the widgets and a
// compiler option set. OnInitDialog creates the controls and fills them from the set; after that
// the values travel together as one CcGeneralValues, which ReadControls gathers and ShowValues
// displays. OnDefault changes only what is on screen. The set is written in OnOK alone, so edits
// stay in the widgets until then.
enum : int {
    kLocalOverride = 2355, kStrictAnsi = 2200, kGenerateAsmSource = 2201, kIgnoreWarnings = 2202,
    kSourceOptionsPriority = 2203, kMacroPreprocessor = 2204, kSfrStatic = 2205,
    kMaxWarnings = 2333, kMaxErrors = 2335, kChip = 2199, kDefines = 2177, kDefault = 2208
};

// "Stop after" <spin> <what>.
QHBoxLayout* make_limit_row(QWidget* spin, const char* what)
{
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel("Stop after"));
    row->addWidget(spin);
    row->addWidget(new QLabel(what));
    row->addStretch(1);
    return row;
}

}  // namespace

// Leaves the control pointers null until OnInitDialog sets them, so ReadControls, ShowValues and
// OnOK must not run before it. The page holds a reference to the set, which therefore has to
// outlive the page.
CCompilerGeneralPage::CCompilerGeneralPage(CCompilerSettings& set, bool per_file,
                                           const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    SetHelpEntries({{kDefault, kDefault}, {kLocalOverride, kLocalOverride},
                    {kStrictAnsi, kStrictAnsi}, {kGenerateAsmSource, kGenerateAsmSource},
                    {kIgnoreWarnings, kIgnoreWarnings},
                    {kSourceOptionsPriority, kSourceOptionsPriority},
                    {kMacroPreprocessor, kMacroPreprocessor}, {kSfrStatic, kSfrStatic},
                    {kChip, kChip}, {kMaxWarnings, kMaxWarnings}, {kMaxErrors, kMaxErrors},
                    {kDefines, kDefines}});
}

void CCompilerGeneralPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    strict_ansi_ = make_check(*this, kStrictAnsi, "Strict ANSI keywords");
    generate_asm_source_ = make_check(*this, kGenerateAsmSource, "Generate assembler source");
    ignore_warnings_ = make_check(*this, kIgnoreWarnings, "Ignore warnings");
    source_options_priority_ =
        make_check(*this, kSourceOptionsPriority, "Source options priority");
    macro_preprocessor_ = make_check(*this, kMacroPreprocessor, "Run macro preprocessor");
    sfr_static_ = make_check(*this, kSfrStatic, "Treat SFR as static");
    QCheckBox* boxes[] = {strict_ansi_, generate_asm_source_, ignore_warnings_,
                                source_options_priority_, macro_preprocessor_, sfr_static_};
    // Fills the grid column by column: box 4 lands in row 1, column 1. The bound of 6 has to
    // follow the array's size.
    for (int i = 0; i < 6; ++i)
        grid->addWidget(boxes[i], i % 3, i / 3);
    layout->addLayout(grid);
    max_warnings_ = make_spin_edit(*this, kMaxWarnings, 0, kMaxWarningsLimit);
    max_errors_ = make_spin_edit(*this, kMaxErrors, 0, kMaxErrorsLimit);
    layout->addLayout(make_limit_row(max_warnings_, "warnings"));
    layout->addLayout(make_limit_row(max_errors_, "errors"));
    auto* chip_box = new QGroupBox("Chip Architecture: ");
    auto* chip_row = new QHBoxLayout(chip_box);
    chip_ = make_chip_list(*this, kChip);
    chip_row->addWidget(chip_);
    chip_row->addStretch(1);
    layout->addWidget(chip_box);
    defines_ = AddControl(kDefines, new QPlainTextEdit);
    // Tab moves on to the next control instead of typing a tab character into the definitions.
    defines_->setTabChangesFocus(true);
    layout->addWidget(defines_, 1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "&Default", [this] { OnDefault(); }));
    // Comes last because ShowValues writes to the controls made above.
    ShowValues(load_cc_general(set_));
}

CcGeneralValues CCompilerGeneralPage::ReadControls() const
{
    // Filled by position, so the order must match the members of CcGeneralValues. Ten of the
    // eleven are ints, and a swapped pair of them would still compile.
    return {check_value(local_override_),      check_value(strict_ansi_),
            check_value(generate_asm_source_), check_value(ignore_warnings_),
            check_value(source_options_priority_), check_value(macro_preprocessor_),
            check_value(sfr_static_),          max_warnings_->value(),
            max_errors_->value(),              chip_->currentIndex(),
            defines_->toPlainText().toStdString()};
}

void CCompilerGeneralPage::ShowValues(const CcGeneralValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(strict_ansi_, values.strict_ansi);
    set_check(generate_asm_source_, values.generate_asm_source);
    set_check(ignore_warnings_, values.ignore_warnings);
    set_check(source_options_priority_, values.source_options_priority);
    set_check(macro_preprocessor_, values.macro_preprocessor);
    set_check(sfr_static_, values.sfr_static);
    max_warnings_->setValue(values.max_warnings);
    max_errors_->setValue(values.max_errors);
    set_choice(chip_, values.chip);
    // Setting the text resets the edit's cursor and undo history, so it is skipped when nothing
    // differs, as after Default.
    if (defines_->toPlainText().toStdString() != values.defines)
        defines_->setPlainText(QString::fromStdString(values.defines));
}

void CCompilerGeneralPage::OnDefault()
{
    // Starts from the current controls because default_cc_general leaves the definitions alone;
    // they have to be in the values for ShowValues to find them unchanged.
    CcGeneralValues values = ReadControls();
    default_cc_general(values);
    ShowValues(values);
}

void CCompilerGeneralPage::OnOK()
{
    store_cc_general(ReadControls(), set_);
}
