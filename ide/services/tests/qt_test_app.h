// The one application object of the test program, made when a test first needs events
// delivered on the main thread (see event_wait.h).
#pragma once

#include <QCoreApplication>

#include "event_wait.h"

inline QCoreApplication& test_application()
{
    static int argc = 1;
    static char name[] = "ide_services_tests";
    static char* argv[] = {name, nullptr};
    static QCoreApplication application(argc, argv);
    return application;
}
