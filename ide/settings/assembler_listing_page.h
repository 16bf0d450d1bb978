// The assembler's Listing category: whether a listing is made, what it includes, its title and
// its page format. While no listing is made, everything but Local Override and Default is
// disabled and keeps what it shows, which is stored as shown.
#pragma once

#include "assembler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class QGroupBox;

class CAssemblerListingPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4119;

    CAssemblerListingPage(CAssemblerSettings& set, bool per_file, const SettingsHost& host);

    AsmListingValues ReadControls() const;
    void ShowValues(const AsmListingValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void ApplyEnabling();

    CAssemblerSettings& set_;
    QCheckBox* generate_listing_ = nullptr;
    QCheckBox* list_date_ = nullptr;
    QCheckBox* list_symbols_ = nullptr;
    QCheckBox* list_xref_ = nullptr;
    QCheckBox* page_break_ = nullptr;
    QLineEdit* title_ = nullptr;
    ReadOnlySpinEdit* page_length_ = nullptr;
    ReadOnlySpinEdit* page_width_ = nullptr;
    QGroupBox* includes_ = nullptr;
    QGroupBox* format_ = nullptr;
};
