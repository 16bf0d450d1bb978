// The main window's commands: the road a command takes, the View toggles, the help commands,
// the window commands with the Window menu's list, and the switch of the menus in and out of
// debug mode.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLayout>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QShortcut>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include "child_frame.h"
#include "command_ids.h"
#include "debug_bars.h"
#include "main_frame.h"
#include "menu_builder.h"
#include "window_list.h"
#include "workspace_bar.h"

namespace {

constexpr const char* kNoHelpText = "No help file is installed.";
constexpr const char* kWindowMenuText = "&Window";
// Marks the Window menu's actions that its list of windows added, so the next list replaces them.
constexpr const char* kWindowListProperty = "windowListEntry";

// Gives false for a null bar and when no widget has the focus, so Route() can pass bars without
// checking them first.
bool focus_inside(const QWidget* bar)
{
    const QWidget* focus = QApplication::focusWidget();
    return focus && bar && (bar == focus || bar->isAncestorOf(focus));
}

}  // namespace

// Lists the command maps from the nearest to the widest: the bar holding the focus, the active
// view, its document, the frame, the application. The list is built afresh at each call, so it
// follows focus and window changes. It holds plain pointers to maps owned elsewhere and should not
// be kept.
std::vector<const CommandMap*> CMainFrame::Route() const
{
    std::vector<const CommandMap*> route;
    for (const auto& [bar, commands] : bar_commands_)
        if (focus_inside(bar))
            route.push_back(commands);
    if (CChildFrame* frame = ActiveChildFrame()) {
        // A pane of another type makes the cast null; its document's map still joins the route.
        if (auto* view = dynamic_cast<ShellView*>(frame->ActivePane()))
            route.push_back(view->Commands());
        route.push_back(frame->Document().Commands());
    }
    route.push_back(&commands_);
    route.push_back(&host_.AppCommands());
    return route;
}

void CMainFrame::RegisterCommands()
{
    RegisterBarToggles();
    RegisterHelpCommands();
    RegisterDebugCommands();
    auto always_checked = [](CommandUi& ui) { ui.SetCheck(true); };
    commands_.On(cmd::kWindowList, [] {});
    commands_.On(cmd::kBarCaptions, [] {}, always_checked);
    commands_.On(cmd::kGradientCaptions, [] {}, always_checked);
    // The split handler dereferences ActiveChildFrame() without a test, so it depends on this
    // updater to disable the command while no child is active.
    auto with_child = [this](CommandUi& ui) { ui.Enable(ActiveChildFrame() != nullptr); };
    commands_.On(cmd::kWindowSplit, [this] { ActiveChildFrame()->ToggleSplit(); }, with_child);
    commands_.On(cmd::kWindowCascade, [this] { CascadeWindows(); }, with_child);
    commands_.On(cmd::kWindowTileHorz, [this] { mdi_->tileSubWindows(); }, with_child);
    commands_.On(cmd::kWindowArrange, [this] { mdi_->tileSubWindows(); }, with_child);
    commands_.On(cmd::kNextPane, [this] { focusNextChild(); }, with_child);
    commands_.On(cmd::kPreviousPane, [this] { focusPreviousChild(); }, with_child);
}

// Binds each View command to a widget, with a handler that flips it and an updater that sets its
// check mark. The bars must exist before this runs: their pointers are read here once, and
// toolbars_.at() throws if a toolbar has not been entered yet.
void CMainFrame::RegisterBarToggles()
{
    struct Toggle {
        int id;
        QWidget* bar;
        bool lay_out;   // the frame lays itself out at once afterwards
    };
    const Toggle toggles[] = {
        {cmd::kViewWorkspace, workspace_, true},
        {cmd::kViewOutput, output_, true},
        {cmd::kViewBuildBar, toolbars_.at(cmd::kViewBuildBar), false},
        {cmd::kViewStandardBar, toolbars_.at(cmd::kViewStandardBar), false},
        {cmd::kViewEditBar, toolbars_.at(cmd::kViewEditBar), false},
        {cmd::kViewDebugBar, toolbars_.at(cmd::kViewDebugBar), false},
        {cmd::kViewWatch, watch_, false},
        {cmd::kViewWatchBar, watch_, false},
        {cmd::kViewMemory, memory_, false},
        {cmd::kViewVariables, variables_, false},
        {cmd::kViewStack, stack_, false},
    };
    // The lambdas copy the widget and the flag because the table is local and gone by the time a
    // command runs.
    for (const Toggle& toggle : toggles) {
        QWidget* bar = toggle.bar;
        const bool lay_out = toggle.lay_out;
        commands_.On(toggle.id, [this, bar, lay_out] { ToggleBar(bar, lay_out); },
                     [this, bar](CommandUi& ui) { ui.SetCheck(bar->isVisibleTo(this)); });
    }
}

