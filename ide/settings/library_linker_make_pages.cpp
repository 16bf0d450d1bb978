// The Library, Linker and Make pages of the project sheet.
#include "library_linker_make_pages.h"

#include "library_property_page.h"
#include "linker_property_page.h"
#include "make_property_page.h"

// Builds the three pages, each over its own part of the one project settings object, and adds them
// to the sheet in the order of the calls, each with its title.
void AddLibraryLinkerMakePages(CSettingsSheet& sheet, CCommonPrjSettings& settings,
                               const LinkerPageContext& context, const SettingsHost& host)
{
    sheet.AddPage(new CLibraryPropertyPage(settings.LibrarySettings, host), "Library");
    sheet.AddPage(new CLinkerPropertyPage(settings.LinkerSettings, context, host), "Linker");
    sheet.AddPage(new CMakePropertyPage(settings.MakeSettings, host), "Make");
}
