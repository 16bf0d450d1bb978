/*
 * Holds the toolbars as a constant table and the tool tip names of some of their buttons. The
 * table is handed out as a span over static storage, so it stays valid while the program runs and
 * nobody has to free it.
 */
#include "toolbar_resources.h"

#include <map>

#include "command_ids.h"

namespace {

// The bare numbers must stay the same as the keys in button_name and in the drawing table of
// toolbar_pictures.cpp, since a button finds its name and picture by this id alone.
const ToolbarResource kToolbars[] = {
    {"Standard", cmd::kViewStandardBar,
     {cmd::kFileNew, cmd::kFileOpen, 0, cmd::kFileSave, cmd::kFileSaveAll, cmd::kFilePrint, 0,
      cmd::kEditCut, cmd::kEditCopy, cmd::kEditPaste, 0, cmd::kEditUndo, cmd::kEditRedo, 0,
      cmd::kFindInFiles, cmd::kHelpSearch, cmd::kContextHelp},
     true},
    {"Build", cmd::kViewBuildBar,
     {cmd::kBuildCompile, cmd::kBuildBuild, cmd::kBuildStop, 0, cmd::kBuildStartDebug},
     true},
    {"Debug", cmd::kViewDebugBar,
     {cmd::kDebugRestart, cmd::kDebugStopDebug, cmd::kDebugStepInto, cmd::kDebugStepOut,
      cmd::kDebugStepOver, cmd::kDebugRunToCursor, 34070, cmd::kViewWatch, cmd::kViewVariables,
      34073, cmd::kViewMemory, 34075, 34076},
     false},
    {"Edit", cmd::kViewEditBar,
     {cmd::kToggleBookmark, cmd::kNextBookmark, cmd::kPreviousBookmark,
      cmd::kClearAllBookmarks, cmd::kIncreaseIndent, cmd::kDecreaseIndent},
     true},
};

}  // namespace

std::span<const ToolbarResource> toolbar_resources()
{
    return kToolbars;
}

std::string button_name(int id)
{
    static const std::map<int, std::string> names = {
        {cmd::kContextHelp, "Help"},
        {cmd::kDebugRestart, "Restart"},
        {cmd::kDebugStopDebug, "Stop Debugging"},
        {cmd::kDebugStepInto, "Step Into"},
        {cmd::kDebugStepOut, "Step Out"},
        {cmd::kDebugStepOver, "Step Over"},
        {cmd::kDebugRunToCursor, "Run to Cursor"},
        {34070, "QuickWatch"},
        {cmd::kViewWatch, "Watch"},
        {cmd::kViewVariables, "Variables"},
        {34073, "Registers"},
        {cmd::kViewMemory, "Memory"},
        {34075, "Call Stack"},
        {34076, "Disassembly"},
    };
    auto found = names.find(id);
    // An id without an entry, such as cmd::kFileSave, gives an empty string.
    return found == names.end() ? "" : found->second;
}
