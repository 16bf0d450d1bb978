// The assembler's Advanced category: word access to SFRs, overlapping code and data spaces,
// the priority of source options, the macro preprocessor and the number of registers.
#pragma once

#include "assembler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class CAssemblerAdvancedPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4117;

    CAssemblerAdvancedPage(CAssemblerSettings& set, bool per_file, const SettingsHost& host);

    AsmAdvancedValues ReadControls() const;
    void ShowValues(const AsmAdvancedValues& values);
    // Brings back the set's defaults and clears the override.
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CAssemblerSettings& set_;
    QCheckBox* word_access_sfr_ = nullptr;
    QCheckBox* overlap_code_data_ = nullptr;
    QCheckBox* source_options_priority_ = nullptr;
    QCheckBox* macro_preprocessor_ = nullptr;
    QButtonGroup* registers_ = nullptr;
};
