// Start-up and exit of the IDE and the services the other windows call.
#include "ide_app.h"

#include <QApplication>
#include <QPrinter>

#include "desktop_fonts.h"
#include "document_saving.h"
#include "file_view.h"
#include "output_bar.h"
#include "shell_build_commands.h"
#include "shell_output_host.h"
#include "install_paths.h"
#include "message_box_prompt.h"
#include "plain_text_document.h"
#include "shell_project_host.h"
#include "splash_dialog.h"
#include "start_file.h"
#include "workspace_bar.h"

CIdeApp::CIdeApp(Profile& profile, UserPrompt& prompt, std::string install_dir, TickClock clock)
    : profile_(profile),
      prompt_(prompt),
      install_dir_(std::move(install_dir)),
      clock_(std::move(clock)),
      color_scheme_(profile),
      template_(plain_text_template(prompt)),
      m_fileWatcher(*this, options_, prompt),
      temp_copies_(m_fileWatcher)
{
}

CIdeApp::~CIdeApp()
{
    // A running operation is stopped and its worker waited for while the Build list it
    // writes to still stands; its completion restarts the watcher, which then stops for good.
    build_commands_.reset();
    m_fileWatcher.Stop();
    // The windows go before the documents their views show.
    shutting_down_ = true;
    frame_.reset();
    documents_.clear();
}

bool CIdeApp::InitInstance(const QStringList& arguments, const QRect& work_area)
{
    recent_projects_.ReadList(profile_);
    color_scheme_.SetDesktopFonts(desktop_fonts());
    color_scheme_.Load();
    options_.Load(profile_, GetDefaultToolDir(true), GetDefaultToolDir(false));
    maxima_ = AddressMaxima{};
    project_host_ = std::make_unique<ShellProjectHost>(*this);
    session_ = std::make_unique<ProjectSession>(NewProjectDefaults(), prompt_, *project_host_);
    session_->SetDefaultsSource([this] { return NewProjectDefaults(); });
    RegisterCommands();
    frame_ = std::make_unique<CMainFrame>(*this);
    CreateProjectWindows();
    frame_->LoadBarState();
    if (auto* box_prompt = dynamic_cast<MessageBoxPrompt*>(&prompt_))
        box_prompt->SetParent(frame_.get());
    ShowSplash();
    // The start file is opened before the window shows, as the framework opens it.
    OpenStartFile(arguments);
    frame_->ShowWithPlacement(work_area);
    return true;
}

void CIdeApp::ShowSplash()
{
    // The time is taken first: showing the window may already run an idle pass.
    splash_timing_.Start(clock_());
    splash_ = new CSplashDlg(frame_.get());
    splash_->ShowSplash();
}

void CIdeApp::OpenStartFile(const QStringList& arguments)
{
    const StartFile file = ClassifyStartFile(arguments);
    switch (file.kind) {
    case StartFileKind::Project:
        // A project dropped on the window while a build runs waits: the build reads the open one.
        if (!IsOperationRunning())
            session_->OpenProject(file.path);
        break;
    case StartFileKind::Document:
        OpenDocumentFile(file.path);
        break;
    case StartFileKind::None:
        break;
    }
}

void CIdeApp::OpenDroppedFile(const std::string& path)
{
    OpenStartFile({QString(), QString::fromStdString(path)});
}

void CIdeApp::OnIdle()
{
    if (splash_ && splash_timing_.IsDue(clock_())) {
        // The pass may run inside an event of the splash window itself, so it goes later.
        splash_->hide();
        splash_->deleteLater();
        splash_ = nullptr;
        frame_->update();
    }
}

void CIdeApp::ExitInstance()
{
    color_scheme_.Save();
    options_.Save(profile_);
    recent_projects_.WriteList(profile_);
}

CCommonPrjSettings* CIdeApp::GetPrjSettings()
{
    return m_pPrjInfo ? &m_pPrjInfo->Settings : nullptr;
}

bool CIdeApp::SaveAllDocuments()
{
    return ::SaveAllDocuments(*this, options_, prompt_);
}

bool CIdeApp::SaveDocumentsForTools()
{
    return temp_copies_.SaveDocumentsForTools(*this, options_, prompt_);
}

bool CIdeApp::RestoreFromTempCopies()
{
    return temp_copies_.RestoreFromTempCopies(*this, prompt_);
}

bool CIdeApp::DeleteTempCopies()
{
    return temp_copies_.DeleteTempCopies();
}

void CIdeApp::AddToRecentProjectList(const std::string& path)
{
    recent_projects_.Add(path);
}

std::string CIdeApp::GetDefaultToolDir(bool include) const
{
    return default_tool_dir(install_dir_, include);
}

ProjectDefaults CIdeApp::NewProjectDefaults() const
{
    // The options keep the include and library folders that new projects take.
    return {options_.m_strIncludeDir, options_.m_strLibDir, maxima_};
}

void CIdeApp::CreateProjectWindows()
{
    file_view_ = new CFileView(*session_, frame_->WorkspaceBar());
    frame_->WorkspaceBar()->SetFileView(file_view_);
    RegisterTreeCommands();
    frame_->SetBarCommands(frame_->WorkspaceBar(), &tree_commands_);
    frame_->WorkspaceBar()->SetTreeCommands(&tree_commands_);

    output_host_ = std::make_unique<ShellOutputHost>(*this);
    output_bar_ = new COutputBar(*output_host_, frame_->OutputBar());
    frame_->OutputBar()->setWidget(output_bar_);
    frame_->SetClearBuildOutput([this] { output_bar_->BuildList().OnClear(); });

    if (tool_dir_.empty())
        tool_dir_ = std::filesystem::path(install_dir_) / "bin";
    tool_run_ = std::make_unique<ToolRunServices>(*this, options_, prompt_, m_fileWatcher,
                                                  temp_copies_);
    build_commands_ =
        std::make_unique<ShellBuildCommands>(*this, *output_bar_, *tool_run_, tool_dir_);
    build_commands_->Register(frame_->Commands());
    frame_->SetOperationRunning([this] { return IsOperationRunning(); });
}

void CIdeApp::RefreshProjectTree()
{
    if (file_view_)
        file_view_->Refresh();
}

void CIdeApp::CompileProjectFile(const std::string& path, std::size_t index)
{
    if (build_commands_)
        build_commands_->Commands().CompileFile(path, static_cast<int>(index));
}

bool CIdeApp::IsOperationRunning() const
{
    return build_commands_ && build_commands_->IsOperationRunning();
}

bool CIdeApp::IsProjectOpen() const
{
    return session_ && session_->IsOpen();
}
