// The linker's Advanced category.
#include "linker_locations_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "page_controls.h"

namespace {

// Offers five multi-line texts on one spot and lets five radio buttons pick the one in view.
// MakeControls builds the radios and takes the edits from the page's fields by name; a click then
// passes the radio's index to ShowEdit, which switches the stack. One index serves the radio, the
// edits_ entry and the stack page, so the radio list, kEditFields and the Edit enum must keep the
// same order: XDATA is 2 in each.
enum : int {
    kCodeRadio = 2312, kDataRadio = 2313, kXDataRadio = 2314, kLinkCodeRadio = 2315,
    kAttributeRadio = 2316, kReset = 2311
};

// The fields of the edits, in the order of their radio buttons.
constexpr std::string_view kEditFields[] = {"CodeSegs", "DataSegs", "XDataSegs", "LinkCodeSegs",
                                            "AttrList"};

}  // namespace

CLinkerLocationsPage::CLinkerLocationsPage(PageFields fields, const SettingsHost& host)
    : CFieldCategoryPage(CLinkerSettings::kAdvancedPage, std::move(fields), {}, false, host)
{
    // The edits have no help topics; the radio buttons and Reset have.
    SetHelpEntries({{kCodeRadio, kCodeRadio}, {kDataRadio, kDataRadio},
                    {kXDataRadio, kXDataRadio}, {kLinkCodeRadio, kLinkCodeRadio},
                    {kAttributeRadio, kAttributeRadio}, {kReset, kReset}});
}

void CLinkerLocationsPage::MakeControls()
{
    auto* layout = new QVBoxLayout(this);
    auto* group = new QGroupBox("Segment Locations ");
    auto* inside = new QHBoxLayout(group);
    radios_ = make_radio_group(*this, {{kCodeRadio, "&CODE"},
                                       {kDataRadio, "&DATA"},
                                       {kXDataRadio, "&XDATA"},
                                       {kLinkCodeRadio, "&Link CODE"},
                                       {kAttributeRadio, "&Attribute"}});
    auto* buttons = new QVBoxLayout;
    for (QAbstractButton* radio : radios_->buttons())
        buttons->addWidget(radio);
    buttons->addStretch(1);
    auto* reset = AddControl(kReset, new QPushButton("&Reset"));
    buttons->addWidget(reset);
    inside->addLayout(buttons);
    // The five edits lie on one rectangle; one of them is seen at a time.
    stack_ = new QStackedLayout;
    for (std::size_t i = 0; i < edits_.size(); ++i) {
        edits_[i] = Fields().TextBox(kEditFields[i]);
        // Without wrapping, a line on screen is a line of the text, so a long statement scrolls
        // sideways and is not mistaken for several.
        edits_[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        stack_->addWidget(edits_[i]);
    }
    inside->addLayout(stack_, 1);
    layout->addWidget(group);
    connect(radios_, &QButtonGroup::idClicked, this, [this](int edit) { ShowEdit(edit); });
    connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });
    // The idClicked signal reports clicks, so the starting radio and the starting edit are both
    // set here to agree.
    set_radio(radios_, kCode);
    ShowEdit(kCode);
}

void CLinkerLocationsPage::ShowEdit(int edit)
{
    stack_->setCurrentIndex(edit);
}

int CLinkerLocationsPage::ShownEdit() const
{
    return stack_->currentIndex();
}

void CLinkerLocationsPage::OnReset()
{
    // Clears the hidden edits too, not just the one in view. Setting the plain text also drops an
    // edit's undo history, so the user can't undo a reset.
    for (QPlainTextEdit* edit : edits_)
        edit->setPlainText(QString());
}
