// The compiler's General category: keywords, assembler source, warnings, source options, the
// macro preprocessor, SFRs, the warning and error limits, the chip and the macro definitions.
#pragma once

#include "compiler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class QPlainTextEdit;

class CCompilerGeneralPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4123;

    CCompilerGeneralPage(CCompilerSettings& set, bool per_file, const SettingsHost& host);

    CcGeneralValues ReadControls() const;
    void ShowValues(const CcGeneralValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CCompilerSettings& set_;
    QCheckBox* strict_ansi_ = nullptr;
    QCheckBox* generate_asm_source_ = nullptr;
    QCheckBox* ignore_warnings_ = nullptr;
    QCheckBox* source_options_priority_ = nullptr;
    QCheckBox* macro_preprocessor_ = nullptr;
    QCheckBox* sfr_static_ = nullptr;
    ReadOnlySpinEdit* max_warnings_ = nullptr;
    ReadOnlySpinEdit* max_errors_ = nullptr;
    QComboBox* chip_ = nullptr;
    QPlainTextEdit* defines_ = nullptr;
};
