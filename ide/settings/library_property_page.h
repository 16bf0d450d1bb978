// The "Library" page of the project sheet: the librarian's options for library builds. The
// publics box applies to the list file only and is disabled while no list file is made,
// keeping its tick, which is stored as shown.
#pragma once

#include "field_controls.h"
#include "library_settings.h"
#include "settings_page.h"

class CLibraryPropertyPage : public CSettingsPage {
public:
    static constexpr std::uint16_t kTemplateId = CLibrarySettings::kLibraryPage;

    CLibraryPropertyPage(CLibrarySettings& set, const SettingsHost& host);

    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    FieldControls fields_;
};
