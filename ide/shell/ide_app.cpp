// Start-up and exit of the IDE, and the services the other windows call.
#include "ide_app.h"

#include <QApplication>
#include <QPrinter>

#include "desktop_fonts.h"
#include "document_saving.h"
#include "message_box_prompt.h"
#include "plain_text_document.h"
#include "shell_build_commands.h"
#include "shell_project_host.h"
#include "start_file.h"

CIdeApp::CIdeApp(Profile& profile, UserPrompt& prompt, std::string install_dir, TickClock clock)
    : prompt_(prompt),
      preferences_(profile, std::move(install_dir)),
      documents_(prompt, plain_text_template(prompt)),
      m_fileWatcher(documents_, preferences_.Options(), prompt),
      temp_copies_(m_fileWatcher),
      windows_(*this),
      splash_(std::move(clock))
{
}

CIdeApp::~CIdeApp()
{
    // A running operation is stopped and its worker waited for while the Build list it
    // writes to still stands; its completion restarts the watcher, which then stops for good.
    windows_.StopBuilds();
    m_fileWatcher.Stop();
    // The windows go before the documents their views show. The documents no longer look
    // into the main window while it goes: each child frame that closes leaves its document
    // without a window, so the document is forgotten.
    documents_.BeginShutdown();
    documents_.SetFrame(nullptr);
    frame_.reset();
    documents_.Clear();
}

bool CIdeApp::InitInstance(const QStringList& arguments, const QRect& work_area)
{
    preferences_.Load(desktop_fonts());
    project_host_ = std::make_unique<ShellProjectHost>(*this);
    session_ = std::make_unique<ProjectSession>(preferences_.NewProjectDefaults(), prompt_,
                                                *project_host_);
    session_->SetDefaultsSource([this] { return preferences_.NewProjectDefaults(); });
    RegisterCommands();
    frame_ = std::make_unique<CMainFrame>(*this);
    documents_.SetFrame(frame_.get());
    if (tool_dir_.empty())
        tool_dir_ = std::filesystem::path(preferences_.InstallDir()) / "bin";
    windows_.Create(*frame_, *session_, tool_dir_);
    frame_->LoadBarState();
    if (auto* box_prompt = dynamic_cast<MessageBoxPrompt*>(&prompt_))
        box_prompt->SetParent(frame_.get());
    splash_.Show(frame_.get());
    // The start file is opened before the window shows, as the framework opens it.
    OpenStartFile(arguments);
    frame_->ShowWithPlacement(work_area);
    return true;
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
        documents_.Open(file.path);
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
    if (splash_.HideWhenDue())
        frame_->update();
}

void CIdeApp::ExitInstance()
{
    preferences_.Save();
}

CCommonPrjSettings* CIdeApp::GetPrjSettings()
{
    return m_pPrjInfo ? &m_pPrjInfo->Settings : nullptr;
}

bool CIdeApp::SaveAllDocuments()
{
    return ::SaveAllDocuments(documents_, preferences_.Options(), prompt_);
}

bool CIdeApp::IsProjectOpen() const
{
    return session_ && session_->IsOpen();
}
