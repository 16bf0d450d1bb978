// The splash window of the start-up: shown over the main window, it goes on the first idle
// pass after its time is up.
#pragma once

#include <QWidget>

#include "splash_timing.h"

class CSplashDlg;

class StartupSplash {
public:
    explicit StartupSplash(TickClock clock) : clock_(std::move(clock)) {}

    void Show(QWidget* frame);
    // Hides the window once its time is up; true when it did.
    bool HideWhenDue();
    bool IsShown() const { return dialog_ != nullptr; }

private:
    TickClock clock_;
    SplashTiming timing_;
    CSplashDlg* dialog_ = nullptr;   // owned by the main window
};
