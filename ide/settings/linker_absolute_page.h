// The linker's Absolute category: the absolute file's format and what it includes. The boxes
// of what it includes apply to the OMF-XA form only and are disabled for the others, keeping
// their ticks. The absolute file's name is shown, the open project's, and not stored.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>

#include "category_page.h"
#include "linker_page_context.h"
#include "linker_values.h"
#include "page_controls.h"

class CLinkerAbsolutePage : public CCategoryPage {
public:
    static constexpr std::uint16_t kTemplateId = 4130;

    CLinkerAbsolutePage(CLinkerSettings& set, const LinkerPageContext& context,
                        const SettingsHost& host);

    LinkerAbsoluteValues ReadControls() const;
    void ShowValues(const LinkerAbsoluteValues& values);
    void OnDefault();
    void OnOK() override;

protected:
    void OnInitDialog() override;

private:
    void EnableIncludes(bool enable);

    CLinkerSettings& set_;
    const LinkerPageContext& context_;
    QButtonGroup* format_ = nullptr;
    QCheckBox* auto_dependency_ = nullptr;
    QCheckBox* debug_info_ = nullptr;
    QCheckBox* public_symbols_ = nullptr;
    QCheckBox* local_symbols_ = nullptr;
    QCheckBox* line_numbers_ = nullptr;
    QGroupBox* includes_ = nullptr;
    QLineEdit* file_name_ = nullptr;
};
