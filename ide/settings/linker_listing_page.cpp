// The linker's Listing category.
#include "linker_listing_page.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows whether a listing is made, what goes into it and its page size, and stores these on OK.
// OnInitDialog builds the controls and ends with ShowValues, which also sets the enabling;
// OnDefault goes through ShowValues too, so the groups follow the flag on that path as well. OnOK
// reads the controls whether they are enabled or not. The control pointers are null before
// OnInitDialog, so the other methods must not run earlier.
enum : int {
    kGenerateListing = 2266, kMemoryMap = 2267, kPublicSymbols = 2268, kLocalSymbols = 2269,
    kLineNumbers = 2270, kXref = 2271, kDefault = 2272, kIncludesGroup = 2276,
    kFormatGroup = 2277, kPageLength = 2331, kPageWidth = 2332
};

}  // namespace

CLinkerListingPage::CLinkerListingPage(CLinkerSettings& set, const SettingsHost& host)
    : CCategoryPage(kTemplateId, host), set_(set)
{
    SetHelpEntries({{kDefault, kDefault}, {kGenerateListing, kGenerateListing},
                    {kMemoryMap, kMemoryMap}, {kPublicSymbols, kPublicSymbols},
                    {kLocalSymbols, kLocalSymbols}, {kLineNumbers, kLineNumbers},
                    {kXref, kXref}, {kPageLength, kPageLength}, {kPageWidth, kPageWidth}});
}

void CLinkerListingPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    generate_listing_ = make_check(*this, kGenerateListing, "Generate listing file");
    auto* defaults = AddControl(kDefault, new QPushButton("Default"));
    top->addWidget(generate_listing_);
    top->addStretch(1);
    top->addWidget(defaults);
    layout->addLayout(top);

    // The five boxes go into this group's layout and so become its children; disabling the group
    // alone is then enough to disable them.
    includes_ = AddControl(kIncludesGroup, new QGroupBox("Listing file includes: "));
    auto* included = new QVBoxLayout(includes_);
    memory_map_ = make_check(*this, kMemoryMap, "Memory map");
    public_symbols_ = make_check(*this, kPublicSymbols, "Public symbols");
    local_symbols_ = make_check(*this, kLocalSymbols, "Local Symbols");
    line_numbers_ = make_check(*this, kLineNumbers, "Line number information ");
    xref_ = make_check(*this, kXref, "Cross reference report");
    for (QWidget* box : {memory_map_, public_symbols_, local_symbols_, line_numbers_, xref_})
        included->addWidget(box);
    layout->addWidget(includes_);

    // The group's labels and spins are disabled with the group.
    format_ = AddControl(kFormatGroup, new QGroupBox("Listing file format "));
    auto* form = new QFormLayout(format_);
    page_length_ = make_spin_edit(*this, kPageLength, kLinkerPageLengthMin, kLinkerPageLengthMax);
    page_width_ = make_spin_edit(*this, kPageWidth, kLinkerPageWidthMin, kLinkerPageWidthMax);
    form->addRow("Page length:", page_length_);
    form->addRow("Page width:", page_width_);
    layout->addWidget(format_);
    layout->addStretch(1);

    // The clicked signal comes from a user's click and not from setChecked, so ShowValues has to
    // call ApplyEnabling itself after setting the box.
    connect(generate_listing_, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
    ShowValues(load_linker_listing(set_));
}

void CLinkerListingPage::ApplyEnabling()
{
    // Only the enabled state changes here. Ticks and numbers stay, so switching the listing off
    // and on again brings back the same choices.
    const bool listing = generate_listing_->isChecked();
    includes_->setEnabled(listing);
    format_->setEnabled(listing);
}

LinkerListingValues CLinkerListingPage::ReadControls() const
{
    // Matched by position with LinkerListingValues: six flags, then length and width. Two flags
    // swapped here would still compile and be stored under each other's names.
    return {check_value(generate_listing_), check_value(memory_map_),
            check_value(public_symbols_),   check_value(local_symbols_),
            check_value(line_numbers_),     check_value(xref_),
            page_length_->value(),          page_width_->value()};
}

void CLinkerListingPage::ShowValues(const LinkerListingValues& values)
{
    set_check(generate_listing_, values.generate_listing);
    set_check(memory_map_, values.memory_map);
    set_check(public_symbols_, values.public_symbols);
    set_check(local_symbols_, values.local_symbols);
    set_check(line_numbers_, values.line_numbers);
    set_check(xref_, values.xref);
    page_length_->setValue(values.page_length);
    page_width_->setValue(values.page_width);
    // Must follow the setting of generate_listing_, whose new state it reads.
    ApplyEnabling();
}

void CLinkerListingPage::OnDefault()
{
    // With the defaults the flag is on, so both groups end up enabled even if they were disabled
    // before the click.
    LinkerListingValues values = ReadControls();
    default_linker_listing(values);
    ShowValues(values);
}

void CLinkerListingPage::OnOK()
{
    store_linker_listing(ReadControls(), set_);
}
