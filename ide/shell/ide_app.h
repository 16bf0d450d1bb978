// The application object: it starts the IDE (profile, options, colour scheme, document
// template, main window, splash window, the file named on the command line) and owns its
// services, each in an object of its own: the preferences kept in the profile, the open
// documents, the project session, the project and build windows, the file-change watcher and
// the temporary copies. What it does itself is the commands that tie them together: the
// File and Project menu commands, and closing the project with its documents.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>

#include "command_map.h"
#include "dialog_exec.h"
#include "file_change_watcher.h"
#include "ide_preferences.h"
#include "main_frame.h"
#include "open_documents.h"
#include "project_session.h"
#include "project_windows.h"
#include "settings_host.h"
#include "startup_splash.h"
#include "temp_copies.h"

class QPrinter;
class ShellProjectHost;

class CIdeApp : public QObject, public FrameHost {
    Q_OBJECT
public:
    // `install_dir` is the folder above the program's own, with a final "/".
    CIdeApp(Profile& profile, UserPrompt& prompt, std::string install_dir,
            TickClock clock = steady_tick_clock());
    ~CIdeApp() override;

    // Starts the IDE; false ends the program. `arguments` are the program's, its name first.
    bool InitInstance(const QStringList& arguments, const QRect& work_area);
    // Saves the colour scheme, the options and the recent projects.
    void ExitInstance();
    // The editor windows come from `tmpl` (the editor's document and view).
    void SetDocumentTemplate(DocumentTemplate tmpl) { documents_.SetTemplate(std::move(tmpl)); }

    // The services.
    IdePreferences& Preferences() { return preferences_; }
    OpenDocuments& Documents() { return documents_; }
    ProjectSession& Session() { return *session_; }
    // The project tree, the output bar and the build commands, made with the main window.
    ProjectWindows& Windows() { return windows_; }
    TempCopies& TemporaryCopies() { return temp_copies_; }
    CMainFrame* MainFrame() const { return frame_.get(); }
    CCommonPrjSettings* GetPrjSettings();
    // Whether a build operation runs (or is stopping): the commands that change the project
    // wait until it has ended.
    bool IsOperationRunning() const { return windows_.IsOperationRunning(); }

    // Every modal dialog of the project and build commands runs through here; a test puts a
    // function of its own in place that answers as a user would. Before InitInstance.
    int ExecDialog(QDialog& dialog) override { return exec_dialog(dialog_exec_, dialog); }
    void SetDialogExec(DialogExec exec) { dialog_exec_ = std::move(exec); }
    // The folder of the tool libraries: the program's own, "<install>/bin", unless a test
    // names another before InitInstance.
    void SetToolDir(std::filesystem::path dir) { tool_dir_ = std::move(dir); }
    bool IsSplashShown() const { return splash_.IsShown(); }

    // Saves the modified documents as Save All does, asking first when the options say so.
    bool SaveAllDocuments();
    // Adds the file to the open project as Project/Add does, without asking for files.
    void InsertFileIntoProject(const std::string& path);
    // Runs the project sheet over the open project's settings; true when it ended with OK.
    bool OnProjectSettings();
    // What the settings sheets report through: the IDE's prompt, and its help commands.
    SettingsHost SheetHost();
    // Closes the project (File/Close Project); every question first.
    void OnCloseProject();
    // Called by the project session while it closes the project or opens another.
    void CloseAllDocumentsForProject();

    // FrameHost
    const CommandMap& AppCommands() const override { return commands_; }
    Profile& GetProfile() override { return preferences_.GetProfile(); }
    UserPrompt& Prompt() override { return prompt_; }
    bool CloseProjectAndDocuments() override;
    void FillRecentProjects(QMenu* popup) override;
    bool IsProjectOpen() const override;
    void OnIdle() override;
    void OpenDroppedFile(const std::string& path) override;

    // The open project's record, set and cleared by the project session.
    CPrjInfo* m_pPrjInfo = nullptr;

private:
    void RegisterCommands();
    void RegisterProjectCommands();
    void OpenStartFile(const QStringList& arguments);
    void OnAppAbout();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnFileSaveAll();
    void OnOpenRecentProject(int id);

    UserPrompt& prompt_;
    IdePreferences preferences_;
    OpenDocuments documents_;

public:
    CFileChangeWatcher m_fileWatcher;

private:
    TempCopies temp_copies_;
    std::unique_ptr<ShellProjectHost> project_host_;
    std::unique_ptr<ProjectSession> session_;
    CommandMap commands_;
    ProjectWindows windows_;
    std::unique_ptr<CMainFrame> frame_;
    DialogExec dialog_exec_;
    std::filesystem::path tool_dir_;
    StartupSplash splash_;
    std::unique_ptr<QPrinter> printer_;
};
