#include "app_editor_host.h"

#include <Qsci/qsciprinter.h>
#include <QFileDialog>

#include "child_frame.h"
#include "command_ids.h"
#include "format_path.h"
#include "ide_app.h"
#include "status_panes.h"

namespace {

// A project record names its file relative to the project's folder.
constexpr unsigned kStoredPathFlags = FP_DIR_LOWER | FP_DIR_RELATIVE | FP_NAME_LOWER;
constexpr int kStoredPathSize = 260;

}  // namespace

AppEditorHost::AppEditorHost() = default;

AppEditorHost::~AppEditorHost() = default;

const CIdeOptions& AppEditorHost::Options()
{
    return app_->Preferences().Options();
}

const CEditorColorScheme& AppEditorHost::ColorScheme()
{
    return app_->Preferences().ColorScheme();
}

CFileChangeWatcher& AppEditorHost::FileWatcher()
{
    return app_->m_fileWatcher;
}

Profile& AppEditorHost::GetProfile()
{
    return app_->GetProfile();
}

UserPrompt& AppEditorHost::Prompt()
{
    return app_->Prompt();
}

DocumentRegistry& AppEditorHost::Documents()
{
    return app_->Documents();
}

// The dialog runs as the application runs its dialogs, so that a script can answer it.
std::optional<std::string> AppEditorHost::ChooseSavePath(const std::string& current)
{
    QFileDialog dialog(app_->MainFrame(), "Save As", QString::fromStdString(current));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (app_->ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString path = dialog.selectedFiles().front();
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

bool AppEditorHost::MakeWayForSaveAs(const IdeDocument& saving, const std::string& path)
{
    return app_->Documents().MakeWayForSaveAs(saving, path);
}

bool AppEditorHost::IsProjectOpen()
{
    return app_->IsProjectOpen();
}

bool AppEditorHost::IsOperationRunning()
{
    return app_->IsOperationRunning();
}

bool AppEditorHost::HasActiveView()
{
    CMainFrame* frame = app_->MainFrame();
    return frame && frame->ActiveChildFrame() && frame->ActiveChildFrame()->ActivePane();
}

void AppEditorHost::AddFileToProject(const std::string& path)
{
    app_->InsertFileIntoProject(path);
}

void AppEditorHost::EditFileSettings(const std::string& path)
{
    // The record is found by the form the project stores, so that a file outside the
    // project's folder is found as well as one inside it.
    if (app_->IsOperationRunning())
        return;
    ProjectSession& session = app_->Session();
    const std::optional<std::string> stored =
        format_path(path.c_str(), session.GetProjectDir().c_str(), kStoredPathSize,
                    kStoredPathFlags);
    if (stored)
        session.EditFileSettings(*stored);
}

void AppEditorHost::RunFrameCommand(int id)
{
    if (CMainFrame* frame = app_->MainFrame())
        frame->Router().Execute(id);
}

void AppEditorHost::ShowOptions()
{
    RunFrameCommand(cmd::kToolsOptions);
}

void AppEditorHost::ShowProjectSettings()
{
    // The frame's own handler, not the view's, which would call back here.
    if (CMainFrame* frame = app_->MainFrame())
        frame->Commands().Execute(cmd::kProjectSettings);
}

void AppEditorHost::ShowHelpIndex()
{
    if (CMainFrame* frame = app_->MainFrame())
        frame->Commands().Execute(cmd::kHelpIndex);
}

void AppEditorHost::SetStatusPane(EditorPane pane, const QString& text)
{
    if (CMainFrame* frame = app_->MainFrame())
        frame->Status().SetText(static_cast<std::size_t>(pane), text);
}

QsciPrinter& AppEditorHost::Printer()
{
    if (!printer_)
        printer_ = std::make_unique<QsciPrinter>();
    return *printer_;
}
