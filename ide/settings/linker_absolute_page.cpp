// The linker's Absolute category.
#include "linker_absolute_page.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Edits the linker's output format and debug options through a plain struct of values rather than
// a field table. Opening the page loads the struct from the set and shows it; OK reads the
// controls back into one and stores that. The chosen format decides whether the other options are
// enabled. The file name edit is filled from the context's project name and is not among those
// values.
enum : int {
    kOmfXa = 2256, kIntelHex = 2257, kAomfXa = 2258, kAutoDependency = 2259, kDebugInfo = 2260,
    kPublicSymbols = 2261, kLocalSymbols = 2262, kLineNumbers = 2263, kFileName = 2264,
    kDefault = 2265, kIncludesGroup = 2344
};
// The format value is the button's position in the group, not its control id: 0 is OMF-XA and 1 is
// Intel Hex.
constexpr int kOmfXaFormat = 0;

}  // namespace

CLinkerAbsolutePage::CLinkerAbsolutePage(CLinkerSettings& set, const LinkerPageContext& context,
                                         const SettingsHost& host)
    : CCategoryPage(kTemplateId, host), set_(set), context_(context)
{
    // Intel Hex shares the topic of OMF-XA, the first button of the group.
    SetHelpEntries({{kDefault, kDefault}, {kOmfXa, kOmfXa}, {kIntelHex, kOmfXa},
                    {kAutoDependency, kAutoDependency}, {kDebugInfo, kDebugInfo},
                    {kPublicSymbols, kPublicSymbols}, {kLocalSymbols, kLocalSymbols},
                    {kLineNumbers, kLineNumbers}, {kFileName, kFileName}});
}

void CLinkerAbsolutePage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* formats = new QGroupBox("Absolute file format ");
    auto* format_row = new QHBoxLayout(formats);
    format_ = make_radio_group(
        *this, {{kOmfXa, "OMF-XA"}, {kIntelHex, "Intel Hex 386"}, {kAomfXa, "AOMF-XA"}});
    for (QAbstractButton* radio : format_->buttons())
        format_row->addWidget(radio);
    format_->button(2)->setEnabled(false);   // the AOMF-XA form is not offered
    layout->addWidget(formats);

    auto_dependency_ = make_check(*this, kAutoDependency, "Include auto dependency records");
    debug_info_ = make_check(*this, kDebugInfo, "Include debug info");
    layout->addWidget(auto_dependency_);
    layout->addWidget(debug_info_);
    includes_ = AddControl(kIncludesGroup, new QGroupBox("Absolute file includes: "));
    auto* included = new QVBoxLayout(includes_);
    public_symbols_ = make_check(*this, kPublicSymbols, "Public symbol debug info");
    local_symbols_ = make_check(*this, kLocalSymbols, "Local symbol debug info");
    line_numbers_ = make_check(*this, kLineNumbers, "Line number debug info");
    for (QWidget* box : {public_symbols_, local_symbols_, line_numbers_})
        included->addWidget(box);
    layout->addWidget(includes_);

    auto* name_group = new QGroupBox("Absolute file name:");
    auto* name_row = new QHBoxLayout(name_group);
    file_name_ = make_edit(*this, kFileName);
    name_row->addWidget(file_name_);
    layout->addWidget(name_group);
    auto* defaults = AddControl(kDefault, new QPushButton("Default"));
    layout->addWidget(defaults, 0, Qt::AlignRight);
    layout->addStretch(1);

    // Only the user's clicks arrive here; a format set from code is handled at the end of
    // ShowValues. The third button is disabled and needs no handler.
    connect(format_->button(0), &QAbstractButton::clicked, this, [this] { EnableIncludes(true); });
    connect(format_->button(1), &QAbstractButton::clicked, this, [this] { EnableIncludes(false); });
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
    set_edit_text(file_name_, context_.project_name);
    // Needs every control above to exist, since it sets them all and then their enabled state.
    ShowValues(load_linker_absolute(set_));
}

void CLinkerAbsolutePage::EnableIncludes(bool enable)
{
    // Disabling a box leaves its tick, so a switch to Intel Hex and back to OMF-XA shows the same
    // choices again.
    for (QWidget* control : std::initializer_list<QWidget*>{
             auto_dependency_, debug_info_, includes_, public_symbols_, local_symbols_,
             line_numbers_})
        control->setEnabled(enable);
}

LinkerAbsoluteValues CLinkerAbsolutePage::ReadControls() const
{
    // The struct is filled by position, so this order must follow the order of its members;
    // swapping two checks would still compile and mix up the options.
    return {radio_value(format_),         check_value(auto_dependency_),
            check_value(debug_info_),     check_value(public_symbols_),
            check_value(local_symbols_),  check_value(line_numbers_)};
}

void CLinkerAbsolutePage::ShowValues(const LinkerAbsoluteValues& values)
{
    set_radio(format_, values.format);
    set_check(auto_dependency_, values.auto_dependency);
    set_check(debug_info_, values.debug_info);
    set_check(public_symbols_, values.public_symbols);
    set_check(local_symbols_, values.local_symbols);
    set_check(line_numbers_, values.line_numbers);
    // Runs after the format is set, so loading and the Default button leave the boxes matching it:
    // format 0 enables them, any other value disables them.
    EnableIncludes(values.format == kOmfXaFormat);
}

void CLinkerAbsolutePage::OnDefault()
{
    // Starts from what the controls show, so a value that default_linker_absolute does not change
    // stays as the user left it. The set itself is not touched until OnOK.
    LinkerAbsoluteValues values = ReadControls();
    default_linker_absolute(values);
    set_edit_text(file_name_, context_.project_name);
    ShowValues(values);
}

void CLinkerAbsolutePage::OnOK()
{
    // The ticks of disabled boxes are passed along too, together with the format.
    store_linker_absolute(ReadControls(), set_);
}