// isVisibleTo(this) tells whether the bar would show if the frame were shown. A plain isVisible()
// is false for every bar while the frame itself is hidden, so a toggle then would show a bar the
// user meant to hide. The check mark's updater uses the same test, so the two agree.
void CMainFrame::ToggleBar(QWidget* bar, bool lay_out)
{
    bar->setVisible(!bar->isVisibleTo(this));
    if (lay_out && layout())
        layout()->activate();
}

void CMainFrame::RegisterHelpCommands()
{
    // There is no help viewer: every help command says so.
    auto no_help = [this] {
        host_.Prompt().Show(kNoHelpText, PromptIcon::Information, PromptButtons::Ok);
    };
    for (int id : {cmd::kHelpFinder, cmd::kHelpIndex, cmd::kHelpContents, cmd::kHelpSearch,
                   cmd::kContextHelp})
        commands_.On(id, no_help);
    // F1 calls the reply directly, without passing through commands_ or the route.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(f1, &QShortcut::activated, this, no_help);
}

void CMainFrame::RegisterDebugCommands()
{
    commands_.On(cmd::kBuildStartDebug, [this] { OnBuildStartDebug(); },
                 [](CommandUi& ui) { ui.Enable(false); });
    // Reads debug_mode_ at each update, so starting or stopping debugging only has to change the
    // flag.
    auto in_debug_mode = [this](CommandUi& ui) { ui.Enable(debug_mode_); };
    commands_.On(cmd::kDebugStopDebug, [this] { OnDebugStopDebug(); }, in_debug_mode);
    for (int id : {cmd::kDebugStepInto, cmd::kDebugStepOver, cmd::kDebugStepOut, cmd::kDebugGo,
                   cmd::kDebugRunToCursor, cmd::kDebugInsertBreakpoint,
                   cmd::kDebugEnableBreakpoint, cmd::kDebugRestart})
        commands_.On(id, [] {}, in_debug_mode);
}

// Replaces the whole menu bar. Qt takes over the new bar and discards the old one, so pointers to
// earlier popups must not be kept. menu_resource_ records what is installed, and UpdateFrameMenu()
// compares against it.
void CMainFrame::InstallMenu(int resource)
{
    menu_resource_ = resource;
    setMenuBar(build_menu_bar(resource, *actions_,
                              [this](QMenu* popup) { host_.FillRecentProjects(popup); }));
    // Each new bar has a new Window popup, so the connection is made again here. Slots run in
    // connection order: the builder's update of the commands comes first, then the window list is
    // filled.
    if (QMenu* window_menu = WindowMenu())
        connect(window_menu, &QMenu::aboutToShow, window_menu,
                [this, window_menu] { FillWindowList(window_menu); });
}

// Popups carry no number, so the text identifies this one; it must stay equal to the title in
// window_menu(), ampersand included. Null means the installed menu has no Window popup, as with
// the no-document menus.
QMenu* CMainFrame::WindowMenu() const
{
    for (QAction* popup : menuBar()->actions())
        if (popup->menu() && popup->text() == kWindowMenuText)
            return popup->menu();
    return nullptr;
}

void CMainFrame::FillWindowList(QMenu* menu)
{
    for (QAction* action : menu->actions())
        if (action->property(kWindowListProperty).toBool()) {
            // removeAction() only detaches the action. The menu is still its parent, so without
            // deleteLater() old entries would pile up for as long as the menu lives.
            menu->removeAction(action);
            action->deleteLater();
        }
    // Creation order keeps a window's place in the list steady when another is activated. Titles
    // are collected in the same order, so entry.window indexes this list directly.
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    if (windows.isEmpty())
        return;
    QStringList titles;
    for (const QMdiSubWindow* window : windows)
        titles << window->windowTitle();
    auto add = [menu](QAction* action) {
        action->setProperty(kWindowListProperty, true);
        menu->addAction(action);
        return action;
    };
    add(new QAction(menu))->setSeparator(true);
    // Gives -1 when no window is current, so no entry matches it.
    const int active = int(windows.indexOf(mdi_->currentSubWindow()));
    for (const WindowListEntry& entry : window_list_entries(titles, active)) {
        QAction* action = add(new QAction(entry.text, menu));
        // Only the active window carries a mark; the others show no empty box.
        action->setCheckable(entry.active);
        action->setChecked(entry.active);
        QMdiSubWindow* window = windows[entry.window];
        // The action stays in the menu until the next opening, and the window may be gone by then.
        // contains() compares addresses only, so a stale pointer is never followed.
        connect(action, &QAction::triggered, mdi_, [this, window] {
            if (mdi_->subWindowList().contains(window))
                mdi_->setActiveSubWindow(window);
        });
    }
    if (needs_more_windows(int(windows.size())))
        connect(add(new QAction(kMoreWindowsText, menu)), &QAction::triggered, this,
                [this] { ChooseFromAllWindows(); });
}

