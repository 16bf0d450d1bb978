// Test support for the build-thread runner: the main thread's task queue, which the test's own
// thread works off as an IDE's message loop would.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "build_thread.h"

class FakeMainThread {
public:
    // Queues a task for the main thread; from any thread.
    CBuildThread::MainThreadQueue Queue()
    {
        return [this](std::function<void()> task) {
            std::lock_guard lock(Guard);
            Tasks.push_back(std::move(task));
            Arrived.notify_all();
        };
    }

    // Runs the queued tasks on the calling thread, waiting for more, until `done` answers true.
    void RunUntil(const std::function<bool()>& done)
    {
        while (!done())
            RunOne(Take(true));
    }

    // Runs the tasks queued so far without waiting for more.
    void RunQueued()
    {
        while (auto task = Take(false))
            RunOne(std::move(task));
    }

private:
    std::function<void()> Take(bool wait)
    {
        std::unique_lock lock(Guard);
        if (wait)
            Arrived.wait(lock, [this] { return !Tasks.empty(); });
        if (Tasks.empty())
            return nullptr;
        std::function<void()> task = std::move(Tasks.front());
        Tasks.pop_front();
        return task;
    }

    static void RunOne(std::function<void()> task)
    {
        if (task)
            task();
    }

    std::mutex Guard;
    std::condition_variable Arrived;
    std::deque<std::function<void()>> Tasks;
};
