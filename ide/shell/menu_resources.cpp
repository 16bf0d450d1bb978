// The menu tables. The document menu is the no-document menu with Edit and Window added and the
// document commands in File; each debug menu adds the debugger's View popups, Debug and
// Environment to one of the two.
#include "menu_resources.h"

#include <map>

#include "command_ids.h"

namespace {

// Its empty text is what makes it a separator.
const MenuItem kSeparator{};

// Needs at least one item: with an empty list IsPopup() is false, and the entry would be treated
// as a plain item without a command.
MenuItem popup(std::string text, std::vector<MenuItem> items)
{
    return MenuItem{std::move(text), 0, std::move(items)};
}

std::vector<MenuItem> project_file_items()
{
    return {
        {"New Pro&ject", cmd::kFileNewProject, {}},
        {"Open Pro&ject...", cmd::kFileOpenProject, {}},
        {"Sa&ve Project", cmd::kFileSaveProject, {}},
        {"Clos&e Project", cmd::kFileCloseProject, {}},
    };
}

// Builds both forms of File in one pass, so shared entries keep their order. Without a document
// there are 15 entries, separators included; with one, Close, Save, Save As and Print make it 19.
MenuItem file_menu(bool document)
{
    std::vector<MenuItem> items = {{"&New\tCtrl+N", cmd::kFileNew, {}},
                                   {"&Open...\tCtrl+O", cmd::kFileOpen, {}}};
    if (document)
        items.push_back({"&Close", cmd::kFileClose, {}});
    items.push_back(kSeparator);
    // The returned vector lives until the loop ends and belongs to nobody else, so its items can
    // be moved out.
    for (MenuItem& item : project_file_items())
        items.push_back(std::move(item));
    items.push_back(kSeparator);
    if (document) {
        items.push_back({"&Save\tCtrl+S", cmd::kFileSave, {}});
        items.push_back({"Save &As...", cmd::kFileSaveAs, {}});
    }
    // Present in both forms, so the group never ends up empty between its two separators. Print
    // Setup does the same for the next group.
    items.push_back({"Save A&ll", cmd::kFileSaveAll, {}});
    items.push_back(kSeparator);
    if (document)
        items.push_back({"&Print...\tCtrl+P", cmd::kFilePrint, {}});
    items.push_back({"Print Set&up...", cmd::kFilePrintSetup, {}});
    items.push_back(kSeparator);
    // The entry stands for the whole list: the menu puts the recent projects in its place.
    items.push_back(popup("Recent &Projects", {{"Recent Project", cmd::kRecentProjectFirst, {}}}));
    items.push_back(kSeparator);
    items.push_back({"E&xit", cmd::kAppExit, {}});
    return popup("&File", std::move(items));
}

// Undo has to stay the first item here: HasDocumentMenu() recognises a document menu by it. The
// keys after the tabs are display text and repeat kMainAccelerators by hand, so a changed key must
// be changed in both places.
MenuItem edit_menu()
{
    return popup(
        "&Edit",
        {{"&Undo\tCtrl+Z", cmd::kEditUndo, {}},
         {"&Redo\tCtrl+Y", cmd::kEditRedo, {}},
         kSeparator,
         {"Cu&t\tCtrl+X", cmd::kEditCut, {}},
         {"&Copy\tCtrl+C", cmd::kEditCopy, {}},
         {"&Paste\tCtrl+V", cmd::kEditPaste, {}},
         {"&Delete\tCtrl+Del", cmd::kEditDelete, {}},
         {"Select A&ll\tCtrl+A", cmd::kEditSelectAll, {}},
         kSeparator,
         {"&Find...\tCtrl+F", cmd::kEditFind, {}},
         {"Find &Next\tF3", cmd::kEditRepeat, {}},
         {"Find Pre&vious\tShift+F3", cmd::kEditFindPrevious, {}},
         {"R&eplace...\tCtrl+H", cmd::kEditReplace, {}},
         {"Find in Fi&les...", cmd::kFindInFiles, {}},
         kSeparator,
         popup("&Go To", {{"Match &Brace\tCtrl+E", cmd::kMatchBrace, {}},
                          {"Match Brace &Extend\tCtrl+Shift+E", cmd::kMatchBraceExtend, {}},
                          {"Level &Down\tCtrl+D", cmd::kLevelDown, {}},
                          {"&Line ...", cmd::kGoToLine, {}}}),
         popup("Boo&kmarks", {{"&Toggle Bookmark", cmd::kToggleBookmark, {}},
                              {"&Next Bookmark", cmd::kNextBookmark, {}},
                              {"&Previous Bookmark", cmd::kPreviousBookmark, {}},
                              {"&Clear All Bookmarks", cmd::kClearAllBookmarks, {}}}),
         kSeparator,
         {"&Increase Indent", cmd::kIncreaseIndent, {}},
         {"D&ecrease Indent", cmd::kDecreaseIndent, {}}});
}

// These four numbers are also the keys under which the frame looks up its toolbars, and its
// toggles supply the check marks.
MenuItem toolbars_popup()
{
    return popup("&Toolbars", {{"&Standard", cmd::kViewStandardBar, {}},
                               {"&Build", cmd::kViewBuildBar, {}},
                               {"&Edit", cmd::kViewEditBar, {}},
                               {"&Debug", cmd::kViewDebugBar, {}}});
}

// Has four entries in the normal menus. Debug mode adds a separator and two popups, which makes
// seven.
MenuItem view_menu(bool debug)
{
    std::vector<MenuItem> items = {{"&Workspace", cmd::kViewWorkspace, {}},
                                   {"&Output", cmd::kViewOutput, {}},
                                   kSeparator,
                                   toolbars_popup()};
    if (debug) {
        items.push_back(kSeparator);
        // Memory, Stack, Variables and Watch are answered by the toggles in RegisterBarToggles(),
        // which show or hide the matching bar.
        items.push_back(popup("Debug Windows", {{"&Disassembly", cmd::kViewDisassembly, {}},
                                                {"&Memory", cmd::kViewMemory, {}},
                                                {"&Registers", cmd::kViewRegisters, {}},
                                                {"&Stack", cmd::kViewStack, {}},
                                                {"&Variables", cmd::kViewVariables, {}},
                                                {"&Watch", cmd::kViewWatch, {}}}));
        // The numbers do not follow the order on screen: CPU is 33048 and comes before Port,
        // 33045. Each number belongs to its text, so move the two together when reordering.
        items.push_back(popup("Target", {{"&CPU", 33048, {}},
                                         {"&Interrupt", 33049, {}},
                                         {"&Port", 33045, {}},
                                         {"&Serial", 33046, {}},
                                         {"&Timer", 33047, {}},
                                         {"&Watchdog", 33050, {}}}));
    }
    return popup("&View", std::move(items));
}

MenuItem project_menu()
{
    return popup("&Project", {{"&Add to Project...", cmd::kProjectAdd, {}},
                              {"&Remove from Project...", cmd::kProjectRemove, {}},
                              kSeparator,
                              {"Project &Settings...\tAlt+F7", cmd::kProjectSettings, {}}});
}

// Start Debug belongs here and not in the Debug popup, which exists only in the debug menus.
MenuItem build_menu()
{
    return popup("&Build", {{"&Compile\tCtrl+F7", cmd::kBuildCompile, {}},
                            {"&Build\tF7", cmd::kBuildBuild, {}},
                            {"&Rebuild All", cmd::kBuildRebuildAll, {}},
                            {"C&lean", cmd::kBuildClean, {}},
                            kSeparator,
                            {"&Stop", cmd::kBuildStop, {}},
                            kSeparator,
                            {"Start &Debug", cmd::kBuildStartDebug, {}}});
}

// Appears only in the two debug menus. Stop Debug leads to OnDebugStopDebug(), which installs a
// menu without this popup.
MenuItem debug_menu()
{
    return popup("&Debug", {{"&Stop Debug", cmd::kDebugStopDebug, {}},
                            kSeparator,
                            {"Step &Into", cmd::kDebugStepInto, {}},
                            {"Step &Over", cmd::kDebugStepOver, {}},
                            {"Step O&ut", cmd::kDebugStepOut, {}},
                            {"&Go", cmd::kDebugGo, {}},
                            {"&Run to cursor", cmd::kDebugRunToCursor, {}},
                            kSeparator,
                            popup("&Breakpoints",
                                  {{"Insert/&Remove ", cmd::kDebugInsertBreakpoint, {}},
                                   {"Enable/&Disable", cmd::kDebugEnableBreakpoint, {}}}),
                            kSeparator,
                            {"&Restart ", cmd::kDebugRestart, {}}});
}

// The first entry has number 0 and so no command; the builder shows it disabled. The Port entry
// here is 33053, a different command from the Port in View's Target popup, 33045.
MenuItem environment_menu()
{
    return popup("&Environment",
                 {{"&Architecture", 0, {}},
                  popup("&Communication", {{"&Baud", 33052, {}}, {"&Port", 33053, {}}}),
                  popup("&Debug mode", {{"&Emulation", 33054, {}},
                                        {"&In-circuit simulation", 33055, {}},
                                        {"&Simulation", 33056, {}}}),
                  kSeparator,
                  {"&Setup...", 33057, {}}});
}

// The four library commands take consecutive numbers: Create is kToolsLibrarianFirst itself, Add
// is 1 above it, Remove 2 and List 3. A new entry placed between them must not shift these
// offsets.
MenuItem tools_menu()
{
    return popup("&Tools", {{"&Options...", cmd::kToolsOptions, {}},
                            kSeparator,
                            {"&Strip...", cmd::kToolsStrip, {}},
                            {"&Abs to Hex...", cmd::kToolsAbsToHex, {}},
                            kSeparator,
                            {"&Create Library...", cmd::kToolsLibrarianFirst, {}},
                            {"A&dd to Library...", cmd::kToolsLibrarianFirst + 1, {}},
                            {"&Remove from Library...", cmd::kToolsLibrarianFirst + 2, {}},
                            {"&List Library...", cmd::kToolsLibrarianFirst + 3, {}}});
}

// The title is matched as a whole by WindowMenu(), so changing it here alone would leave the menu
// without its window list. FillWindowList() appends the open windows after Close All each time the
// menu opens, which is why the table has no entry for them.
MenuItem window_menu()
{
    return popup("&Window", {{"&New Window", cmd::kWindowNew, {}},
                             {"&Cascade", cmd::kWindowCascade, {}},
                             {"&Tile", cmd::kWindowTileHorz, {}},
                             {"&Arrange Icons", cmd::kWindowArrange, {}},
                             {"S&plit", cmd::kWindowSplit, {}},
                             kSeparator,
                             {"Close A&ll", cmd::kWindowCloseAll, {}}});
}

// The first four entries all give the same reply, set up in RegisterHelpCommands().
MenuItem help_menu()
{
    return popup("&Help", {{"&Help Topics", cmd::kHelpFinder, {}},
                           {"&Contents", cmd::kHelpContents, {}},
                           {"&Index", cmd::kHelpIndex, {}},
                           {"&Search", cmd::kHelpSearch, {}},
                           {"&Keybord Map", cmd::kHelpKeyboardMap, {}},
                           kSeparator,
                           {"&About Korvantis XA Tools...", cmd::kAppAbout, {}}});
}

// Puts the popups together from two independent flags. With neither set there are six: File, View,
// Project, Build, Tools and Help. A document adds Edit and Window, and debugging adds Debug and
// Environment, so both together give ten.
MenuResource frame_menu(bool document, bool debug)
{
    MenuResource menu = {file_menu(document)};
    // Edit must come directly after File, because HasDocumentMenu() looks at the second popup
    // only.
    if (document)
        menu.push_back(edit_menu());
    menu.push_back(view_menu(debug));
    menu.push_back(project_menu());
    menu.push_back(build_menu());
    if (debug) {
        menu.push_back(debug_menu());
        menu.push_back(environment_menu());
    }
    menu.push_back(tools_menu());
    if (document)
        menu.push_back(window_menu());
    menu.push_back(help_menu());
    return menu;
}

// The project tree's context menus: each resource holds one popup.
MenuResource tree_menu(std::vector<MenuItem> items)
{
    // Wrapped in a single popup so that a tree menu has the same shape as a frame menu, a list of
    // popups.
    return {popup("_TREE_", std::move(items))};
}

// Builds all eight resources at once: four frame menus, one for each combination of document and
// debug, and four for the project tree. Each holds its own copy of its items, so the shared
// functions run several times.
std::map<int, MenuResource> make_resources()
{
    std::map<int, MenuResource> menus;
    // The first flag is document and the second is debug; swapping them would still compile and
    // exchange the menus.
    menus[res::kMainMenu] = frame_menu(false, false);
    menus[res::kDocumentMenu] = frame_menu(true, false);
    menus[res::kDebugMenu] = frame_menu(false, true);
    menus[res::kDebugDocMenu] = frame_menu(true, true);
    menus[res::kTreeRootMenu] = tree_menu({{"&Build", cmd::kBuildBuild, {}},
                                           {"C&lean", cmd::kBuildClean, {}},
                                           {"&Add Files to Project...", cmd::kProjectAdd, {}},
                                           {"&Save Project", cmd::kFileSaveProject, {}},
                                           {"Project &Settings...", cmd::kProjectSettings, {}}});
    // Runs the same command as "Add Files to Project..." in the root's menu, under another text.
    menus[res::kTreeFolderMenu] = tree_menu({{"&Add Files to Folder...", cmd::kProjectAdd, {}}});
    // Open, Compile and Remove use the tree's own numbers here, whereas the root's Build and Clean
    // share theirs with the Build menu.
    menus[res::kTreeFileMenu] = tree_menu({{"&Open", cmd::kTreeOpen, {}},
                                           {"&Compile", cmd::kTreeCompile, {}},
                                           {"&Remove", cmd::kTreeRemove, {}},
                                           {"&File Settings...", cmd::kTreeFileSettings, {}}});
    // The file menu without Compile and File Settings.
    menus[res::kTreeOtherFileMenu] =
        tree_menu({{"&Open", cmd::kTreeOpen, {}}, {"&Remove", cmd::kTreeRemove, {}}});
    return menus;
}

// Holds 23 keys: the 21 shown beside menu items, plus F6 and Shift+F6 for moving between panes.
// Those two have no menu entry, so this table is the only place that names them.
constexpr Accelerator kMainAccelerators[] = {
    {"Ctrl+A", cmd::kEditSelectAll},     {"Ctrl+C", cmd::kEditCopy},
    {"Ctrl+D", cmd::kLevelDown},         {"Ctrl+E", cmd::kMatchBrace},
    {"Ctrl+Shift+E", cmd::kMatchBraceExtend}, {"Ctrl+F", cmd::kEditFind},
    {"Ctrl+H", cmd::kEditReplace},       {"F3", cmd::kEditRepeat},
    {"Shift+F3", cmd::kEditFindPrevious}, {"Ctrl+N", cmd::kFileNew},
    {"Ctrl+O", cmd::kFileOpen},          {"Ctrl+P", cmd::kFilePrint},
    {"Ctrl+S", cmd::kFileSave},          {"Ctrl+V", cmd::kEditPaste},
    {"Ctrl+Del", cmd::kEditDelete},      {"F6", cmd::kNextPane},
    {"Shift+F6", cmd::kPreviousPane},    {"F7", cmd::kBuildBuild},
    {"Ctrl+F7", cmd::kBuildCompile},     {"Alt+F7", cmd::kProjectSettings},
    {"Ctrl+X", cmd::kEditCut},           {"Ctrl+Y", cmd::kEditRedo},
    {"Ctrl+Z", cmd::kEditUndo},
};

}  // namespace

// The tables are built at the first call and kept until the program ends, so callers may hold on
// to the reference. An unknown number gives a shared empty list, not an error, and a menu bar
// built from it has no popups.
const MenuResource& menu_resource(int id)
{
    static const std::map<int, MenuResource> menus = make_resources();
    static const MenuResource none;
    auto found = menus.find(id);
    return found == menus.end() ? none : found->second;
}

// The span looks at a static array, so it stays valid for the whole run and the caller owns
// nothing.
std::span<const Accelerator> main_accelerators()
{
    return kMainAccelerators;
}

// "&New\tCtrl+N" gives "&New": the key goes and the ampersand stays. Without a tab, find() returns
// npos and substr() keeps the whole text.
std::string menu_text_without_key(const std::string& text)
{
    return text.substr(0, text.find('\t'));
}
