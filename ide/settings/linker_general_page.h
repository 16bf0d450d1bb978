// The linker's General category: the link flags, the maximum address of each space as an
// address text, and the buttons that open the Code Mapping and Data Mapping dialogs, which
// store their map themselves.
#pragma once

#include "category_page.h"
#include "linker_page_context.h"
#include "linker_values.h"
#include "page_controls.h"

class CLinkerGeneralPage : public CCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4128;

    CLinkerGeneralPage(CLinkerSettings& set, const LinkerPageContext& context,
                       const SettingsHost& host);

    LinkerGeneralValues ReadControls() const;
    void ShowValues(const LinkerGeneralValues& values);
    void OnDefault();
    void OnCodeMapping();
    void OnDataMapping();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    CLinkerSettings& set_;
    const LinkerPageContext& context_;
    QCheckBox* case_sensitive_ = nullptr;
    QCheckBox* warn_duplicates_ = nullptr;
    QCheckBox* best_fit_ = nullptr;
    QCheckBox* overlap_ = nullptr;
    QLineEdit* max_code_ = nullptr;
    QLineEdit* max_data_ = nullptr;
    QLineEdit* max_xdata_ = nullptr;
    QLineEdit* max_on_chip_ = nullptr;
};
