// The IDE's side of the project session: the dialogs that collect the user's choices, the
// documents, the recent projects, the main window's title and the workspace bar's tab, all
// carried out by the application object and its main window.
#pragma once

#include "converter_process.h"
#include "old_project_conversion.h"
#include "project_host.h"

class CIdeApp;
class QProgressDialog;

// The progress window while the old-project converter runs, with Cancel.
class DialogConversionProgress : public ConversionProgress {
public:
    ~DialogConversionProgress() override;
    void Begin(std::string_view text) override;
    bool KeepAlive() override;
    void End() override;

private:
    QProgressDialog* dialog_ = nullptr;
};

class ShellProjectHost : public ProjectHost {
public:
    explicit ShellProjectHost(CIdeApp& app) : app_(app) {}

    std::optional<NewProjectChoice> ChooseNewProject() override;
    std::optional<std::string> ChooseProjectToOpen(const std::string& initial_dir) override;
    // The files were chosen elsewhere (an editor's Insert File into Project): the next
    // ChooseFilesToAdd answers them without a dialog. An empty list brings the dialog back.
    void PresetFilesToAdd(std::vector<std::string> paths) { preset_files_ = std::move(paths); }
    std::vector<std::string> ChooseFilesToAdd() override;
    std::optional<std::vector<std::string>> ChooseFilesToRemove(
        const std::vector<std::string>& offered) override;
    bool EditFileSettings(CLocFileSettings& settings, FileSheetPage page) override;

    void OpenDocument(const std::string& path) override;
    void CloseAllDocuments() override;
    void AddToRecentProjects(const std::string& path) override;
    void SetWindowTitle(const std::string& title) override;
    void ShowProjectTab(bool shown) override;
    void SetOpenProject(CPrjInfo* project) override;
    void CompileFile(const std::string& path, std::size_t index) override;

    std::string InstallationDir() const override;
    ConversionEnvironment Conversion() override;

private:
    CIdeApp& app_;
    std::vector<std::string> preset_files_;
    SpawnLauncher launcher_;
    DialogConversionProgress progress_;
};
