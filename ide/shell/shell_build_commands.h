// The main window's Build menu, Project Settings and the Tools menu's Strip and Abs to Hex, on
// the build commands' logic: the output bar and the active view stand in for the window, the
// application's tool-run services (documents, temporary copies, file-change watcher) prepare
// a tool run. The operations run on the runner's worker thread; their lines and their completion
// come back to the main thread as queued calls.
#pragma once

#include <memory>

#include "build_command_window.h"
#include "build_commands.h"
#include "tool_run_preparation.h"

class CIdeApp;
class CommandMap;
class COutputBar;
class OutputListSink;

class ShellBuildCommands : public BuildCommandWindow {
public:
    // `preparation` must outlive the commands.
    ShellBuildCommands(CIdeApp& app, COutputBar& output, ToolRunPreparation& preparation,
                       std::filesystem::path tool_dir);
    ~ShellBuildCommands() override;

    // Puts the commands and their enabling rules into the main window's map.
    void Register(CommandMap& commands);
    BuildCommands& Commands() { return *commands_; }
    bool IsOperationRunning() const { return commands_->IsOperationRunning(); }

    // BuildCommandWindow
    void ShowOutputBar() override;
    void ActivateBuildTab() override;
    void ClearBuildOutput() override;
    void ClearErrorMarks() override;
    OutputSink& BuildList() override;
    void ScrollBuildListToEnd() override;
    void RepaintBuildList() override;
    void RepaintBuildToolbar() override;
    std::optional<std::string> ActiveDocumentPath() const override;
    void SetOpenProject(CPrjInfo* project) override;

private:
    void OnProjectSettings();
    void OnToolsStrip();
    void OnToolsAbsToHex();
    // The open-file dialog of the Tools commands; nothing when cancelled.
    std::optional<std::string> ChooseToolFile(const char* filter);

    CIdeApp& app_;
    COutputBar& output_;
    std::unique_ptr<OutputListSink> sink_;
    std::unique_ptr<BuildCommands> commands_;
};
