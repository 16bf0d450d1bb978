// The compiler's Advanced Code Generation category: underscores, interrupt and startup code,
// text segments, overlapping spaces, where strings go, word access to SFRs, the number of
// registers and the heap and stack lengths. Enter in a length edit stays there.
#pragma once

#include "compiler_values.h"
#include "page_controls.h"
#include "tool_category_page.h"

class CCompilerAdvCodeGenPage : public CToolCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4126;

    CCompilerAdvCodeGenPage(CCompilerSettings& set, bool per_file, const SettingsHost& host);

    CcAdvCodeGenValues ReadControls() const;
    void ShowValues(const CcAdvCodeGenValues& values);
    void OnDefault();
    // Stores the category; lengths out of range are reported and keep their old values.
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CCompilerSettings& set_;
    QCheckBox* underscores_ = nullptr;
    QCheckBox* interrupt_code_ = nullptr;
    QCheckBox* startup_code_ = nullptr;
    QCheckBox* module_text_segs_ = nullptr;
    QCheckBox* func_text_segs_ = nullptr;
    QCheckBox* overlap_code_data_ = nullptr;
    QCheckBox* str_pointers_in_code_ = nullptr;
    QCheckBox* str_args_in_code_ = nullptr;
    QCheckBox* word_access_sfr_ = nullptr;
    QButtonGroup* registers_ = nullptr;
    QLineEdit* heap_length_ = nullptr;
    QLineEdit* stack_length_ = nullptr;
};
