// The "Make" page of the project sheet: when a build stops, what follows the compiling and
// whether the automatic dependencies are checked. Each radio group stores the place of its
// button in control order, not on the screen: "Run Librarian" stands between "Stop" and
// "Run Linker" and stores 2.
#pragma once

#include <QButtonGroup>
#include <QCheckBox>

#include "make_settings.h"
#include "settings_page.h"

class CMakePropertyPage : public CSettingsPage {
public:
    static constexpr std::uint16_t kTemplateId = 4110;

    CMakePropertyPage(CMakeSettings& set, const SettingsHost& host);

    QButtonGroup* BreakOnGroup() const { return break_on_; }
    QButtonGroup* AfterCompileGroup() const { return after_compile_; }
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CMakeSettings& set_;
    QButtonGroup* break_on_ = nullptr;
    QButtonGroup* after_compile_ = nullptr;
    QCheckBox* auto_dependencies_ = nullptr;
};
