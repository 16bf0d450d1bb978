// The project sheet's pages after the assembler's and the compiler's: Library, Linker and
// Make, in that order, over the project-wide settings.
#pragma once

#include "common_prj_settings.h"
#include "linker_page_context.h"
#include "settings_sheet.h"

// `context` must outlive the sheet.
void AddLibraryLinkerMakePages(CSettingsSheet& sheet, CCommonPrjSettings& settings,
                               const LinkerPageContext& context, const SettingsHost& host);
