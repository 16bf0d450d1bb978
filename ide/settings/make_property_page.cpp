// The make page.
#include "make_property_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace {

// Lays out the make page's two radio groups and its check box, and ties them to the make settings
// through fields_. The constructor binds the settings, OnInitDialog makes the controls and fills
// them, and OnOK writes them back.
QGroupBox* radio_box(const char* title, std::initializer_list<QAbstractButton*> on_screen)
{
    auto* box = new QGroupBox(title);
    auto* column = new QVBoxLayout(box);
    for (QAbstractButton* button : on_screen)
        column->addWidget(button);
    return box;
}

}  // namespace

CMakePropertyPage::CMakePropertyPage(CMakeSettings& set, const SettingsHost& host)
    : CSettingsPage(kTemplateId, host), fields_(*this, bind_page(set, kTemplateId))
{
    SetHelpEntries(fields_.HelpEntries());
}

void CMakePropertyPage::OnInitDialog()
{
    QButtonGroup* break_on = fields_.Radios(
        "BreakOn", {"Warnings", "Errors", "Fatal Errors", "All Sources Processed"});
    QButtonGroup* after_compile =
        fields_.Radios("AfterCompile", {"Stop", "Run Linker", "Run Librarian"});
    QCheckBox* auto_dependencies = fields_.Check("AutoDependencies", "Check Auto Dependencies");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(radio_box("Break Make On ", {break_on->button(0), break_on->button(1),
                                                   break_on->button(2), break_on->button(3)}));
    // Button ids follow the text list, so "Run Linker" is 1 and "Run Librarian" is 2; only the
    // screen order is swapped here. Swapping the texts instead would change what gets stored.
    layout->addWidget(radio_box("After Compiling ", {after_compile->button(0),
                                                     after_compile->button(2),
                                                     after_compile->button(1)}));
    layout->addWidget(auto_dependencies);
    layout->addStretch(1);
    // Comes last because the controls it fills are made by the calls above.
    fields_.ShowStored();
}

void CMakePropertyPage::OnOK()
{
    fields_.Store(Host().prompt);
}
