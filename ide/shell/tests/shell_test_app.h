// The one QApplication of the shell's tests (made by their main), and an IDE started over a
// profile in memory, a scripted user and a clock the test steps.
#pragma once

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <memory>

#include "ide_app.h"
#include "memory_profile.h"
#include "session_fakes.h"

inline QApplication& test_application()
{
    return *static_cast<QApplication*>(QApplication::instance());
}

inline const QRect kTestWorkArea(0, 0, 1280, 800);

class StartedIde {
public:
    explicit StartedIde(MemoryProfile& profile, const QStringList& arguments = {"orbelle"})
    {
        test_application();
        app = std::make_unique<CIdeApp>(profile, prompt, "/opt/korvantis/",
                                        [this] { return now; });
        started = app->InitInstance(arguments, kTestWorkArea);
        QApplication::processEvents();
    }
    ~StartedIde()
    {
        // Nothing may ask a question on the way out.
        prompt.answers.clear();
        app.reset();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    CMainFrame& frame() const { return *app->MainFrame(); }

    ScriptedPrompt prompt;
    std::uint64_t now = 1000;
    std::unique_ptr<CIdeApp> app;
    bool started = false;
};
