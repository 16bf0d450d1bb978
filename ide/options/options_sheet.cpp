/*
 * Creates the three option pages from one shared context, giving the Editor and Format pages just
 * the parts they need and the Directories page the whole context, then adds them to the sheet.
 */
#include "options_sheet.h"

#include "dirs_page.h"
#include "editor_page.h"
#include "format_page.h"

COptionsPropertySheet::COptionsPropertySheet(OptionsContext& context, QWidget* parent)
    : CSettingsSheet(parent),
      editor_(new COptionsEditorPropertyPage(context.options, context.host)),
      format_(new COptionsFormatPropertyPage(context.scheme, context.fonts, context.logical_dpi,
                                             context.host)),
      dirs_(new COptionDirsPropPage(context))
{
    setWindowTitle(kOptionsCaption);
    AddPage(editor_, "Editor");
    AddPage(format_, "Format");
    AddPage(dirs_, "Directories");
}