void CMainFrame::ChooseFromAllWindows()
{
    // Row n of the dialog's list is windows[n]; this snapshot must therefore stay unchanged until
    // the choice is read.
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::CreationOrder);
    QDialog dialog(this);
    dialog.setWindowTitle(kSelectWindowTitle);
    auto* list = new QListWidget(&dialog);
    for (const QMdiSubWindow* window : windows)
        list->addItem(window->windowTitle());
    list->setCurrentRow(int(windows.indexOf(mdi_->currentSubWindow())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(list);
    layout->addWidget(buttons);
    if (host_.ExecDialog(dialog) != QDialog::Accepted)
        return;
    // The row is -1 when nothing is selected, which the range test below rejects.
    const int chosen = list->currentRow();
    // The window may have closed while the dialog was up.
    if (chosen >= 0 && chosen < windows.size() && mdi_->subWindowList().contains(windows[chosen]))
        mdi_->setActiveSubWindow(windows[chosen]);
}

void CMainFrame::CascadeWindows()
{
    // Bottom first, so the active window ends on top, furthest down and right.
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::StackingOrder);
    if (windows.isEmpty())
        return;
    // Remembered before the loop, because restoring and raising windows can change which one is
    // current.
    QMdiSubWindow* active = mdi_->currentSubWindow();
    const int title_bar =
        windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front());
    // The loop indexes this by place, so it needs one rectangle for each window.
    const std::vector<QRect> rects =
        CascadeRects(mdi_->viewport()->size(), int(windows.size()), title_bar);
    for (int place = 0; place < windows.size(); ++place) {
        QMdiSubWindow* window = windows[place];
        // A maximised or minimised window has to return to its normal state first for the new
        // geometry to take hold.
        if (window->isMaximized() || window->isMinimized())
            window->showNormal();
        window->setGeometry(rects[std::size_t(place)]);
        window->raise();
    }
    if (active)
        mdi_->setActiveSubWindow(active);
}

// Judges by the installed menu, not by the open windows. With the document menu the second popup
// is Edit, whose first item is Undo, so the result is true; with the main menu it is View,
// starting with Workspace, so the result is false.
bool CMainFrame::HasDocumentMenu() const
{
    // A document menu has Edit second, and Edit starts with Undo.
    const QList<QAction*> popups = menuBar()->actions();
    if (popups.size() < 2 || !popups[1]->menu() || popups[1]->menu()->actions().isEmpty())
        return false;
    return command_id_of(popups[1]->menu()->actions().front()) == cmd::kEditUndo;
}

// Picks one of four menus from two facts: whether a child window exists and whether debugging is
// on. With debugging off, closing the last child moves from kDocumentMenu to kMainMenu. Nothing is
// rebuilt when the wanted menu is already in place.
void CMainFrame::UpdateFrameMenu()
{
    const bool document = !mdi_->subWindowList().isEmpty();
    const int wanted = debug_mode_ ? (document ? res::kDebugDocMenu : res::kDebugMenu)
                                   : (document ? res::kDocumentMenu : res::kMainMenu);
    if (wanted != menu_resource_)
        InstallMenu(wanted);
}

void CMainFrame::OnBuildStartDebug()
{
    debug_mode_ = true;
    // The argument is worked out while the old bar is still installed, so the document or
    // no-document half carries over into the debug menu.
    InstallMenu(HasDocumentMenu() ? res::kDebugDocMenu : res::kDebugMenu);
}

void CMainFrame::OnDebugStopDebug()
{
    debug_mode_ = false;
    InstallMenu(HasDocumentMenu() ? res::kDocumentMenu : res::kMainMenu);
    output_->show();
    // The casts give the list one element type; the members are declared with different ones, and
    // the list could not be deduced otherwise.
    for (QWidget* bar : {static_cast<QWidget*>(variables_), static_cast<QWidget*>(memory_),
                         static_cast<QWidget*>(toolbars_.at(cmd::kViewDebugBar)),
                         static_cast<QWidget*>(watch_), static_cast<QWidget*>(stack_)})
        bar->hide();
}
