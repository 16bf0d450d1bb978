// The compiler's Optimization category: basic optimization and the four optimizations it
// enables. A disabled box keeps its tick and is stored as shown.
#pragma once

#include "compiler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class CCompilerOptimizationPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4127;

    CCompilerOptimizationPage(CCompilerSettings& set, bool per_file, const SettingsHost& host);

    CcOptimizationValues ReadControls() const;
    void ShowValues(const CcOptimizationValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void ApplyEnabling();

    CCompilerSettings& set_;
    QCheckBox* basic_opt_ = nullptr;
    QCheckBox* nop_elimination_ = nullptr;
    QCheckBox* instr_shortening_ = nullptr;
    QCheckBox* dead_code_elim_ = nullptr;
    QCheckBox* peephole_ = nullptr;
};
