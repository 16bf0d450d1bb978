// The command numbers of the main window's menus, toolbars, accelerators and context menus. A
// menu item, a toolbar button and a key that share a number run the same command.
#pragma once

namespace cmd {

// File
inline constexpr int kFileNew = 57600;
inline constexpr int kFileOpen = 57601;
inline constexpr int kFileClose = 57602;
inline constexpr int kFileSave = 57603;
inline constexpr int kFileSaveAs = 57604;
inline constexpr int kFilePrintSetup = 57606;
inline constexpr int kFilePrint = 57607;
inline constexpr int kFileMruFirst = 57616;
inline constexpr int kAppExit = 57665;
inline constexpr int kFileSaveAll = 32889;
inline constexpr int kFileNewProject = 32885;
inline constexpr int kFileOpenProject = 32886;
inline constexpr int kFileSaveProject = 32888;
inline constexpr int kFileCloseProject = 32884;
inline constexpr int kRecentProjectFirst = 32974;
inline constexpr int kRecentProjectLast = 32989;

// Edit
inline constexpr int kEditUndo = 57643;
inline constexpr int kEditRedo = 57644;
inline constexpr int kEditCut = 57635;
inline constexpr int kEditCopy = 57634;
inline constexpr int kEditPaste = 57637;
inline constexpr int kEditSelectAll = 57642;
inline constexpr int kEditDelete = 32816;
inline constexpr int kEditFind = 57636;
inline constexpr int kEditReplace = 57641;
inline constexpr int kEditRepeat = 57640;
inline constexpr int kEditFindPrevious = 32834;
inline constexpr int kFindInFiles = 32836;
inline constexpr int kGoToLine = 32848;
inline constexpr int kMatchBrace = 32896;
inline constexpr int kMatchBraceExtend = 32897;
inline constexpr int kLevelDown = 32898;
inline constexpr int kToggleBookmark = 32870;
inline constexpr int kNextBookmark = 32849;
inline constexpr int kPreviousBookmark = 32850;
inline constexpr int kClearAllBookmarks = 32813;
inline constexpr int kIncreaseIndent = 32852;
inline constexpr int kDecreaseIndent = 32815;

// View
inline constexpr int kViewWorkspace = 32970;
inline constexpr int kViewOutput = 32955;
inline constexpr int kViewBuildBar = 32956;
inline constexpr int kViewEditBar = 32957;
inline constexpr int kViewStandardBar = 32958;
inline constexpr int kViewDebugBar = 33058;
inline constexpr int kViewWatch = 34071;
inline constexpr int kViewWatchBar = 32973;   // the watch bar's own id toggles it too
inline constexpr int kViewMemory = 34074;
inline constexpr int kViewVariables = 34072;
inline constexpr int kViewStack = 33036;
inline constexpr int kViewDisassembly = 33033;
inline constexpr int kViewRegisters = 33035;
inline constexpr int kWindowList = 32972;
inline constexpr int kBarCaptions = 32952;
inline constexpr int kGradientCaptions = 32954;

// Project and Build
inline constexpr int kProjectAdd = 32930;
inline constexpr int kProjectRemove = 32932;
inline constexpr int kProjectSettings = 32931;
inline constexpr int kBuildBuild = 32800;
inline constexpr int kBuildCompile = 32802;
inline constexpr int kBuildRebuildAll = 32804;
inline constexpr int kBuildStop = 32805;
inline constexpr int kBuildClean = 33014;
inline constexpr int kBuildStartDebug = 33017;

// The project tree's context menus
inline constexpr int kTreeCompile = 32890;
inline constexpr int kTreeOpen = 32891;
inline constexpr int kTreeRemove = 32892;
inline constexpr int kTreeFileSettings = 33010;

// Tools
inline constexpr int kToolsOptions = 32951;
inline constexpr int kToolsStrip = 33011;
inline constexpr int kToolsAbsToHex = 32945;
inline constexpr int kToolsLibrarianFirst = 32946;   // to 32949; nothing handles them

// Window
inline constexpr int kWindowNew = 57648;
inline constexpr int kWindowArrange = 57649;
inline constexpr int kWindowCascade = 57650;
inline constexpr int kWindowTileHorz = 57651;
inline constexpr int kWindowSplit = 57653;
inline constexpr int kWindowCloseAll = 32971;
inline constexpr int kNextPane = 57680;
inline constexpr int kPreviousPane = 57681;

// Help
inline constexpr int kHelpFinder = 57667;
inline constexpr int kHelpIndex = 57666;
inline constexpr int kHelpContents = 32893;
inline constexpr int kHelpSearch = 32895;
inline constexpr int kHelpKeyboardMap = 32894;
inline constexpr int kContextHelp = 57669;
inline constexpr int kAppAbout = 57664;

// Debug
inline constexpr int kDebugStopDebug = 34065;
inline constexpr int kDebugStepInto = 32772;
inline constexpr int kDebugStepOver = 32773;
inline constexpr int kDebugStepOut = 32774;
inline constexpr int kDebugGo = 32775;
inline constexpr int kDebugRunToCursor = 32776;
inline constexpr int kDebugInsertBreakpoint = 32778;
inline constexpr int kDebugEnableBreakpoint = 32779;
inline constexpr int kDebugRestart = 32780;

}  // namespace cmd

// Menu resources, toolbar resources and bar ids.
namespace res {

inline constexpr int kMainMenu = 4002;        // no document open
inline constexpr int kDocumentMenu = 4010;    // a document open
inline constexpr int kDebugMenu = 4150;       // debug mode, no document
inline constexpr int kDebugDocMenu = 4151;    // debug mode, a document open
inline constexpr int kTreeFileMenu = 4008;    // a source file of the project tree
inline constexpr int kTreeFolderMenu = 4011;  // a group of the project tree
inline constexpr int kTreeRootMenu = 4136;    // the project's root item
inline constexpr int kTreeOtherFileMenu = 4138;

inline constexpr int kSplashDialog = 4153;
inline constexpr int kAboutDialog = 3000;
inline constexpr int kWorkspacePlaceholder = 12011;
inline constexpr int kStackList = 12012;

}  // namespace res
