// The library page.
#include "library_property_page.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Shows the librarian's options as check boxes bound to the set's field table, with a Default
// button beside them. FieldControls does the loading, resetting and storing; the page supplies
// only the layout and one enabling rule.
constexpr int kDefault = 2341;

}  // namespace

CLibraryPropertyPage::CLibraryPropertyPage(CLibrarySettings& set, const SettingsHost& host)
    : CSettingsPage(kTemplateId, host), fields_(*this, bind_page(set, kTemplateId))
{
    SetHelpEntries(fields_.HelpEntries());
    // The Default button is no field, so the fields' help entries do not cover it.
    AddHelpEntries({{kDefault, kDefault}});
}

void CLibraryPropertyPage::OnInitDialog()
{
    auto* options = new QGroupBox("&Options");
    auto* column = new QVBoxLayout(options);
    fields_.AddChecks(column, {{"CaseSensitive", "Case sensitive library"},
                               {"WarnDuplicates", "Warning on duplicate symbols"},
                               {"ListFile", "Generate list file"},
                               {"IncludePublics", "Include publics in list file "},
                               {"StripDebug", "Strip debug information"}});
    auto* defaults = AddControl(kDefault, new QPushButton("&Default"));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(options, 1, Qt::AlignTop);
    layout->addWidget(defaults, 0, Qt::AlignTop);
    // Both boxes are looked up by id, so this has to follow AddChecks.
    fields_.EnableWhileChecked(ControlAs<QCheckBox>(fields_.Id("ListFile")),
                               {Control(fields_.Id("IncludePublics"))});
    connect(defaults, &QPushButton::clicked, this, [this] { OnDefault(); });
    // Comes last because it needs every control made and the enabling rule in place.
    fields_.ShowStored();
}

void CLibraryPropertyPage::OnDefault()
{
    fields_.ShowDefaults();
}

void CLibraryPropertyPage::OnOK()
{
    fields_.Store(Host().prompt);
}
