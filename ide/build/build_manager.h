// The build manager of one operation: Compile one file, Build, Clean or Rebuild All of the
// project it was made for, and the user's Stop. It owns the operation's context (its totals,
// its cancel flag, the objects of the Build) and the output through which every line of the
// operation reaches the Build list; each operation ends with its summary lines.
//
// The lock-protected part of each operation (the compile, the make, the deletions) runs while
// the runner's build lock is held; Rebuild leaves the lock between its Clean and its Build.
// A manager serves one operation: the runner makes a fresh one for the next.
#pragma once

#include <mutex>

#include "build_context.h"
#include "build_manager_base.h"
#include "operation_output.h"

class CBuildManager : public CBuildManagerBase {
public:
    // `project`, `output`, `prompt` and `build_lock` must outlive the manager.
    CBuildManager(CPrjInfo& project, BuildEnvironment environment, OutputSink& output,
                  UserPrompt& prompt, std::mutex& build_lock);

    // Ends the output with "Cancelled by user..." and an empty line, then sets the cancel
    // flag, which the tools' progress calls answer from then on and the manager tests before
    // each file and each tool call. It touches nothing the worker uses but the
    // atomic flag and the output, which lock for themselves; it does nothing once the
    // operation has ended or was stopped before.
    void Cancel() override;
    int Compile() override;
    int Build() override;
    int Clean() override;
    int Rebuild() override;

    // Build, Clean and Rebuild work only on the manager's own project, whose option sets fill
    // the records; any other project leaves them nothing to do.
    void SetProject(CPrjInfo* project) override { TargetProject = project; }
    void SetCurrentFile(CFileInfo* file) override { CurFile = file; }

private:
    int CompileLocked();
    int BuildLocked();
    void CleanLocked();
    void AddSummary(const std::string& line);
    void AddCleanSummary();
    // Every operation ends here: no line of it may follow.
    int EndOperation(int result);

    OperationOutput Output;
    BuildContext Context;
    std::mutex& BuildLock;
    CPrjInfo* TargetProject = nullptr;
    CFileInfo* CurFile = nullptr;
};

// "<name> - <errors> error(s), <warnings> warning(s)."
std::string totals_line(const std::string& name, const BuildTotals& totals);

// The name a Build's summary gives its output: the project's name followed by ".lib" when the
// librarian runs after compiling, ".abs" for the absolute record form, ".hex" otherwise.
std::string build_output_name(const CPrjInfo& project);
