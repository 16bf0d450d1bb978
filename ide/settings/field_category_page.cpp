// Loading, the Default button, storing and the Local Override row of the category pages.
#include "field_category_page.h"

CFieldCategoryPage::CFieldCategoryPage(std::uint16_t template_id, PageFields fields,
                                       CategoryLayout layout, bool per_file,
                                       const SettingsHost& host)
    : CCategoryPage(template_id, host),
      fields_(*this, std::move(fields)),
      layout_(std::move(layout)),
      per_file_(per_file)
{
    // The layout adds the entries of its other buttons.
    SetHelpEntries(fields_.HelpEntries());
}

void CFieldCategoryPage::MakeControls()
{
    layout_.make_controls(*this);
}

void CFieldCategoryPage::OnInitDialog()
{
    MakeControls();
    fields_.ShowStored();
}

void CFieldCategoryPage::OnDefault()
{
    fields_.ShowDefaults();
    if (layout_.on_default)
        layout_.on_default(*this);
}

void CFieldCategoryPage::OnOK()
{
    fields_.Store(Host().prompt);
}

QPushButton* CFieldCategoryPage::MakeDefaultButton(int id, const char* text)
{
    auto* button = AddControl(id, new QPushButton(text));
    AddHelpEntries({{id, id}});
    connect(button, &QPushButton::clicked, this, [this] { OnDefault(); });
    return button;
}

QHBoxLayout* CFieldCategoryPage::MakeBottomRow(int default_id, const char* default_text)
{
    auto* row = new QHBoxLayout;
    QCheckBox* local_override = fields_.Check(fields_.OverrideField()->name, "Local Override");
    // Hidden before the page is shown, it stays hidden when the page appears.
    if (!per_file_)
        local_override->hide();
    row->addWidget(local_override);
    row->addStretch(1);
    row->addWidget(MakeDefaultButton(default_id, default_text));
    return row;
}
