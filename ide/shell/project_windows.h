// The windows of the open project and of its builds, made with the main window: the project
// tree with its own commands, the output bar, and the build commands with the tool runs they
// prepare. While a build operation runs, the commands that would change the project wait.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>

#include "command_map.h"

class CFileView;
class CIdeApp;
class CMainFrame;
class COutputBar;
class ProjectSession;
class ShellBuildCommands;
class ShellOutputHost;
class ToolRunServices;

class ProjectWindows {
public:
    explicit ProjectWindows(CIdeApp& app);
    ~ProjectWindows();

    // Makes the tree, the output bar and the build commands in `frame`; the build commands
    // load the tool libraries from `tool_dir`.
    void Create(CMainFrame& frame, ProjectSession& session, const std::filesystem::path& tool_dir);
    // Stops a running operation and waits for its worker while the Build list it writes to
    // still stands.
    void StopBuilds();

    CFileView* FileView() const { return file_view_; }
    COutputBar* Output() const { return output_bar_; }
    ShellBuildCommands* BuildCommands() const { return build_commands_.get(); }
    // Lays the project tree out anew after the session changed the project.
    void RefreshTree();
    // The project tree's Compile: the project's source at `index` with the name of `path`.
    void CompileFile(const std::string& path, std::size_t index);
    // Whether a build operation runs (or is stopping).
    bool IsOperationRunning() const;

private:
    void RegisterTreeCommands();

    CIdeApp& app_;
    CFileView* file_view_ = nullptr;     // owned by the workspace bar
    COutputBar* output_bar_ = nullptr;   // owned by the Output bar
    std::unique_ptr<ShellOutputHost> output_host_;
    std::unique_ptr<ToolRunServices> tool_run_;
    std::unique_ptr<ShellBuildCommands> build_commands_;
    CommandMap tree_commands_;
};
