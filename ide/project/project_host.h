// What the project session needs from the rest of the IDE: the dialogs that collect the user's
// choices, the documents, the recent-project list, the main window's title, the workspace
// bar's tab, the per-file settings sheet and the build. The IDE answers with its windows; tests
// answer with a fake that records what it was asked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "loc_file_settings.h"
#include "old_project_conversion.h"

class CPrjInfo;

struct NewProjectChoice {
    std::string name;
    std::string folder;   // the folder chosen in the New Project dialog
};

// Which page of the per-file sheet is shown: the assembler's for an assembly source, the
// compiler's for any other.
enum class FileSheetPage { Assembler, Compiler };

class ProjectHost {
public:
    virtual ~ProjectHost() = default;

    // The dialogs; nothing (or an empty list) when the user cancels.
    virtual std::optional<NewProjectChoice> ChooseNewProject() = 0;
    virtual std::optional<std::string> ChooseProjectToOpen(const std::string& initial_dir) = 0;
    virtual std::vector<std::string> ChooseFilesToAdd() = 0;
    virtual std::optional<std::vector<std::string>> ChooseFilesToRemove(
        const std::vector<std::string>& offered) = 0;
    // Shows the per-file sheet over `settings`; true when the user accepted it.
    virtual bool EditFileSettings(CLocFileSettings& settings, FileSheetPage page) = 0;

    virtual void OpenDocument(const std::string& path) = 0;
    virtual void CloseAllDocuments() = 0;
    virtual void AddToRecentProjects(const std::string& path) = 0;
    virtual void SetWindowTitle(const std::string& title) = 0;
    // The workspace bar's tab window (true) or its placeholder (false).
    virtual void ShowProjectTab(bool shown) = 0;
    // The application's pointer to the open project; null when none is open.
    virtual void SetOpenProject(CPrjInfo* project) = 0;
    // The build of one source; `index` is the record's position among the project's sources.
    virtual void CompileFile(const std::string& path, std::size_t index) = 0;

    // The installation directory, where the open dialog starts without a project.
    virtual std::string InstallationDir() const = 0;
    // What the conversion of an old project needs: the converter program and library's
    // folder, the process starter and the progress window.
    virtual ConversionEnvironment Conversion() = 0;
};
