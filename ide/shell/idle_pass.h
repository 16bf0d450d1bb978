// The idle pass: once the event queue has drained after something happened (input, focus, a
// window shown or hidden, a timer such as the splash window's), the handler runs once. The
// toolbar buttons take their state there, and the application closes its splash window.
#pragma once

#include <QObject>
#include <QTimer>
#include <functional>

class IdlePass : public QObject {
    Q_OBJECT
public:
    explicit IdlePass(std::function<void()> on_idle);
    ~IdlePass() override;

    // Asks for a pass once the queue is empty; many requests before it make one pass.
    void Request();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> on_idle_;
    QTimer timer_;
};
