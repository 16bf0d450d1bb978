// One running build operation as the tools' callbacks see it: the project directory the
// messages name their files against, the sink their lines go to, and the cancel flag that the
// user's Stop sets and the progress callback answers.
//
// The callbacks' signatures carry no pointer back to the host, so the operation is found
// through the thread that calls them: tools call back on the thread that called them, and the
// thread that runs an operation's tools holds a RunningOperationScope while it does.
#pragma once

#include <atomic>
#include <string>

#include "output_sink.h"

class BuildOperation {
public:
    BuildOperation(std::string projectDir, OutputSink& output)
        : ProjectDir(std::move(projectDir)), Output(output)
    {
    }
    BuildOperation(const BuildOperation&) = delete;
    BuildOperation& operator=(const BuildOperation&) = delete;

    const std::string& GetProjectDir() const { return ProjectDir; }
    OutputSink& GetOutput() const { return Output; }

    // Asks the tools to stop at their next progress call; from any thread.
    void Cancel() { CancelRequested.store(true); }
    bool IsCancelRequested() const { return CancelRequested.load(); }

private:
    std::string ProjectDir;
    OutputSink& Output;
    std::atomic<bool> CancelRequested{false};
};

// While it lives, the callbacks called on this thread report to `operation`; the operation
// the thread ran before (normally none) comes back when it ends.
class RunningOperationScope {
public:
    explicit RunningOperationScope(BuildOperation& operation);
    ~RunningOperationScope();
    RunningOperationScope(const RunningOperationScope&) = delete;
    RunningOperationScope& operator=(const RunningOperationScope&) = delete;

    // The operation of the calling thread; null outside every scope.
    static BuildOperation* Current();

private:
    BuildOperation* Previous;
};
