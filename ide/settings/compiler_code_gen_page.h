// The compiler's Code Generation category: the type rules, compiling via the assembler, ANSI
// promotion and the code and data models.
#pragma once

#include "compiler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class CCompilerCodeGenPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4125;

    CCompilerCodeGenPage(CCompilerSettings& set, bool per_file, const SettingsHost& host);

    CcCodeGenValues ReadControls() const;
    void ShowValues(const CcCodeGenValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CCompilerSettings& set_;
    QCheckBox* char_unsigned_ = nullptr;
    QCheckBox* enums_int_ = nullptr;
    QCheckBox* const_in_code_ = nullptr;
    QCheckBox* const_number_int_ = nullptr;
    QCheckBox* via_assembler_ = nullptr;
    QCheckBox* ansi_promotion_ = nullptr;
    QButtonGroup* code_model_ = nullptr;
    QButtonGroup* data_model_ = nullptr;
};
