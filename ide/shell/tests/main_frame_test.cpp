/*
 * Checks the main frame from its first layout through menus, shortcuts, bar toggles, debugging,
 * help, project settings, toolbar pictures and closing, against literal command and menu numbers.
 * The fixture starts a whole IDE over a profile in memory for each of its tests, so none of them
 * sees the layout or documents another one left. Tests send command numbers through the frame's
 * router or call the frame directly, then read visibility, menu numbers or the scripted prompt.
 * The settings sheet is read by a timer queued before the call that opens it.
 */
#include "main_frame.h"

#include <QAction>
#include <QDockWidget>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

#include "child_frame.h"
#include "command_ids.h"
#include "debug_bars.h"
#include "scratch_dir.h"
#include "session_fakes.h"
#include "settings_sheet.h"
#include "shell_test_app.h"
#include "toolbar_icons.h"
#include "toolbar_pictures.h"
#include "toolbar_resources.h"
#include "workspace_bar.h"

namespace {

class MainFrameTest : public ::testing::Test {
protected:
    // Declared before the IDE, which is constructed from a reference to it: members are built in
    // this order and destroyed in reverse, so the profile outlives the IDE.
    MemoryProfile profile;
    StartedIde ide{profile};

    CMainFrame& frame() { return ide.frame(); }

    // The command numbers of a popup of the menu bar, 0 for separators and sub-popups.
    std::vector<int> popup_ids(int index)
    {
        std::vector<int> ids;
        for (QAction* action : frame().menuBar()->actions().at(index)->menu()->actions())
            ids.push_back(command_id_of(action));
        return ids;
    }

    std::vector<QString> popup_titles()
    {
        std::vector<QString> titles;
        for (QAction* action : frame().menuBar()->actions())
            titles.push_back(action->text());
        return titles;
    }

    // Looks an action up by command number and has its state updated before handing it over, so
    // that a caller reading isEnabled() sees the present state and not that of an earlier update.
    QAction* action(int id)
    {
        QAction* found = frame().Actions().Find(id);
        EXPECT_NE(found, nullptr) << id;
        frame().Actions().Update({found});
        return found;
    }
};

}  // namespace

