// Running build operations on a worker thread.
#include "build_thread.h"

#include <system_error>

CBuildThread::CBuildThread(Factory factory, MainThreadQueue run_on_main)
    : MakeManager(std::move(factory)),
      RunOnMain(std::move(run_on_main)),
      Self(std::make_shared<Link>(Link{this}))
{
}

CBuildThread::~CBuildThread()
{
    Stop();
    if (Worker.joinable())
        Worker.join();
    // A completion the main thread has not run yet runs now, and the queued one finds no
    // runner.
    Self->runner = nullptr;
    if (Running.load())
        Finish(WorkerResult);
}

CBuildManagerBase* CBuildThread::GetTarget()
{
    if (!Target && MakeManager)
        Target = MakeManager(BuildLock);
    return Target.get();
}

bool CBuildThread::ReleaseTarget()
{
    if (Running.load())
        return false;
    Target.reset();
    return true;
}

bool CBuildThread::StartCompile(Completion on_finished, int)
{
    return Start(&CBuildManagerBase::Compile, std::move(on_finished));
}

bool CBuildThread::StartBuild(Completion on_finished, int)
{
    return Start(&CBuildManagerBase::Build, std::move(on_finished));
}

bool CBuildThread::StartClean(Completion on_finished, int)
{
    return Start(&CBuildManagerBase::Clean, std::move(on_finished));
}

bool CBuildThread::StartRebuild(Completion on_finished, int)
{
    return Start(&CBuildManagerBase::Rebuild, std::move(on_finished));
}

void CBuildThread::Stop()
{
    // The completion runs after the manager has gone; a Stop from inside it finds nothing
    // left to stop.
    if (!Running.load() || Stopping.load() || !Target)
        return;
    Stopping.store(true);
    Target->Cancel();
}

bool CBuildThread::Start(int (CBuildManagerBase::*operation)(), Completion on_finished)
{
    if (Running.load() || !Target)
        return false;
    // The previous worker queued its completion as its last act, and that has run, so this
    // waits for nothing but its return.
    if (Worker.joinable())
        Worker.join();
    OnFinished = std::move(on_finished);
    Running.store(true);
    try {
        Worker = std::thread(&CBuildThread::Work, this, operation, Target.get());
    } catch (const std::system_error&) {
        OnFinished = nullptr;
        Running.store(false);
        return false;
    }
    return true;
}

void CBuildThread::Work(int (CBuildManagerBase::*operation)(), CBuildManagerBase* target)
{
    int result = 1;
    try {
        result = (target->*operation)();
    } catch (...) {
        // Nothing may leave the worker; the operation counts as failed.
    }
    WorkerResult = result;
    const std::shared_ptr<Link> link = Self;
    try {
        RunOnMain([link, result] {
            if (link->runner)
                link->runner->Finish(result);
        });
    } catch (...) {
        // Without its completion queued the operation stays running until the destructor.
    }
}

void CBuildThread::Finish(int result)
{
    // The worker has left the manager for good: nothing of it is used after its operation.
    Target.reset();
    Result = Stopping.load() ? -1 : result;
    Completion completion = std::move(OnFinished);
    OnFinished = nullptr;
    if (completion)
        completion();
    Stopping.store(false);
    Running.store(false);
}
