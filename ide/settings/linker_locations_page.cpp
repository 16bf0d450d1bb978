// The linker's Advanced category.
#include "linker_locations_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "page_controls.h"

namespace {

enum : int {
    kCodeRadio = 2312, kDataRadio = 2313, kXDataRadio = 2314, kLinkCodeRadio = 2315,
    kAttributeRadio = 2316, kReset = 2311
};
constexpr int kEditIds[] = {2255, 2256, 2257, 2258, 2259};

std::string plain_text(const QPlainTextEdit* edit)
{
    return edit->toPlainText().toStdString();
}

}  // namespace

CLinkerLocationsPage::CLinkerLocationsPage(CLinkerSettings& set, const SettingsHost& host)
    : CCategoryPage(kTemplateId, host), set_(set)
{
    SetHelpEntries({{kCodeRadio, kCodeRadio}, {kDataRadio, kDataRadio},
                    {kXDataRadio, kXDataRadio}, {kLinkCodeRadio, kLinkCodeRadio},
                    {kAttributeRadio, kAttributeRadio}, {kReset, kReset}});
}

void CLinkerLocationsPage::OnInitDialog()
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
        edits_[i] = AddControl(kEditIds[i], new QPlainTextEdit);
        edits_[i]->setLineWrapMode(QPlainTextEdit::NoWrap);
        stack_->addWidget(edits_[i]);
    }
    inside->addLayout(stack_, 1);
    layout->addWidget(group);
    connect(radios_, &QButtonGroup::idClicked, this, [this](int edit) { ShowEdit(edit); });
    connect(reset, &QPushButton::clicked, this, [this] { OnReset(); });

    ShowValues(load_linker_locations(set_));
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

LinkerLocationTexts CLinkerLocationsPage::ReadControls() const
{
    return {plain_text(edits_[kCode]), plain_text(edits_[kData]), plain_text(edits_[kXData]),
            plain_text(edits_[kLinkCode]), plain_text(edits_[kAttributes])};
}

void CLinkerLocationsPage::ShowValues(const LinkerLocationTexts& texts)
{
    const std::string* in_order[] = {&texts.code, &texts.data, &texts.xdata, &texts.link_code,
                                     &texts.attributes};
    for (std::size_t i = 0; i < edits_.size(); ++i)
        edits_[i]->setPlainText(QString::fromStdString(*in_order[i]));
}

void CLinkerLocationsPage::OnReset()
{
    ShowValues({});
}

void CLinkerLocationsPage::OnOK()
{
    store_linker_locations(ReadControls(), set_, Host().prompt);
}
