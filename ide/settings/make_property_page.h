// The "Make" page of the project sheet: when a build stops, what follows the compiling and
// whether the automatic dependencies are checked. Each radio group stores the place of its
// button in control order, not on the screen: "Run Librarian" stands between "Stop" and
// "Run Linker" and stores 2.
#pragma once

#include "field_controls.h"
#include "make_settings.h"
#include "settings_page.h"

class CMakePropertyPage : public CSettingsPage {
public:
    static constexpr std::uint16_t kTemplateId = CMakeSettings::kMakePage;

    CMakePropertyPage(CMakeSettings& set, const SettingsHost& host);

    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    FieldControls fields_;
};
