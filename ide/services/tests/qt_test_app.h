// The one application object of the test program, made when a test first needs events
// delivered on the main thread.
#pragma once

#include <QCoreApplication>
#include <chrono>
#include <functional>
#include <thread>

inline QCoreApplication& test_application()
{
    static int argc = 1;
    static char name[] = "ide_services_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}

// Delivers events until `done` holds or `limit` has passed; true when it held.
inline bool deliver_events_until(const std::function<bool()>& done,
                               std::chrono::milliseconds limit = std::chrono::seconds(4))
{
    test_application();
    auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        QCoreApplication::processEvents();
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// Delivers the events that arrive within `span`, for checking that nothing more follows.
inline void deliver_events_for(std::chrono::milliseconds span)
{
    deliver_events_until([] { return false; }, span);
}
