#include "shell_project_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QProgressDialog>
#include <QTreeWidget>
#include <filesystem>

#include "ide_app.h"
#include "local_file_settings.h"
#include "workspace_bar.h"

DialogConversionProgress::~DialogConversionProgress()
{
    delete dialog_;
}

void DialogConversionProgress::Begin(std::string_view text)
{
    delete dialog_;
    dialog_ = new QProgressDialog(QString::fromUtf8(text.data(), qsizetype(text.size())),
                                  "Cancel", 0, 0);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
}

bool DialogConversionProgress::KeepAlive()
{
    QApplication::processEvents();
    return dialog_ && dialog_->wasCanceled();
}

void DialogConversionProgress::End()
{
    delete dialog_;
    dialog_ = nullptr;
}

std::optional<NewProjectChoice> ShellProjectHost::ChooseNewProject()
{
    bool accepted = false;
    const QString name = QInputDialog::getText(app_.MainFrame(), "New Project", "Project &name:",
                                               QLineEdit::Normal, QString(), &accepted);
    if (!accepted || name.isEmpty())
        return std::nullopt;
    const QString folder = QFileDialog::getExistingDirectory(app_.MainFrame(), "Location");
    if (folder.isEmpty())
        return std::nullopt;
    return NewProjectChoice{name.toStdString(), folder.toStdString()};
}

std::optional<std::string> ShellProjectHost::ChooseProjectToOpen(const std::string& initial_dir)
{
    const QString path =
        QFileDialog::getOpenFileName(app_.MainFrame(), "Open Project",
                                     QString::fromStdString(initial_dir),
                                     "Project Files (*.prx)");
    if (path.isEmpty())
        return std::nullopt;
    return path.toStdString();
}

std::vector<std::string> ShellProjectHost::ChooseFilesToAdd()
{
    std::vector<std::string> chosen;
    for (const QString& path :
         QFileDialog::getOpenFileNames(app_.MainFrame(), "Add to Project",
                                       QString::fromStdString(app_.Session().GetProjectDir())))
        chosen.push_back(path.toStdString());
    return chosen;
}

std::optional<std::vector<std::string>> ShellProjectHost::ChooseFilesToRemove(
    const std::vector<std::string>&)
{
    return std::nullopt;   // the Remove Files dialog comes with the project dialogs
}

bool ShellProjectHost::EditFileSettings(CLocFileSettings& settings, FileSheetPage page)
{
    const SettingsHost host = app_.SheetHost();
    CLocalFileSettings sheet(settings, host, app_.MainFrame());
    sheet.KeepPage(page == FileSheetPage::Assembler);
    return sheet.exec() == QDialog::Accepted;
}

void ShellProjectHost::OpenDocument(const std::string& path)
{
    app_.OpenDocumentFile(path);
}

void ShellProjectHost::CloseAllDocuments()
{
    app_.CloseAllDocumentsForProject();
}

void ShellProjectHost::AddToRecentProjects(const std::string& path)
{
    app_.AddToRecentProjectList(path);
}

void ShellProjectHost::SetWindowTitle(const std::string& title)
{
    if (app_.MainFrame())
        app_.MainFrame()->SetBaseTitle(title);
}

void ShellProjectHost::ShowProjectTab(bool shown)
{
    if (!app_.MainFrame())
        return;
    CWorkspaceBar* bar = app_.MainFrame()->WorkspaceBar();
    bar->ShowProjectTab(shown);
    bar->FileView()->setEnabled(shown);
}

void ShellProjectHost::SetOpenProject(CPrjInfo* project)
{
    app_.m_pPrjInfo = project;
}

void ShellProjectHost::CompileFile(const std::string&, std::size_t)
{
    // The build commands take this over.
}

std::string ShellProjectHost::InstallationDir() const
{
    return app_.GetInstallDir();
}

ConversionEnvironment ShellProjectHost::Conversion()
{
    // The converter program and library sit beside the IDE's own program.
    std::filesystem::path host_dir = std::filesystem::path(app_.GetInstallDir()) / "bin";
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error)
        host_dir = program.parent_path();
    return {app_.Prompt(), launcher_, progress_, host_dir, ConversionLimits{}};
}
