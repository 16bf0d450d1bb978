// Waiting in a test for what the event loop brings: the main thread's events are delivered
// until the awaited state holds. The limit lies far beyond any run, so a busy machine never
// ends a wait; only a fault does.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

inline constexpr std::chrono::milliseconds kEventWaitLimit = std::chrono::minutes(5);
// The same limit for Qt's own waits (QTest::qWaitForWindowActive and the like).
inline constexpr int kEventWaitLimitMs = static_cast<int>(kEventWaitLimit.count());

// Delivers the events of the application object (which must exist) until `done` holds or
// `limit` has passed; true when it held.
inline bool deliver_events_until(const std::function<bool()>& done,
                                 std::chrono::milliseconds limit = kEventWaitLimit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Delivers the events that arrive within `span`, for checking that nothing more follows: a
// slow machine can only hide a fault here, never make a sound run fail.
inline void deliver_events_for(std::chrono::milliseconds span)
{
    deliver_events_until([] { return false; }, span);
}
