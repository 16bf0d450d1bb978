// The make page.
#include "make_property_page.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include "page_controls.h"

namespace {

enum : int {
    kWarnings = 2107, kErrors = 2108, kFatalErrors = 2109, kAllSources = 2110, kStop = 2111,
    kRunLinker = 2112, kRunLibrarian = 2113, kAutoDependencies = 2114
};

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
    : CSettingsPage(kTemplateId, host), set_(set)
{
    SetHelpEntries({{kWarnings, kWarnings}, {kErrors, kWarnings}, {kFatalErrors, kWarnings},
                    {kAllSources, kWarnings}, {kStop, kStop}, {kRunLinker, kStop},
                    {kRunLibrarian, kStop}, {kAutoDependencies, kAutoDependencies}});
}

void CMakePropertyPage::OnInitDialog()
{
    break_on_ = make_radio_group(*this, {{kWarnings, "Warnings"},
                                         {kErrors, "Errors"},
                                         {kFatalErrors, "Fatal Errors"},
                                         {kAllSources, "All Sources Processed"}});
    after_compile_ = make_radio_group(
        *this, {{kStop, "Stop"}, {kRunLinker, "Run Linker"}, {kRunLibrarian, "Run Librarian"}});
    auto_dependencies_ = make_check(*this, kAutoDependencies, "Check Auto Dependencies");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(radio_box("Break Make On ", {break_on_->button(0), break_on_->button(1),
                                                   break_on_->button(2), break_on_->button(3)}));
    layout->addWidget(radio_box("After Compiling ", {after_compile_->button(0),
                                                     after_compile_->button(2),
                                                     after_compile_->button(1)}));
    layout->addWidget(auto_dependencies_);
    layout->addStretch(1);

    set_radio(break_on_, set_.GetBreakOn());
    set_radio(after_compile_, set_.GetAfterCompile());
    set_check(auto_dependencies_, set_.GetAutoDependencies());
}

void CMakePropertyPage::OnOK()
{
    set_.SetBreakOn(radio_value(break_on_));
    set_.SetAutoDependencies(check_value(auto_dependencies_));
    set_.SetAfterCompile(radio_value(after_compile_));
}
