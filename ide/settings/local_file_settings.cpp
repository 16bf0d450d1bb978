// The per-file sheet's two pages and the choice between them.
#include "local_file_settings.h"

#include "assembler_property_page.h"
#include "compiler_property_page.h"
#include "source_kind.h"

// The per-file sheet starts with both pages, each built over its own part of one file's settings,
// and then loses one. KeepPageFor turns the file name into the choice that KeepPage carries out.
CLocalFileSettings::CLocalFileSettings(CLocFileSettings& settings, const SettingsHost& host,
                                       QWidget* parent)
    : CSettingsSheet(parent),
      compiler_page_(new CCompilerPropertyPage(settings.CompilerSettings, true, host)),
      assembler_page_(new CAssemblerPropertyPage(settings.AsmSettings, true, host))
{
    AddPage(compiler_page_, "Compiler");
    AddPage(assembler_page_, "Assembler");
}

void CLocalFileSettings::KeepPageFor(std::string_view file_name)
{
    KeepPage(is_assembler_source(file_name));
}

void CLocalFileSettings::KeepPage(bool assembler)
{
    // The member is cleared as its page is handed over, so it does not keep pointing at a page
    // that has left the sheet.
    if (assembler)
        RemovePage(std::exchange(compiler_page_, nullptr));
    else
        RemovePage(std::exchange(assembler_page_, nullptr));
}
