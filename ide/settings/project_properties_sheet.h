// The project sheet: one page per tool over the project-wide settings, in the order Assembler,
// Compiler, Library, Linker, Make.
#pragma once

#include "common_prj_settings.h"
#include "settings_sheet.h"

class CProjectPropertiesSheet : public CSettingsSheet {
public:
    CProjectPropertiesSheet(CCommonPrjSettings& settings, const SettingsHost& host,
                            QWidget* parent = nullptr);
};
