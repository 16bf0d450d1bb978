// The IDE's main window: an MDI area for the editor windows, the toolbars in one row at the top,
// the status bar, and six docking bars (Project on the left, Output at the bottom with the
// Watch, Memory and Variables bars beside it, Stack at the top). It routes every command (the
// focused bar, the active view, its document, the frame, the application), toggles bars from
// the View menu, switches the debug menus, and keeps its layout and placement in the profile.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "action_registry.h"
#include "command_map.h"
#include "profile.h"
#include "user_prompt.h"
#include "window_placement.h"

class CChildFrame;
class CDebugListBar;
class CMemoryBar;
class CStackBar;
class CWorkspaceBar;
class IdlePass;
class QDockWidget;
class QMdiArea;
class QMenu;
class QToolBar;
class StatusPanes;

// What the frame asks of the application.
class FrameHost {
public:
    virtual ~FrameHost() = default;
    virtual const CommandMap& AppCommands() const = 0;
    virtual Profile& GetProfile() = 0;
    virtual UserPrompt& Prompt() = 0;
    // Asks every save question (project and documents), makes the agreed saves and closes the
    // project and the documents; false when the user cancelled or a save failed, and then
    // everything is still open.
    virtual bool CloseProjectAndDocuments() = 0;
    virtual void FillRecentProjects(class QMenu* popup) = 0;
    virtual bool IsProjectOpen() const = 0;
    // The idle pass of the application, after the frame's own.
    virtual void OnIdle() = 0;
    // A file dropped on the window: a project file opens as the project, others as documents.
    virtual void OpenDroppedFile(const std::string& path) = 0;
    // Runs a modal dialog of the frame's; its result.
    virtual int ExecDialog(class QDialog& dialog) = 0;
};

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    explicit CMainFrame(FrameHost& host);
    ~CMainFrame() override;

    // The saved layout when it passes VerifyBarState; the first-start layout stays otherwise.
    void LoadBarState();
    void SaveBarState();
    // Shows the window at the saved placement when that still meets the work area.
    void ShowWithPlacement(const QRect& work_area);

    // Toolbars by id (32958, 32956, 32957, 33058) and the docking bars.
    QToolBar* Toolbar(int id) const;
    CWorkspaceBar* WorkspaceBar() const { return workspace_; }
    QDockWidget* OutputBar() const { return output_; }
    CStackBar* StackBar() const { return stack_; }
    CDebugListBar* WatchBar() const { return watch_; }
    CMemoryBar* MemoryBar() const { return memory_; }
    CDebugListBar* VariablesBar() const { return variables_; }
    std::vector<QDockWidget*> DockingBars() const;
    StatusPanes& Status() const { return *status_; }
    QMdiArea* MdiArea() const { return mdi_; }
    ActionRegistry& Actions() { return *actions_; }
    const CommandRouter& Router() const { return router_; }
    CommandMap& Commands() { return commands_; }

    // The commands of a bar's focused window come first while the focus is inside that bar.
    void SetBarCommands(QDockWidget* bar, const CommandMap* commands);
    // Whether a build or tool operation runs now; the build commands hand in their runner.
    void SetOperationRunning(std::function<bool()> running) { running_ = std::move(running); }
    // Empties the output bar's Build list; the output bar hands in its own.
    void SetClearBuildOutput(std::function<void()> clear) { clear_build_output_ = std::move(clear); }

    // The menu resource shown now (4002, 4010, 4150 or 4151).
    int MenuResource() const { return menu_resource_; }
    // Installs the no-document or document menu of the current mode; called when the first
    // editor window opens and when the last closes.
    void UpdateFrameMenu();
    bool IsDebugMode() const { return debug_mode_; }
    void OnBuildStartDebug();
    void OnDebugStopDebug();

    CChildFrame* ActiveChildFrame() const;
    void AddChildFrame(CChildFrame* frame);
    // The Window menu of the document menu shown now; null under a menu without one.
    QMenu* WindowMenu() const;
    // Window/Cascade: every editor window at a working size, each title bar in sight.
    void CascadeWindows();
    void SetBaseTitle(const std::string& title);
    void RequestIdle();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void CreateToolbars();
    void CreateDockingBars();
    void DockDefaultLayout();
    void RegisterCommands();
    void RegisterBarToggles();
    void RegisterHelpCommands();
    void RegisterDebugCommands();
    void ToggleBar(QWidget* bar, bool lay_out);
    void InstallMenu(int resource);
    // Puts the list of the open windows at the end of the Window menu, in place of the last.
    void FillWindowList(QMenu* menu);
    // "More Windows...": the whole list in a dialog; OK activates the chosen window.
    void ChooseFromAllWindows();
    bool HasDocumentMenu() const;
    std::vector<const CommandMap*> Route() const;
    std::vector<std::string> BarNames() const;
    void OnIdle();
    void UpdateTitle();

    FrameHost& host_;
    CommandRouter router_;
    // The receiver of the signals of the frame's own children, gone before they are.
    std::unique_ptr<QObject> signal_guard_;
    CommandMap commands_;
    std::unique_ptr<ActionRegistry> actions_;
    QMdiArea* mdi_;
    std::map<int, QToolBar*> toolbars_;
    CWorkspaceBar* workspace_ = nullptr;
    QDockWidget* output_ = nullptr;
    CStackBar* stack_ = nullptr;
    CDebugListBar* watch_ = nullptr;
    CMemoryBar* memory_ = nullptr;
    CDebugListBar* variables_ = nullptr;
    std::unique_ptr<StatusPanes> status_;
    std::map<QDockWidget*, const CommandMap*> bar_commands_;
    std::function<bool()> running_;
    std::function<void()> clear_build_output_;
    std::unique_ptr<IdlePass> idle_;
    int menu_resource_ = 0;
    bool debug_mode_ = false;
    std::string base_title_;
};
