/*
 * Paints a bordered sample text; setting a font stores it and schedules the repaint that draws
 * with it.
 */
#include "sample_static.h"

#include <QPainter>

#include "sample_view.h"

CSampleStatic::CSampleStatic(QWidget* parent) : QWidget(parent)
{
    setMinimumSize(160, 60);
}

void CSampleStatic::SetFont(const LogFont& record, int logical_dpi)
{
    font_ = editor_font(record, logical_dpi);
    update();
}

void CSampleStatic::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(background_);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so without the shrink the
    // right and bottom edges would be cut off.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    if (font_)
        painter.setFont(*font_);
    painter.setPen(text_);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextSingleLine, QStringLiteral("Sample"));
}
