// The application object: it starts the IDE (profile, options, colour scheme, document
// template, main window, splash window, the file named on the command line), owns what lives
// as long as the program (options, colour scheme, file-change watcher, recent projects, the
// temporary copies, the project session, the open documents), and offers the save-all,
// close-all and temporary-copy services that the build commands use around a tool run.
#pragma once

#include <QObject>
#include <QRect>
#include <QStringList>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "address_maxima.h"
#include "command_map.h"
#include "dialog_exec.h"
#include "editor_color_scheme.h"
#include "file_change_watcher.h"
#include "ide_options.h"
#include "main_frame.h"
#include "project_session.h"
#include "settings_host.h"
#include "recent_project_list.h"
#include "shell_document.h"
#include "splash_timing.h"
#include "temp_copies.h"
#include "tool_run_services.h"

class CChildFrame;
class CFileView;
class COutputBar;
class CSplashDlg;
class ShellBuildCommands;
class ShellOutputHost;
class QPrinter;
class ShellProjectHost;

class CIdeApp : public QObject, public FrameHost, public DocumentRegistry {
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
    void SetDocumentTemplate(DocumentTemplate tmpl) { template_ = std::move(tmpl); }

    // Services.
    CIdeOptions* GetOptions() { return &options_; }
    CEditorColorScheme* GetColorScheme() { return &color_scheme_; }
    CCommonPrjSettings* GetPrjSettings();
    bool SaveAllDocuments();
    bool SaveDocumentsForTools();
    bool RestoreFromTempCopies();
    bool DeleteTempCopies();
    void AddToRecentProjectList(const std::string& path);
    const RecentProjectList& RecentProjects() const { return recent_projects_; }
    std::string GetInstallDir() const { return install_dir_; }
    std::string GetDefaultToolDir(bool include) const;
    // What a project starts from: the options' include and library folders and the address
    // maxima.
    ProjectDefaults NewProjectDefaults() const;
    const AddressMaxima& Maxima() const { return maxima_; }

    CMainFrame* MainFrame() const { return frame_.get(); }
    ProjectSession& Session() { return *session_; }
    // The project tree, the output bar and the build commands, made with the main window.
    CFileView* FileView() const { return file_view_; }
    COutputBar* Output() const { return output_bar_; }
    ShellBuildCommands* BuildCommandsOfFrame() const { return build_commands_.get(); }
    // Lays the project tree out anew after the session changed the project.
    void RefreshProjectTree();
    // The project tree's Compile: the project's source at `index` with the name of `path`.
    void CompileProjectFile(const std::string& path, std::size_t index);
    // Whether a build operation runs (or is stopping): the commands that change the project
    // wait until it has ended.
    bool IsOperationRunning() const;

    // Every modal dialog of the project and build commands runs through here; a test puts a
    // function of its own in place that answers as a user would. Before InitInstance.
    int ExecDialog(QDialog& dialog) { return exec_dialog(dialog_exec_, dialog); }
    void SetDialogExec(DialogExec exec) { dialog_exec_ = std::move(exec); }
    // The folder of the tool libraries: the program's own, "<install>/bin", unless a test
    // names another before InitInstance.
    void SetToolDir(std::filesystem::path dir) { tool_dir_ = std::move(dir); }
    bool IsSplashShown() const { return splash_ != nullptr; }

    // Documents.
    ShellDocument* OpenDocumentFile(const std::string& path);
    ShellDocument* NewDocument();
    // Closes every document at once, asking nothing.
    void CloseAllDocumentsNow();
    std::vector<IdeDocument*> GetDocuments() override;
    std::vector<CChildFrame*> FramesOf(const ShellDocument& document) const;
    // Sends view hints to every view of every open document (Tools/Options sends 0x1400).
    void UpdateAllViews(std::uint32_t hints);
    // Adds the file to the open project as Project/Add does, without asking for files.
    void InsertFileIntoProject(const std::string& path);

    // Commands the application handles.
    void OnAppAbout();
    void OnFileOpen();
    void OnFilePrintSetup();
    void OnFileSaveAll();
    // Closes the active document, every window of it, after the save question.
    void OnFileClose();
    void OnFileCloseAll();
    void OnOpenRecentProject(int id);
    // Closes the project (File/Close Project); every question first.
    void OnCloseProject();
    // Runs the project sheet over the open project's settings; true when it ended with OK.
    bool OnProjectSettings();
    // What the settings sheets report through: the IDE's prompt, and its help commands.
    SettingsHost SheetHost();

    // FrameHost
    const CommandMap& AppCommands() const override { return commands_; }
    Profile& GetProfile() override { return profile_; }
    UserPrompt& Prompt() override { return prompt_; }
    bool CloseProjectAndDocuments() override;
    void FillRecentProjects(QMenu* popup) override;
    bool IsProjectOpen() const override;
    void OnIdle() override;
    void OpenDroppedFile(const std::string& path) override;

    // Called by the project session while it closes the project or opens another.
    void CloseAllDocumentsForProject();
    // The open project's record, set and cleared by the project session.
    CPrjInfo* m_pPrjInfo = nullptr;

private:
    void RegisterCommands();
    void RegisterProjectCommands();
    void RegisterTreeCommands();
    void CreateProjectWindows();
    void OpenStartFile(const QStringList& arguments);
    void AddFrame(ShellDocument& document);
    bool MayCloseFrame(CChildFrame* frame);
    // Asks whether a modified document is saved before it closes and saves it when the user
    // says so; false when the user cancelled or the save failed.
    bool MayCloseDocument(ShellDocument& document);
    void ForgetDocument(ShellDocument* document);
    void ShowSplash();

    Profile& profile_;
    UserPrompt& prompt_;
    std::string install_dir_;
    TickClock clock_;
    CEditorColorScheme color_scheme_;
    CIdeOptions options_;
    RecentProjectList recent_projects_;
    AddressMaxima maxima_;
    DocumentTemplate template_;
    std::vector<std::unique_ptr<ShellDocument>> documents_;

public:
    CFileChangeWatcher m_fileWatcher;

private:
    TempCopies temp_copies_;
    std::unique_ptr<ShellProjectHost> project_host_;
    std::unique_ptr<ProjectSession> session_;
    CommandMap commands_;
    std::unique_ptr<CMainFrame> frame_;
    CFileView* file_view_ = nullptr;     // owned by the workspace bar
    COutputBar* output_bar_ = nullptr;   // owned by the Output bar
    std::unique_ptr<ShellOutputHost> output_host_;
    std::unique_ptr<ToolRunServices> tool_run_;
    std::unique_ptr<ShellBuildCommands> build_commands_;
    CommandMap tree_commands_;
    DialogExec dialog_exec_;
    std::filesystem::path tool_dir_;
    CSplashDlg* splash_ = nullptr;
    SplashTiming splash_timing_;
    std::unique_ptr<QPrinter> printer_;
    bool closing_without_questions_ = false;
    bool shutting_down_ = false;
};
