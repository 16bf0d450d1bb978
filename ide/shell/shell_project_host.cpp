/*
 * Carries out the project session's requests through the application object in app_ and turns what
 * the user did in a dialog into a plain value. A dialog that is not accepted comes back as
 * nullopt, an empty list or false, so the caller needs no Qt type to notice a cancel. Conversion()
 * hands out the launcher and the progress window, both members of the host, together with the
 * application's prompt. The progress window exists from Begin to End, and KeepAlive is to be
 * called again and again in between.
 */
#include "shell_project_host.h"

#include <QApplication>
#include <QFileDialog>
#include <QProgressDialog>
#include <QTreeWidget>

#include "add_to_project.h"
#include "file_sheet_values.h"
#include "ide_app.h"
#include "local_file_settings.h"
#include "new_project_dlg.h"
#include "output_bar.h"
#include "remove_files_dlg.h"
#include "tool_loader.h"
#include "workspace_bar.h"

DialogConversionProgress::~DialogConversionProgress()
{
    delete dialog_;
}

void DialogConversionProgress::Begin(std::string_view text)
{
    // Deleting null does nothing, so the first Begin needs no check, and a second Begin without an
    // End replaces the old window.
    delete dialog_;
    // A range of 0 to 0 makes Qt show a busy indicator instead of a percentage.
    dialog_ = new QProgressDialog(QString::fromUtf8(text.data(), qsizetype(text.size())),
                                  "Cancel", 0, 0);
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
}

bool DialogConversionProgress::KeepAlive()
{
    // Events have to run here, or the window would not repaint and a click on Cancel would not
    // arrive. The result is true once the user has cancelled, and false while no window is open.
    QApplication::processEvents();
    return dialog_ && dialog_->wasCanceled();
}

void DialogConversionProgress::End()
{
    delete dialog_;
    // KeepAlive, Begin and the destructor all look at this pointer, so it must not keep the
    // deleted window's address.
    dialog_ = nullptr;
}

std::optional<NewProjectChoice> ShellProjectHost::ChooseNewProject()
{
    CNewProjectDlg dialog(app_.MainFrame());
    if (app_.ExecDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return NewProjectChoice{dialog.Name(), dialog.Folder()};
}

std::optional<std::string> ShellProjectHost::ChooseProjectToOpen(const std::string& initial_dir)
{
    QFileDialog dialog(app_.MainFrame(), "Open Project", QString::fromStdString(initial_dir),
                       "Project Files (*.prx)");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix("prx");
    if (app_.ExecDialog(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

std::vector<std::string> ShellProjectHost::ChooseFilesToAdd()
{
    // The preset list is not emptied by use: it answers each call until another list is set.
    if (!preset_files_.empty())
        return preset_files_;
    CAddToProject dialog(app_.MainFrame(), QString::fromStdString(app_.Session().GetProjectDir()));
    if (app_.ExecDialog(dialog) != QDialog::Accepted)
        return {};
    return dialog.ChosenPaths();
}

std::optional<std::vector<std::string>> ShellProjectHost::ChooseFilesToRemove(
    const std::vector<std::string>& offered)
{
    CRemoveFilesDlg dialog(app_.MainFrame(), offered);
    if (app_.ExecDialog(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.Files();
}

bool ShellProjectHost::EditFileSettings(CLocFileSettings& settings, FileSheetPage page)
{
    // The values are replaced before the sheet opens, so settings may have changed even when the
    // result is false.
    if (const CCommonPrjSettings* project = app_.GetPrjSettings())
        settings = file_sheet_values(settings, *project, app_.Prompt());
    const SettingsHost host = app_.SheetHost();
    CLocalFileSettings sheet(settings, host, app_.MainFrame());
    sheet.KeepPage(page == FileSheetPage::Assembler);
    return app_.ExecDialog(sheet) == QDialog::Accepted;
}

void ShellProjectHost::OpenDocument(const std::string& path)
{
    app_.Documents().Open(path);
}

void ShellProjectHost::CloseAllDocuments()
{
    app_.CloseAllDocumentsForProject();
}

void ShellProjectHost::AddToRecentProjects(const std::string& path)
{
    app_.Preferences().RecentProjects().Add(path);
}

void ShellProjectHost::SetWindowTitle(const std::string& title)
{
    // A title set while there is no main window is dropped, not kept for later.
    if (app_.MainFrame())
        app_.MainFrame()->SetBaseTitle(title);
}

void ShellProjectHost::ShowProjectTab(bool shown)
{
    if (!app_.MainFrame())
        return;
    app_.MainFrame()->WorkspaceBar()->ShowProjectTab(shown);
    app_.Windows().RefreshTree();
}

void ShellProjectHost::SetOpenProject(CPrjInfo* project)
{
    // Null is stored too, but leaves the Build list as it is.
    app_.m_pPrjInfo = project;
    // The Build list speaks of the project before, whose files it would open.
    if (project && app_.Windows().Output())
        app_.Windows().Output()->BuildList().OnClear();
}

void ShellProjectHost::CompileFile(const std::string& path, std::size_t index)
{
    app_.Windows().CompileFile(path, index);
}

std::string ShellProjectHost::InstallationDir() const
{
    return app_.Preferences().InstallDir();
}

ConversionEnvironment ShellProjectHost::Conversion()
{
    // The converter program and library sit beside the IDE's own program.
    return {app_.Prompt(), launcher_, progress_, host_directory(), ConversionLimits{}};
}
