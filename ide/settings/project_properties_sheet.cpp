// The project sheet's pages, in their order.
#include "project_properties_sheet.h"

#include "assembler_property_page.h"
#include "compiler_property_page.h"

// Fills the sheet with an assembler and a compiler page, each over its own part of `settings`. The
// order of the AddPage calls sets the tab order and thus the storing order.
CProjectPropertiesSheet::CProjectPropertiesSheet(CCommonPrjSettings& settings,
                                                 const SettingsHost& host, QWidget* parent)
    : CSettingsSheet(parent)
{
    AddPage(new CAssemblerPropertyPage(settings.AsmSettings, false, host), "Assembler");
    AddPage(new CCompilerPropertyPage(settings.CompilerSettings, false, host), "Compiler");
}
