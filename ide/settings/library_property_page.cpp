// The library page.
#include "library_property_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "page_controls.h"

namespace {

enum : int {
    kCaseSensitive = 2104, kWarnDuplicates = 2105, kListFile = 2106, kIncludePublics = 2342,
    kStripDebug = 2343, kDefault = 2341
};

}  // namespace

CLibraryPropertyPage::CLibraryPropertyPage(CLibrarySettings& set, const SettingsHost& host)
    : CSettingsPage(kTemplateId, host), set_(set)
{
    SetHelpEntries({{kCaseSensitive, kCaseSensitive}, {kWarnDuplicates, kWarnDuplicates},
                    {kListFile, kListFile}, {kIncludePublics, kIncludePublics},
                    {kStripDebug, kStripDebug}, {kDefault, kDefault}});
}

void CLibraryPropertyPage::OnInitDialog()
{
    auto* options = new QGroupBox("&Options");
    auto* column = new QVBoxLayout(options);
    case_sensitive_ = make_check(*this, kCaseSensitive, "Case sensitive library");
    warn_duplicates_ = make_check(*this, kWarnDuplicates, "Warning on duplicate symbols");
    list_file_ = make_check(*this, kListFile, "Generate list file");
    include_publics_ = make_check(*this, kIncludePublics, "Include publics in list file ");
    strip_debug_ = make_check(*this, kStripDebug, "Strip debug information");
    for (QWidget* box :
         {case_sensitive_, warn_duplicates_, list_file_, include_publics_, strip_debug_})
        column->addWidget(box);
    auto* defaults = AddControl(kDefault, new QPushButton("&Default"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options, 1, Qt::AlignTop);
    layout->addWidget(defaults, 0, Qt::AlignTop);
    connect(list_file_, &QCheckBox::clicked, this, [this] { ApplyEnabling(); });
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });

    set_check(case_sensitive_, set_.GetCaseSensitive());
    set_check(warn_duplicates_, set_.GetWarnDuplicates());
    set_check(list_file_, set_.GetListFile());
    set_check(include_publics_, set_.GetIncludePublics());
    set_check(strip_debug_, set_.GetStripDebug());
    ApplyEnabling();
}

void CLibraryPropertyPage::ApplyEnabling()
{
    include_publics_->setEnabled(list_file_->isChecked());
}

void CLibraryPropertyPage::OnDefault()
{
    set_check(case_sensitive_, 1);
    set_check(list_file_, 0);
    set_check(include_publics_, 0);
    set_check(strip_debug_, 1);
    set_check(warn_duplicates_, 0);
    ApplyEnabling();
}

void CLibraryPropertyPage::OnOK()
{
    set_.SetCaseSensitive(check_value(case_sensitive_));
    set_.SetWarnDuplicates(check_value(warn_duplicates_));
    set_.SetListFile(check_value(list_file_));
    set_.SetIncludePublics(check_value(include_publics_));
    set_.SetStripDebug(check_value(strip_debug_));
}
