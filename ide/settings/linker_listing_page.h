// The linker's Listing category: whether the map file is made, what it includes and its page
// format. While no map is made, everything but the flag and Default is disabled and keeps
// what it shows, which is stored as shown.
#pragma once

#include <QGroupBox>
#include <QLabel>

#include "category_page.h"
#include "linker_values.h"
#include "page_controls.h"

class CLinkerListingPage : public CCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4131;

    CLinkerListingPage(CLinkerSettings& set, const SettingsHost& host);

    LinkerListingValues ReadControls() const;
    void ShowValues(const LinkerListingValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void ApplyEnabling();

    CLinkerSettings& set_;
    QCheckBox* generate_listing_ = nullptr;
    QCheckBox* memory_map_ = nullptr;
    QCheckBox* public_symbols_ = nullptr;
    QCheckBox* local_symbols_ = nullptr;
    QCheckBox* line_numbers_ = nullptr;
    QCheckBox* xref_ = nullptr;
    QGroupBox* includes_ = nullptr;
    QGroupBox* format_ = nullptr;
    ReadOnlySpinEdit* page_length_ = nullptr;
    ReadOnlySpinEdit* page_width_ = nullptr;
};
