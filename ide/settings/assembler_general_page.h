// The assembler's General category: case sensitivity, nop elimination, branch expanding, the
// code and data models, the chip and the user's macro definitions.
#pragma once

#include "assembler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class QPlainTextEdit;

class CAssemblerGeneralPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4115;

    CAssemblerGeneralPage(CAssemblerSettings& set, bool per_file, const SettingsHost& host);

    AsmGeneralValues ReadControls() const;
    void ShowValues(const AsmGeneralValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CAssemblerSettings& set_;
    QCheckBox* case_sensitive_ = nullptr;
    QCheckBox* nop_elimination_ = nullptr;
    QCheckBox* branch_expand_ = nullptr;
    QButtonGroup* code_model_ = nullptr;
    QButtonGroup* data_model_ = nullptr;
    QComboBox* chip_ = nullptr;
    QPlainTextEdit* defines_ = nullptr;
};
