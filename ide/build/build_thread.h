// The build-thread runner: one build operation at a time on a worker thread, so that the main
// window stays responsive while the tools work. The runner is the only owner of the current
// build manager, which it obtains from a factory; it starts the operation on a new thread and,
// when the operation has ended, runs the completion callback once on the main thread, through
// the function the UI gives it for running a task there, and only then counts as idle.
//
// Stop is cooperative, since no thread can be ended safely from outside: it asks the manager
// to cancel and returns at once. The tools that poll their progress callback stop at their
// next poll; a tool that never polls (the linker, the stripper, the hex converter, the name
// fixer) ends its call first, and until the worker has ended the runner counts as running.
// When the worker has ended, no build lock is held, no tool library is loaded and no tool file
// is open. Only the runner's destructor waits for a worker. Neither the output the manager
// writes to nor the queue may wait for the main thread: Stop takes the output's lock, which
// the worker holds while it hands a line on.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "build_manager_base.h"

class CBuildThread {
public:
    // Makes the manager of the next operation; its operations hold `build_lock` around their
    // locked parts.
    using Factory = std::function<std::unique_ptr<CBuildManagerBase>(std::mutex& build_lock)>;
    // Runs `task` on the main thread later; it must not wait for the task, which may itself
    // wait for the worker that queued it.
    using MainThreadQueue = std::function<void(std::function<void()> task)>;
    using Completion = std::function<void()>;

    CBuildThread(Factory factory, MainThreadQueue run_on_main);
    // Stops a running operation, waits for its worker and runs its completion, unless that
    // has run already.
    virtual ~CBuildThread();
    CBuildThread(const CBuildThread&) = delete;
    CBuildThread& operator=(const CBuildThread&) = delete;

    // The manager of the next operation, made through the factory when there is none.
    CBuildManagerBase* GetTarget();
    // Refused (false) while an operation runs; otherwise the manager goes and the answer is
    // true. A manager also goes when its operation has ended, so every operation gets a fresh
    // one.
    bool ReleaseTarget();

    // Each is refused (false), leaving the runner as it was, while an operation runs, without
    // a target, or when the worker thread cannot be started. `priority` is accepted for the
    // callers' sake and not used: the worker runs at the process's priority.
    bool StartCompile(Completion on_finished, int priority = 0);
    bool StartBuild(Completion on_finished, int priority = 0);
    bool StartClean(Completion on_finished, int priority = 0);
    bool StartRebuild(Completion on_finished, int priority = 0);

    // Asks the running operation to stop; returns at once. Nothing while no operation runs.
    void Stop();

    // From the start of an operation until its completion has run on the main thread.
    bool IsRunning() const { return Running.load(); }
    // From Stop until the stopped operation's completion has run.
    bool IsStopping() const { return Stopping.load(); }
    // The last operation's result; -1 before the first and after a stopped one.
    int GetResult() const { return Result; }

private:
    // What a queued completion needs of the runner: the runner itself while it lives. The
    // destructor clears it, so a completion still queued then finds nothing to do.
    struct Link {
        CBuildThread* runner = nullptr;
    };

    bool Start(int (CBuildManagerBase::*operation)(), Completion on_finished);
    void Work(int (CBuildManagerBase::*operation)(), CBuildManagerBase* target);
    // On the main thread once the worker has ended its operation.
    void Finish(int result);

    Factory MakeManager;
    MainThreadQueue RunOnMain;
    std::mutex BuildLock;
    std::unique_ptr<CBuildManagerBase> Target;
    Completion OnFinished;
    std::atomic<bool> Running{false};
    std::atomic<bool> Stopping{false};
    int Result = -1;
    std::thread Worker;
    std::shared_ptr<Link> Self;
    // The worker's result, written before it queues its completion; the destructor reads it
    // after joining the worker.
    int WorkerResult = -1;
};