TEST_F(MainFrameTest, FirstStartLayout)
{
    ASSERT_TRUE(ide.started);
    // One row at the top: Standard, Build, (Debug, hidden), Edit.
    std::vector<QToolBar*> bars;
    // The order of the numbers fixes the indexes used below: bars[2] is the hidden Debug bar,
    // bars[3] the Edit bar.
    for (int id : {32958, 32956, 33058, 32957}) {
        QToolBar* bar = frame().Toolbar(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(frame().toolBarArea(bar), Qt::TopToolBarArea);
        EXPECT_FALSE(frame().toolBarBreak(bar));
        bars.push_back(bar);
    }
    EXPECT_EQ(bars[0]->windowTitle(), "Standard");
    EXPECT_EQ(bars[2]->windowTitle(), "Debug");
    EXPECT_TRUE(bars[0]->isVisible());
    EXPECT_TRUE(bars[1]->isVisible());
    EXPECT_FALSE(bars[2]->isVisible());
    EXPECT_TRUE(bars[3]->isVisible());
    // Equal y and growing x together mean one row from left to right. The hidden bar is left out,
    // since a layout gives no place to a bar that is not shown.
    EXPECT_EQ(bars[0]->y(), bars[1]->y());
    EXPECT_EQ(bars[1]->y(), bars[3]->y());
    EXPECT_LT(bars[0]->x(), bars[1]->x());
    EXPECT_LT(bars[1]->x(), bars[3]->x());
    // actions() counts separators as well as buttons.
    EXPECT_EQ(bars[2]->actions().size(), 13);

    const struct {
        QDockWidget* bar;
        const char* caption;
        Qt::DockWidgetArea area;
        bool visible;
    } docks[] = {
        {frame().WorkspaceBar(), "Project", Qt::LeftDockWidgetArea, true},
        {frame().OutputBar(), "Output", Qt::BottomDockWidgetArea, true},
        {frame().StackBar(), "Stack", Qt::TopDockWidgetArea, false},
        {frame().WatchBar(), "Watch", Qt::BottomDockWidgetArea, false},
        {frame().MemoryBar(), "Memory", Qt::BottomDockWidgetArea, false},
        {frame().VariablesBar(), "Varibles", Qt::BottomDockWidgetArea, false},
    };
    // The trace puts the caption into a failure message, which would otherwise not tell which row
    // of the table failed.
    for (const auto& dock : docks) {
        SCOPED_TRACE(dock.caption);
        EXPECT_EQ(dock.bar->windowTitle(), dock.caption);
        EXPECT_EQ(frame().dockWidgetArea(dock.bar), dock.area);
        EXPECT_EQ(dock.bar->isVisible(), dock.visible);
    }
    // No project yet: the workspace bar shows its placeholder.
    EXPECT_FALSE(frame().WorkspaceBar()->IsProjectTabShown());
    EXPECT_EQ(frame().windowTitle(), "Korvantis XA Tools");
}

// Compares whole lists, so an item that is added, dropped or moved fails the test. A 0 holds the
// place of a separator or a sub-popup: in the View list {32970, 32955, 0, 0} two commands are
// followed by two such entries.
TEST_F(MainFrameTest, NoDocumentMenuItemsAndIds)
{
    EXPECT_EQ(frame().menuBar()->objectName(), "4002");
    EXPECT_EQ(popup_titles(), (std::vector<QString>{"&File", "&View", "&Project", "&Build",
                                                    "&Tools", "&Help"}));
    EXPECT_EQ(popup_ids(0), (std::vector<int>{57600, 57601, 0, 32885, 32886, 32888, 32884, 0,
                                              32889, 0, 57606, 0, 0, 0, 57665}));
    EXPECT_EQ(popup_ids(1), (std::vector<int>{32970, 32955, 0, 0}));
    EXPECT_EQ(popup_ids(2), (std::vector<int>{32930, 32932, 0, 32931}));
    EXPECT_EQ(popup_ids(3), (std::vector<int>{32802, 32800, 32804, 33014, 0, 32805, 0, 33017}));
    EXPECT_EQ(popup_ids(4), (std::vector<int>{32951, 0, 33011, 32945, 0, 32946, 32947, 32948,
                                              32949}));
    EXPECT_EQ(popup_ids(5), (std::vector<int>{57667, 32893, 57666, 32895, 32894, 0, 57664}));
}

TEST_F(MainFrameTest, AcceleratorsAndEnabling)
{
    const struct {
        const char* keys;
        int id;
    } keys[] = {{"Ctrl+A", 57642}, {"Ctrl+C", 57634}, {"Ctrl+D", 32898}, {"Ctrl+E", 32896},
                {"Ctrl+Shift+E", 32897}, {"Ctrl+F", 57636}, {"Ctrl+H", 57641},
                {"F3", 57640}, {"Shift+F3", 32834}, {"Ctrl+N", 57600}, {"Ctrl+O", 57601},
                {"Ctrl+P", 57607}, {"Ctrl+S", 57603}, {"Ctrl+V", 57637}, {"Ctrl+Del", 32816},
                {"F6", 57680}, {"Shift+F6", 57681}, {"F7", 32800}, {"Ctrl+F7", 32802},
                {"Alt+F7", 32931}, {"Ctrl+X", 57635}, {"Ctrl+Y", 57644}, {"Ctrl+Z", 57643}};
    // Compared as QKeySequence, so the spelling in the table is parsed by Qt and need not match
    // the text a menu displays.
    for (const auto& key : keys) {
        SCOPED_TRACE(key.keys);
        EXPECT_EQ(action(key.id)->shortcut(), QKeySequence(key.keys));
    }
    // Items that nothing handles are disabled; so are those that need a project or a document.
    for (int id : {32946, 32949, 32894, 57603, 32888, 32884, 32930, 33017, 32889})
        EXPECT_FALSE(action(id)->isEnabled()) << id;
    for (int id : {57600, 57601, 57606, 32885, 32886, 57664, 32970, 57665})
        EXPECT_TRUE(action(id)->isEnabled()) << id;
}

// Executes each command twice and follows the bar and the check mark. A bar that starts hidden
// goes from false to true and back to false, so each row leaves the layout as it found it. The
// table relies on that: 34071 and 32973 both toggle the Watch bar, and the second expects it
// hidden again.
TEST_F(MainFrameTest, ViewTogglesShowHideAndCheckTheirBars)
{
    const struct {
        int id;
        QWidget* bar;
        bool initially;
    } toggles[] = {
        {32970, frame().WorkspaceBar(), true},   {32955, frame().OutputBar(), true},
        {32958, frame().Toolbar(32958), true},   {32956, frame().Toolbar(32956), true},
        {32957, frame().Toolbar(32957), true},   {33058, frame().Toolbar(33058), false},
        {34071, frame().WatchBar(), false},      {32973, frame().WatchBar(), false},
        {34074, frame().MemoryBar(), false},     {34072, frame().VariablesBar(), false},
        {33036, frame().StackBar(), false},
    };
    const CommandRouter& router = frame().Router();
    for (const auto& toggle : toggles) {
        SCOPED_TRACE(toggle.id);
        EXPECT_EQ(router.QueryUi(toggle.id).checked, toggle.initially);
        // Asserted, because the visibility checks after it mean nothing if the router did not
        // carry out the command.
        ASSERT_TRUE(router.Execute(toggle.id));
        EXPECT_EQ(toggle.bar->isVisible(), !toggle.initially);
        EXPECT_EQ(router.QueryUi(toggle.id).checked, !toggle.initially);
        ASSERT_TRUE(router.Execute(toggle.id));
        EXPECT_EQ(toggle.bar->isVisible(), toggle.initially);
    }
}

// Walks through the four menu resources: 4002 with no document, 4150 while debugging without one,
// 4010 with a document and 4151 while debugging with one. Stopping must return to the menu that
// fits the documents, not to a fixed one.
TEST_F(MainFrameTest, DebugMenusFollowTheDocumentMenu)
{
    EXPECT_FALSE(frame().Router().QueryUi(cmd::kBuildStartDebug).enabled);
    EXPECT_FALSE(frame().Router().QueryUi(cmd::kDebugStopDebug).enabled);
    // Called on the frame itself, because the command has just been seen to be disabled.
    frame().OnBuildStartDebug();
    EXPECT_EQ(frame().MenuResource(), 4150);
    EXPECT_TRUE(frame().Router().QueryUi(cmd::kDebugStopDebug).enabled);
    EXPECT_TRUE(frame().Router().QueryUi(cmd::kDebugStepInto).enabled);
    EXPECT_EQ(popup_titles(), (std::vector<QString>{"&File", "&View", "&Project", "&Build",
                                                    "&Debug", "&Environment", "&Tools",
                                                    "&Help"}));
    // These toggles disturb the layout during debugging. After the stop the first layout must be
    // back whatever they did: Output visible, Memory and toolbar 33058 hidden.
    frame().Router().Execute(cmd::kViewMemory);
    frame().Router().Execute(cmd::kViewDebugBar);
    frame().Router().Execute(cmd::kViewOutput);
    frame().OnDebugStopDebug();
    EXPECT_EQ(frame().MenuResource(), 4002);
    EXPECT_TRUE(frame().OutputBar()->isVisible());
    EXPECT_FALSE(frame().MemoryBar()->isVisible());
    EXPECT_FALSE(frame().Toolbar(33058)->isVisible());

    // With a document open the document menus take their place.
    ide.app->Documents().New();
    EXPECT_EQ(frame().MenuResource(), 4010);
    // The popup at index 1 now begins with Undo; without a document the popup in that place was
    // View and began with 32970.
    EXPECT_EQ(popup_ids(1).front(), cmd::kEditUndo);
    frame().OnBuildStartDebug();
    EXPECT_EQ(frame().MenuResource(), 4151);
    frame().OnDebugStopDebug();
    EXPECT_EQ(frame().MenuResource(), 4010);
    ide.app->Documents().CloseAllNow();
    // The menu is read only after pending events have run, so a switch back that waits for the
    // event loop is seen too.
    QApplication::processEvents();
    EXPECT_EQ(frame().MenuResource(), 4002);
}

TEST_F(MainFrameTest, FocusedBarGetsItsCommandsBeforeTheView)
{
    ide.app->Documents().New();
    // Counts the calls that reach the bar's own Copy. It goes to 1 while the list has the focus
    // and must still be 1 after the editor's turn, which shows that the second Copy went
    // elsewhere.
    int bar_copies = 0;
    CommandMap output_commands;
    output_commands.On(cmd::kEditCopy, [&] { ++bar_copies; });
    frame().SetBarCommands(frame().OutputBar(), &output_commands);

    // A widget gets the keyboard focus only in an active window, so the window is activated before
    // setFocus(), and the events are run before the command is sent.
    frame().activateWindow();
    auto* list = frame().OutputBar()->findChild<QListWidget*>("1");
    ASSERT_NE(list, nullptr);
    list->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(frame().Router().Execute(cmd::kEditCopy));
    EXPECT_EQ(bar_copies, 1);

    // Back in the editor, Copy is the view's again (and disabled without a selection).
    frame().ActiveChildFrame()->Pane(0, 0)->setFocus();
    QApplication::processEvents();
    // The result is not checked, since a disabled Copy may be refused here; only the unchanged
    // count matters.
    frame().Router().Execute(cmd::kEditCopy);
    EXPECT_EQ(bar_copies, 1);
}

TEST_F(MainFrameTest, HelpCommandsSayThatNoHelpFileIsInstalled)
{
    for (int id : {57667, 57666, 32893, 32895, 57669})
        EXPECT_TRUE(frame().Router().Execute(id)) << id;
    // One message for each of the five commands. The count is asserted first, because the loop
    // below would pass without checking anything if the list were empty.
    ASSERT_EQ(ide.prompt.shown.size(), 5u);
    for (const auto& shown : ide.prompt.shown)
        EXPECT_EQ(shown.text, "No help file is installed.");
}

TEST_F(MainFrameTest, ProjectSettingsNeedAProjectAndTheirHelpSaysThereIsNone)
{
    EXPECT_FALSE(action(32931)->isEnabled());
    // A help request from a control of a settings page gets the help commands' answer.
    ide.app->SheetHost().show_help(0x80000000u + 4115u * 0x10000u + 2346u);
    ASSERT_EQ(ide.prompt.shown.size(), 1u);
    EXPECT_EQ(ide.prompt.shown[0].text, "No help file is installed.");
}

TEST_F(MainFrameTest, ProjectSettingsShowEveryToolPageInOrder)
{
    // The project is made on disk by a session of its own, with its own prompt and host, so that
    // the IDE's prompt stays untouched and the IDE only has to open a finished file.
    ScratchDir dir;
    ScriptedPrompt maker_prompt;
    FakeHost maker_host(maker_prompt);
    ProjectSession maker({"/x/Include", "/x/Lib", {}}, maker_prompt, maker_host);
    // The host's answer must be in place before OnNewProject() asks for it.
    maker_host.new_project = NewProjectChoice{"demo", dir.path().string()};
    maker.OnNewProject();
    ASSERT_TRUE(maker.CloseProject());   // the project is the IDE's alone
    ASSERT_TRUE(ide.app->Session().OpenProject((dir / "demo" / "demo.prx").string()));

    std::vector<QString> tabs;
    // Queued before OnProjectSettings(), which does not return while the modal sheet is open. The
    // timer fires inside the sheet's event loop, copies the tab titles and rejects the sheet, and
    // that lets the call return.
    QTimer::singleShot(0, [&] {
        auto* sheet = dynamic_cast<CSettingsSheet*>(QApplication::activeModalWidget());
        ASSERT_NE(sheet, nullptr);
        for (int i = 0; i < sheet->Tabs()->count(); ++i)
            tabs.push_back(sheet->Tabs()->tabText(i));
        sheet->reject();
    });
    ide.app->OnProjectSettings();
    EXPECT_EQ(tabs, (std::vector<QString>{"Assembler", "Compiler", "Library", "Linker", "Make"}));
    EXPECT_FALSE(ide.app->Session().IsModified());   // Cancel stores nothing
}

// The buttons used to show letters on grey ("S*", "P", "Co", "Bu"): each has a picture now and
// keeps its tool tip. The IDE's own pictures cover every button, each one different.
TEST_F(MainFrameTest, EveryToolbarButtonHasAPictureAndATip)
{
    std::vector<QImage> pictures;
    for (const ToolbarResource& resource : toolbar_resources())
        for (int id : resource.buttons) {
            // A 0 in the button list is no command, so there is no action or picture to look up.
            if (id == 0)
                continue;
            SCOPED_TRACE(id);
            QAction* button = frame().Actions().Find(id);
            ASSERT_NE(button, nullptr);
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_FALSE(button->toolTip().isEmpty());
            const QIcon own = own_toolbar_picture(id);
            ASSERT_FALSE(own.isNull());
            // Rendered to pixels, because two QIcon objects cannot be compared for the picture
            // they show. Each image is checked against those before it, so every pair is compared
            // once; a command number listed twice would fail as well.
            const QImage image = own.pixmap(16, 16).toImage();
            for (const QImage& other : pictures)
                EXPECT_NE(image, other);
            pictures.push_back(image);
        }
}

// Where the desktop's icon theme has the action, its picture is taken; the IDE's own stands in
// for the rest.
TEST(ToolbarIcons, TheThemesPictureWhereItHasTheAction)
{
    ScratchDir dir;
    // A minimal theme with one directory of 16-pixel icons. It receives document-new.png alone, so
    // File New finds a picture in it and Save All does not.
    dir.write_text("xa-test/index.theme",
                   "[Icon Theme]\nName=XA test\nDirectories=16x16/actions\n\n"
                   "[16x16/actions]\nSize=16\nType=Fixed\n");
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    const std::filesystem::path actions = dir / "xa-test/16x16/actions";
    std::filesystem::create_directories(actions);
    ASSERT_TRUE(red.save(QString::fromStdString((actions / "document-new.png").string())));
    // Search paths and theme name belong to the whole process, so they are kept here and put back
    // at the end for the tests that run afterwards.
    const QStringList paths = QIcon::themeSearchPaths();
    const QString theme = QIcon::themeName();
    QIcon::setThemeSearchPaths({QString::fromStdString(dir.path().string())});
    QIcon::setThemeName("xa-test");

    EXPECT_EQ(toolbar_icon(cmd::kFileNew).name(), "document-new");
    // The theme's picture is plain red, so one pixel from the middle is enough to recognise it.
    EXPECT_EQ(toolbar_icon(cmd::kFileNew).pixmap(16, 16).toImage().pixelColor(8, 8),
              QColor(Qt::red));
    EXPECT_EQ(toolbar_icon(cmd::kFileSaveAll).pixmap(16, 16).toImage(),
              own_toolbar_picture(cmd::kFileSaveAll).pixmap(16, 16).toImage());

    QIcon::setThemeName(theme);
    QIcon::setThemeSearchPaths(paths);
}

TEST_F(MainFrameTest, CannotCloseWhileABuildRuns)
{
    bool running = true;
    // Captured by reference, so setting the variable to false further down ends the operation
    // without registering another function.
    frame().SetOperationRunning([&] { return running; });
    // The modified document would bring up a save question if closing got that far. The single
    // message about compiling shows that the refusal comes first.
    ide.app->Documents().New()->SetModifiedFlag(true);

    EXPECT_FALSE(frame().close());
    EXPECT_TRUE(frame().isVisible());
    ASSERT_EQ(ide.prompt.texts(), std::vector<std::string>{"Can't close while compiling!"});
    EXPECT_EQ(ide.app->Documents().GetDocuments().size(), 1u);   // not even asked about

    running = false;
    // Now the save question is expected, and No lets the modified document go without being
    // written.
    ide.prompt.answers = {PromptAnswer::No};
    EXPECT_TRUE(frame().close());
    QApplication::processEvents();
    EXPECT_TRUE(ide.app->Documents().GetDocuments().empty());
}
