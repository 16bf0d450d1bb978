// The main window's Build menu, Project Settings and the Tools menu's Strip and Abs to Hex,
// without the window: each command's work and the rule that enables it.
//
// Build, Rebuild All and Compile prepare the documents for the tools (save them, or copy the
// modified ones aside as "__temp" files and write their text), empty and prime the Build list,
// give a fresh build manager the project or the file and start the operation on the
// build-thread runner; Clean does the same without touching the documents. The completion,
// queued to the main thread when the operation has ended, undoes the preparation: it puts the
// copies back, deletes those put back and restarts the file-change watcher. A start the runner
// refuses undoes the preparation at once, so no copy is left behind.
//
// While an operation runs, and until its completion has run after a Stop, Stop is the only
// command enabled here: Strip and Abs to Hex would enter a tool library the worker may be
// using, and a changed project would pull the records from under the build.
//
// Strip and Abs to Hex call their tool on the main thread with the path the user chose.
#pragma once

#include <filesystem>
#include <string>

#include "build_command_window.h"
#include "build_thread.h"
#include "project_session.h"
#include "tool_run_preparation.h"
#include "user_prompt.h"

// The open-file dialogs' filters of Strip and Abs to Hex.
inline constexpr const char* kStripFileFilter =
    "Absolute file(*.abs)|*.abs|Object file(*.obj)|*.obj||";
inline constexpr const char* kAbsToHexFileFilter = "Absolute file(*.abs)|*.abs||";

class BuildCommands {
public:
    // `tool_dir` is the folder of the tool libraries; `run_on_main` queues a task to the main
    // thread (see CBuildThread). The session, window, preparation and prompt must outlive the
    // commands.
    BuildCommands(ProjectSession& session, BuildCommandWindow& window,
                  ToolRunPreparation& preparation, UserPrompt& prompt,
                  std::filesystem::path tool_dir, CBuildThread::MainThreadQueue run_on_main);

    // The commands. Each does nothing while it is not enabled.
    void OnBuildCompile();
    void OnBuildBuild();
    void OnBuildRebuildAll();
    void OnBuildClean();
    void OnBuildStop();
    // The project settings sheet over the open project's settings was closed with OK.
    void OnProjectSettingsAccepted();
    // `path` is the file the user chose in the open-file dialog.
    void OnToolsStrip(const std::string& path);
    void OnToolsAbsToHex(const std::string& path);

    // The enabling rules.
    bool IsBuildCompileEnabled() const;       // a view is active and no operation runs
    bool IsBuildBuildEnabled() const;         // a project is open and no operation runs
    bool IsBuildRebuildAllEnabled() const;    // as Build
    bool IsBuildCleanEnabled() const;         // as Build
    bool IsBuildStopEnabled() const;          // an operation runs, with a project or a view
    bool IsProjectSettingsEnabled() const;    // as Build
    bool IsToolsStripEnabled() const;         // no operation runs
    bool IsToolsAbsToHexEnabled() const;      // no operation runs
    // New, Open, Close, Add and Remove of the project: no operation runs.
    bool IsProjectChangeEnabled() const;

    // The position in the open project's file list of the first source whose file name and
    // extension match those of `path`, without regard to case and whatever the directories;
    // -1 when none does or no project is open.
    int FindProjectFileIndex(const std::string& path) const;
    // Compiles the project's source at position `index` (as FindProjectFileIndex or the
    // project tree gives it), whose name and extension must match `path`'s; nothing when there
    // is no such source. A source that is no C, Embedded C++ or assembly source is refused
    // with "Cannot compile the file '<path>'!".
    void CompileFile(const std::string& path, int index);
    // The completion of every operation: on the main thread.
    void OnBuildFinished();
    // Converts the absolute file `input` into the Intel hex file `output`: the converter's
    // result, 3 when its library or entry is missing.
    int CallHexConverterLib(const std::string& input, const std::string& output);

    bool IsProjectOpen() const { return Session.IsOpen(); }
    // From the start of an operation until its completion has run, a stopped one included.
    bool IsOperationRunning() const { return Runner.IsRunning(); }

private:
    bool PrepareDocuments(bool save_project);
    void UndoPreparation();
    void PrimeBuildList(const char* first_line);
    bool StartOperation(bool (CBuildThread::*start)(CBuildThread::Completion, int),
                        CFileInfo* file);
    void StartProjectOperation(bool (CBuildThread::*start)(CBuildThread::Completion, int),
                               const char* first_line, bool save_project);
    void AddLine(const std::string& text);

    ProjectSession& Session;
    BuildCommandWindow& Window;
    ToolRunPreparation& Preparation;
    UserPrompt& Prompt;
    std::filesystem::path ToolDir;
    CBuildThread Runner;
};

// The output of Abs to Hex: `path` with its extension (if any) replaced by ".hex".
std::string hex_file_for(const std::string& path);
