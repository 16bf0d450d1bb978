/*
 * Picks the picture of a toolbar button from its command id. The id is first looked up among the
 * icon theme names; if it has one and the current theme contains it, that icon is used, and
 * otherwise the picture drawn by own_toolbar_picture.
 */
#include "toolbar_icons.h"

#include <map>

#include "command_ids.h"
#include "toolbar_pictures.h"

namespace {

// The actions of the toolbars that the desktop's icon themes name.
const std::map<int, const char*>& theme_names()
{
    static const std::map<int, const char*> names = {
        {cmd::kFileNew, "document-new"},
        {cmd::kFileOpen, "document-open"},
        {cmd::kFileSave, "document-save"},
        {cmd::kFilePrint, "document-print"},
        {cmd::kEditCut, "edit-cut"},
        {cmd::kEditCopy, "edit-copy"},
        {cmd::kEditPaste, "edit-paste"},
        {cmd::kEditUndo, "edit-undo"},
        {cmd::kEditRedo, "edit-redo"},
        {cmd::kHelpSearch, "help-contents"},
        {cmd::kBuildStop, "process-stop"},
        {cmd::kBuildStartDebug, "media-playback-start"},
        {cmd::kDebugRestart, "view-refresh"},
        {cmd::kDebugStopDebug, "media-playback-stop"},
        {cmd::kIncreaseIndent, "format-indent-more"},
        {cmd::kDecreaseIndent, "format-indent-less"},
    };
    return names;
}

}  // namespace

const char* toolbar_theme_name(int id)
{
    auto found = theme_names().find(id);
    return found == theme_names().end() ? nullptr : found->second;
}

QIcon toolbar_icon(int id)
{
    // Both checks are needed: the id may have no theme name, and a theme may lack a named icon,
    // for which fromTheme would give a null icon.
    if (const char* name = toolbar_theme_name(id); name && QIcon::hasThemeIcon(name))
        return QIcon::fromTheme(name);
    return own_toolbar_picture(id);
}
