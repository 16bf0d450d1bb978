// The Local Override box and the Default button row of the tools' category pages.
#include "tool_category_page.h"

#include <QPushButton>

CToolCategoryPage::CToolCategoryPage(std::uint16_t template_id, bool per_file,
                                     const SettingsHost& host)
    : CCategoryPage(template_id, host), per_file_(per_file)
{
}

QCheckBox* CToolCategoryPage::MakeLocalOverride(int id)
{
    local_override_ = AddControl(id, new QCheckBox("Local Override"));
    // Hidden before the page is shown, it stays hidden when the page appears.
    if (!per_file_)
        local_override_->hide();
    return local_override_;
}

QHBoxLayout* CToolCategoryPage::MakeBottomRow(int override_id, int default_id,
                                           const char* default_text,
                                           std::function<void()> on_default)
{
    auto* row = new QHBoxLayout;
    row->addWidget(MakeLocalOverride(override_id));
    row->addStretch(1);
    auto* button = AddControl(default_id, new QPushButton(default_text));
    if (on_default)
        connect(button, &QPushButton::clicked, this, std::move(on_default));
    row->addWidget(button);
    return row;
}
