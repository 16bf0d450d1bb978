// Showing the splash window and taking it down when its time is up.
#include "startup_splash.h"

#include "splash_dialog.h"

void StartupSplash::Show(QWidget* frame)
{
    // The time is taken first: showing the window may already run an idle pass.
    timing_.Start(clock_());
    dialog_ = new CSplashDlg(frame);
    dialog_->ShowSplash();
}

bool StartupSplash::HideWhenDue()
{
    if (!dialog_ || !timing_.IsDue(clock_()))
        return false;
    // The pass may run inside an event of the splash window itself, so it goes later.
    dialog_->hide();
    dialog_->deleteLater();
    dialog_ = nullptr;
    return true;
}
