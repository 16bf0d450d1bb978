// The splash window shown at every start: no caption, the product title and a line of text,
// centred on the screen. Its 500 ms timer does nothing but wake the event loop, so the idle
// pass that closes the splash comes even while the user does nothing.
#pragma once

#include <QDialog>

class CSplashDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSplashDlg(QWidget* parent);

    // Shows the splash centred on the screen and starts its timer.
    void ShowSplash();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int timer_ = 0;
};
