// The assembler's Listing category.
#include "assembler_listing_page.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Ids of the page's controls, which serve as their own help topics too: every pair below names the
// same number twice.
enum : int {
    kLocalOverride = 2104, kGenerateListing = 2162, kListDate = 2163, kListSymbols = 2164,
    kListXref = 2165, kTitle = 2166, kPageLength = 2325, kPageWidth = 2327, kPageBreak = 2170,
    kDefault = 2169
};

}  // namespace

// The set is held by reference and must live longer than the page.
CAssemblerListingPage::CAssemblerListingPage(CAssemblerSettings& set, bool per_file,
                                             const SettingsHost& host)
    : CToolCategoryPage(kTemplateId, per_file, host), set_(set)
{
    SetHelpEntries({{kLocalOverride, kLocalOverride}, {kDefault, kDefault},
                    {kGenerateListing, kGenerateListing}, {kListDate, kListDate},
                    {kListSymbols, kListSymbols}, {kListXref, kListXref},
                    {kPageBreak, kPageBreak}, {kTitle, kTitle}, {kPageLength, kPageLength},
                    {kPageWidth, kPageWidth}});
}

// Builds a check box for the listing itself and two group boxes for its details, then fills them.
// The group boxes are kept as members because ApplyEnabling switches them as a whole.
void CAssemblerListingPage::OnInitDialog()
{
    auto* layout = new QVBoxLayout(this);
    generate_listing_ = make_check(*this, kGenerateListing, "Generate listing file");
    // The clicked signal comes from the user's own clicks and not from setChecked, so ShowValues
    // has to call ApplyEnabling itself.
    connect(generate_listing_, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
    layout->addWidget(generate_listing_);

    includes_ = new QGroupBox("Listing file includes: ");
    auto* included = new QVBoxLayout(includes_);
    list_date_ = make_check(*this, kListDate, "Current date");
    list_symbols_ = make_check(*this, kListSymbols, "Symbol table");
    list_xref_ = make_check(*this, kListXref, "Cross reference info");
    for (QWidget* box : {list_date_, list_symbols_, list_xref_})
        included->addWidget(box);
    layout->addWidget(includes_);

    format_ = new QGroupBox("Listing file format: ");
    auto* form = new QFormLayout(format_);
    title_ = make_edit(*this, kTitle);
    page_length_ = make_spin_edit(*this, kPageLength, kPageLengthMin, kPageLengthMax);
    page_width_ = make_spin_edit(*this, kPageWidth, kPageWidthMin, kPageWidthMax);
    page_break_ = make_check(*this, kPageBreak, "Page break after length");
    form->addRow("Title:", title_);
    form->addRow("Page length:", page_length_);
    form->addRow("Page width: ", page_width_);
    form->addRow(page_break_);
    layout->addWidget(format_);
    layout->addStretch(1);
    layout->addLayout(MakeBottomRow(kLocalOverride, kDefault, "Default", [this] { OnDefault(); }));
    // ShowValues reaches every control of the page, so it must follow their creation; it also sets
    // the first enabled state of the two boxes.
    ShowValues(load_asm_listing(set_));
}

// Disabling a group box disables the controls inside it but leaves their contents. A user who
// turns the listing off and on again finds the title, lengths and check marks unchanged.
void CAssemblerListingPage::ApplyEnabling()
{
    const bool listing = generate_listing_->isChecked();
    includes_->setEnabled(listing);
    format_->setEnabled(listing);
}

AsmListingValues CAssemblerListingPage::ReadControls() const
{
    // Matched to the fields of AsmListingValues by position: six check boxes, then the title, then
    // the page length before the page width. The last two are both numbers, so swapping them would
    // compile and quietly exchange them. Controls in a disabled box are read like the others.
    return {check_value(local_override_), check_value(generate_listing_),
            check_value(list_date_),      check_value(list_symbols_),
            check_value(list_xref_),      check_value(page_break_),
            edit_text(title_),            page_length_->value(),
            page_width_->value()};
}

void CAssemblerListingPage::ShowValues(const AsmListingValues& values)
{
    set_check(local_override_, values.local_override);
    set_check(generate_listing_, values.generate_listing);
    set_check(list_date_, values.list_date);
    set_check(list_symbols_, values.list_symbols);
    set_check(list_xref_, values.list_xref);
    set_check(page_break_, values.page_break);
    set_edit_text(title_, values.title);
    page_length_->setValue(values.page_length);
    page_width_->setValue(values.page_width);
    // Must come after the listing check box has been set, as it reads that box to decide whether
    // the two groups are enabled.
    ApplyEnabling();
}

// Starts from the values on the page, has the defaults put in and shows the result, which also
// brings the enabling up to date when the default changes the listing flag.
void CAssemblerListingPage::OnDefault()
{
    AsmListingValues values = ReadControls();
    // Unlike the defaults of the General and Advanced categories, these are worked out with the
    // set at hand as well as the values.
    default_asm_listing(values, set_);
    ShowValues(values);
}

// Stores the details even when the listing is turned off, since ReadControls does not look at the
// enabled state.
void CAssemblerListingPage::OnOK()
{
    store_asm_listing(ReadControls(), set_);
}
