/*
 * Builds the splash window, centres it on the primary screen and starts the repeating timer that
 * keeps the event loop awake. The window never closes itself: whoever called ShowSplash has to
 * hide and delete it.
 */
#include "splash_dialog.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimerEvent>
#include <QVBoxLayout>

#include "command_ids.h"
#include "message_box_prompt.h"

namespace {

constexpr int kWakeIntervalMs = 500;

}  // namespace

CSplashDlg::CSplashDlg(QWidget* parent)
    : QDialog(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QString::number(res::kSplashDialog));
    setAutoFillBackground(true);
    setStyleSheet("CSplashDlg { background: #1f3b63; border: 2px solid #0b1a30; }"
                  "QLabel { color: white; }");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(40, 36, 40, 36);
    auto* title = new QLabel(kProductTitle, this);
    QFont font = title->font();
    font.setPointSize(font.pointSize() * 2);
    font.setBold(true);
    title->setFont(font);
    title->setAlignment(Qt::AlignCenter);
    auto* line = new QLabel("Integrated development environment for the XA family", this);
    line->setAlignment(Qt::AlignCenter);
    layout->addWidget(title);
    layout->addWidget(line);
}

void CSplashDlg::ShowSplash()
{
    // The size must be final before the move, because centring subtracts the middle of rect().
    adjustSize();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
    show();
    // Paints at once instead of waiting for the event loop, which start-up may not reach for a
    // while.
    repaint();
    timer_ = startTimer(kWakeIntervalMs);
}

void CSplashDlg::timerEvent(QTimerEvent* event)
{
    // The splash's own tick needs no handling, as its arrival has already woken the loop.
    if (event->timerId() != timer_)
        QDialog::timerEvent(event);
}
