/*
 * Paints the whole button by hand, the face first and the frame lines over it.
 */
#include "frame_button.h"

#include <QPainter>

#include "command_ids.h"

CFrameButton::CFrameButton(QWidget* parent) : QAbstractButton(parent)
{
    setObjectName(QString::number(res::kWorkspacePlaceholder));
    setEnabled(false);
}

void CFrameButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPalette& colours = palette();
    // Names the Active group because a disabled widget otherwise draws with its Disabled colours.
    painter.fillRect(rect(), colours.color(QPalette::Active, QPalette::Button));
    const QRect frame = rect().adjusted(0, 0, -1, -1 - kBottomGap);
    // At 13 pixels high or less, only the face is painted.
    if (frame.height() <= 0)
        return;
    painter.setPen(colours.color(QPalette::Active, QPalette::Light));
    painter.drawLine(frame.topLeft(), frame.topRight());
    painter.drawLine(frame.topLeft(), frame.bottomLeft());
    // Dark comes second, so it wins the two corners both colours touch.
    painter.setPen(colours.color(QPalette::Active, QPalette::Dark));
    painter.drawLine(frame.bottomLeft(), frame.bottomRight());
    painter.drawLine(frame.topRight(), frame.bottomRight());
}
