/*
 * Treats a run of the Options sheet as a transaction on the colour scheme. The Format page changes
 * the scheme while the sheet is open, so a copy is taken first and put back on any answer but OK.
 * On OK the scheme is saved before the views are told to refresh.
 */
#include "tools_options.h"

#include "options_sheet.h"

SchemeSnapshot::SchemeSnapshot(const CColorScheme& scheme) : font_(scheme.GetFont())
{
    for (std::uint32_t item = 0; item < scheme.GetItemCount(); ++item)
        colors_.push_back(scheme.GetColor(item));
}

void SchemeSnapshot::Restore(CColorScheme& scheme) const
{
    // Runs over the saved colours, so the scheme must be the one copied or have the same items.
    for (std::uint32_t item = 0; item < colors_.size(); ++item)
        scheme.SetColor(item, colors_[item]);
    scheme.SetFont(font_);
}

bool RunToolsOptions(OptionsContext& context, const ToolsOptionsHost& host, QWidget* parent)
{
    // Must come before the sheet exists, so that no edit gets into the copy.
    const SchemeSnapshot before(context.scheme);
    COptionsPropertySheet sheet(context, parent);
    const bool ok = host.run_sheet ? host.run_sheet(sheet) : sheet.exec() == QDialog::Accepted;
    if (!ok) {
        before.Restore(context.scheme);
        return false;
    }
    context.scheme.Save();
    if (host.update_all_views)
        host.update_all_views(kOptionsViewHints);
    return true;
}
