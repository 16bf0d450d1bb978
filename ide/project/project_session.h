// The project tree window's logic without the window: it owns the one project, carries out the
// project commands (new, open with the hand-off of old projects, close, save, add and remove
// files) and the per-file commands of the tree, and keeps the tree's entries, the project's
// names and directories and its open and modified state. It asks the user through the prompt
// and reaches the rest of the IDE through the host.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "prj_info.h"
#include "project_defaults.h"
#include "project_host.h"
#include "project_lock.h"
#include "project_tree.h"
#include "user_prompt.h"

class ProjectSession {
public:
    // What a project starts from when it is created or read: the application's defaults as
    // they are at that moment.
    using DefaultsSource = std::function<ProjectDefaults()>;

    // Every project starts from `defaults` until a source of defaults is set.
    ProjectSession(const ProjectDefaults& defaults, UserPrompt& prompt, ProjectHost& host);
    void SetDefaultsSource(DefaultsSource source) { DefaultsOf = std::move(source); }

    // Project commands.
    void OnNewProject();
    void OnOpenProject();
    void OnAddToProject();
    void OnRemoveFromProject();
    // Reads the project file at `path`; the open project stays when the user cancels at the
    // save question or the file can't be read. A project that another IDE holds is opened
    // only when the user agrees; while open, this IDE holds it. True when the file's project
    // is open.
    bool OpenProject(const std::string& path);
    // Writes the open project; nothing is written without one. A project file that changed on
    // disk since this IDE read or wrote it (another IDE saved it) is overwritten only when the
    // user agrees. A project opened while another IDE held it is held by this one from its
    // first save after the other let it go. True when written.
    bool SaveProject();
    // Closes the open project, asking to save changes first; false when the user cancelled
    // or the save failed, and the project is then still open.
    bool CloseProject();

    // Tree operations, by an entry's position.
    void OpenItemFile(std::size_t position);
    void CompileItem(std::size_t position);
    void RemoveItem(std::size_t position);
    void OnFileSettings(std::size_t position);
    void EditFileSettings(const std::string& path);
    void RemoveFile(const std::string& path);
    void OnItemExpanded(FileGroup group, bool expanded) { Tree.SetExpanded(group, expanded); }

    bool IsOpen() const { return Open; }
    bool IsModified() const { return Modified; }
    void SetModified(bool modified) { Modified = modified; }
    CPrjInfo& Project() { return Prj; }
    const ProjectTree& GetTree() const { return Tree; }
    std::string RootText() const { return ProjectName + " files"; }
    const std::string& GetProjectFile() const { return ProjectFile; }
    const std::string& GetProjectDir() const { return ProjectDir; }
    const std::string& GetOutputDir() const { return OutputDir; }
    const std::string& GetProjectName() const { return ProjectName; }

private:
    void SetProjectPath(CPrjInfo& project, const std::string& path);
    void InitNewProject(const std::string& dir, const std::string& name);
    void AddFile(const std::string& stored);
    void AddChosenFile(const std::string& chosen);
    void BuildTree();
    void ClearTree();
    void UpdateTitle();
    void Renumber();
    CFileInfo* RecordOfEntry(std::size_t position);
    void EditRecordSettings(CFileInfo& record);
    bool CreateProjectDirectories();
    bool TakeProjectLock(const std::string& path, ProjectLock& lock);
    bool OpenLockedProject(const std::string& path, ProjectLock& lock);
    bool MayOverwriteProjectFile();
    void Show(const std::string& text, PromptIcon icon = PromptIcon::Exclamation);
    ProjectDefaults CurrentDefaults() const { return DefaultsOf ? DefaultsOf() : Defaults; }

    ProjectDefaults Defaults;
    DefaultsSource DefaultsOf;
    UserPrompt& Prompt;
    ProjectHost& Host;
    CPrjInfo Prj;
    ProjectTree Tree;   // the project's files as stored, in tree order: FilePaths
    std::string ProjectFile;
    std::string ProjectName;
    std::string OutputDir;
    std::string ProjectDir;
    bool Open = false;
    bool Modified = false;
    ProjectLock Lock;                       // held while the project is open, unless another
                                            // IDE held it then and has not let it go
    std::vector<std::uint8_t> FileOnDisk;   // the project file as this IDE last read or wrote it
    const std::string OutputFolderName = "CObject";
};

// The New Project dialog's location: the folder, "/" and the name, with no "/" doubled when
// the folder already ends in one (the root, for instance).
std::string new_project_location(const std::string& folder, const std::string& name);
