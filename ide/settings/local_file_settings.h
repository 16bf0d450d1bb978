// The per-file sheet: the compiler and the assembler page over one source file's own settings,
// with Local Override shown and the module and object names editable. Before it runs, the page
// that does not fit the file is removed, so it shows exactly one.
#pragma once

#include <string_view>

#include "loc_file_settings.h"
#include "settings_sheet.h"

class CLocalFileSettings : public CSettingsSheet {
public:
    CLocalFileSettings(CLocFileSettings& settings, const SettingsHost& host,
                       QWidget* parent = nullptr);

    // Keeps the assembler page for a name ending in ".asm" (any case), the compiler page for
    // any other.
    void KeepPageFor(std::string_view file_name);
    // Keeps the assembler page when `assembler` is set, the compiler page otherwise.
    void KeepPage(bool assembler);

private:
    CSettingsPage* compiler_page_;
    CSettingsPage* assembler_page_;
};
