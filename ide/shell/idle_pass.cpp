#include "idle_pass.h"

#include <QCoreApplication>
#include <QEvent>

namespace {

// The events after which the state of the window may have changed.
bool wakes_idle(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonRelease:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
    case QEvent::WindowActivate:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Timer:
    case QEvent::Shortcut:
        return true;
    default:
        return type >= QEvent::User;
    }
}

}  // namespace

IdlePass::IdlePass(std::function<void()> on_idle) : on_idle_(std::move(on_idle))
{
    timer_.setSingleShot(true);
    timer_.setInterval(0);   // a zero timer fires once the queue holds nothing else
    connect(&timer_, &QTimer::timeout, this, [this] { on_idle_(); });
    QCoreApplication::instance()->installEventFilter(this);
}

IdlePass::~IdlePass()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeEventFilter(this);
}

void IdlePass::Request()
{
    if (!timer_.isActive())
        timer_.start();
}

bool IdlePass::eventFilter(QObject* watched, QEvent* event)
{
    // The pass's own timer must not ask for the next pass.
    if (watched != &timer_ && wakes_idle(event->type()))
        Request();
    return false;
}
