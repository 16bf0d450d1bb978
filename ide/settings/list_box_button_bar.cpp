// The button bar of the editable list: layout, painting, the hot and pressed button, tool tips
// and the four commands.
#include "list_box_button_bar.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>
#include <qdrawutil.h>

#include "list_box_ex.h"

namespace {

// Paints four buttons beside a label and turns clicks on them into commands for the bound list. An
// index from 0 to 3 ties together a button's rectangle, image, tip text and command, so the tables
// and the drawing switch must keep the same order. Layout computes the rectangles that painting,
// hit testing and tips then share. A press freezes the hot button until the release, which runs
// the command only when the mouse is over that same button.
constexpr ListBarCommand kCommands[] = {ListBarCommand::New, ListBarCommand::Delete,
                                        ListBarCommand::MoveUp, ListBarCommand::MoveDown};

// New: a sheet with its corner turned and a star.
void draw_new(QPainter& painter, const QRect& box)
{
    const QPoint o = box.center() - QPoint(5, 6);
    QPainterPath sheet;
    sheet.moveTo(o);
    sheet.lineTo(o + QPoint(7, 0));
    sheet.lineTo(o + QPoint(10, 3));
    sheet.lineTo(o + QPoint(10, 12));
    sheet.lineTo(o + QPoint(0, 12));
    sheet.closeSubpath();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::white);
    painter.drawPath(sheet);
    painter.setPen(QPen(QColor(200, 150, 0), 2));
    const QPoint star = o + QPoint(9, 1);
    painter.drawLine(star - QPoint(3, 0), star + QPoint(3, 0));
    painter.drawLine(star - QPoint(0, 3), star + QPoint(0, 3));
}

// Delete: a red cross.
void draw_delete(QPainter& painter, const QRect& box)
{
    const QPoint c = box.center();
    painter.setPen(QPen(QColor(190, 0, 0), 2));
    painter.drawLine(c + QPoint(-4, -4), c + QPoint(4, 4));
    painter.drawLine(c + QPoint(-4, 4), c + QPoint(4, -4));
}

// Move Up and Move Down: a filled arrow.
void draw_arrow(QPainter& painter, const QRect& box, bool up)
{
    const QPoint c = box.center();
    // y grows downwards, so -5 puts the tip above the centre and, through -tip, the shaft's end 5
    // below it; changing the sign mirrors the whole arrow.
    const int tip = up ? -5 : 5;
    QPolygon arrow;
    arrow << c + QPoint(0, tip) << c + QPoint(-5, 0) << c + QPoint(-2, 0)
          << c + QPoint(-2, -tip) << c + QPoint(2, -tip) << c + QPoint(2, 0) << c + QPoint(5, 0);
    painter.setPen(QPen(QColor(0, 70, 0), 1));
    painter.setBrush(QColor(0, 140, 0));
    painter.drawPolygon(arrow);
}

void draw_image(QPainter& painter, int index, const QRect& box)
{
    // Pen, brush and antialiasing set for one image must not leak into the next one or into the
    // hot button's frame.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (index) {
    case 0: draw_new(painter, box); break;
    case 1: draw_delete(painter, box); break;
    default: draw_arrow(painter, box, index == 2); break;
    }
    painter.restore();
}

}  // namespace

CListBoxExButtonBar::CListBoxExButtonBar(const QString& label, QWidget* parent) : QWidget(parent)
{
    setWindowTitle(label);
    // sizeHint measures the window title, so the title has to be set first.
    setMinimumWidth(sizeHint().width());
    // Without tracking, Qt sends move events only while a mouse button is down, and no button
    // would turn hot under a passing mouse.
    setMouseTracking(true);
    Layout();
}

QString CListBoxExButtonBar::ToolText(int index)
{
    static const char* const kTexts[] = {"New", "Delete", "Move Up", "Move Down"};
    // The index is not checked: callers rule out kNone first.
    return kTexts[index];
}

QSize CListBoxExButtonBar::sizeHint() const
{
    const int label = fontMetrics().horizontalAdvance(windowTitle());
    return {label + 4 * kButtonWidth + 16, kButtonHeight + 4};
}

// The buttons stand side by side, vertically centred, the fourth ending at the right edge.
void CListBoxExButtonBar::Layout()
{
    const int top = (height() - kButtonHeight) / 2;
    // A bar 200 wide starts its buttons at 112, 134, 156 and 178, and the last one ends at the
    // right edge.
    int left = width() - 4 * kButtonWidth;
    for (QRect& button : m_arcButtons) {
        button = QRect(left, top, kButtonWidth, kButtonHeight);
        left += kButtonWidth;
    }
}

int CListBoxExButtonBar::ButtonAt(const QPoint& point) const
{
    for (int i = 0; i < 4; ++i)
        if (m_arcButtons[std::size_t(i)].contains(point))
            return i;
    return kNone;
}

void CListBoxExButtonBar::RunCommand(int index)
{
    // kNone, being 4, lies past the end of kCommands and is refused here, as is a bar without a
    // list.
    if (m_pList && index >= 0 && index < kNone)
        m_pList->RunBarCommand(kCommands[index]);
}

void CListBoxExButtonBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);   // Qt paints a widget through a back buffer of its own
    painter.fillRect(rect(), palette().button());
    painter.setPen(palette().windowText().color());
    // The label ends 4 pixels before the first button; its width is held at 0 when the bar is too
    // narrow for any text.
    const QRect label(0, 0, std::max(0, m_arcButtons[0].left() - 4), height());
    painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine |
                                 Qt::TextShowMnemonic,
                     windowTitle());
    for (int i = 0; i < 4; ++i)
        draw_image(painter, i, m_arcButtons[std::size_t(i)]);
    // The panel is drawn without a fill, so only its frame covers the image beneath.
    if (m_nHot != kNone)
        qDrawShadePanel(&painter, m_arcButtons[std::size_t(m_nHot)], palette(), m_bPressed, 1);
}

void CListBoxExButtonBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Layout();
}

void CListBoxExButtonBar::SetHot(int index)
{
    if (index != m_nHot) {
        m_nHot = index;
        update();
    }
}

void CListBoxExButtonBar::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held down the hot index stays on it, because the release compares against
    // it.
    if (!m_bPressed)
        SetHot(ButtonAt(event->position().toPoint()));
}

void CListBoxExButtonBar::mousePressEvent(QMouseEvent* event)
{
    const int index = ButtonAt(event->position().toPoint());
    if (event->button() != Qt::LeftButton || index == kNone)
        return;
    m_bPressed = true;   // Qt keeps the mouse with the widget it was pressed on
    // Set directly and repainted regardless: the button is usually hot already, yet its frame must
    // change from raised to sunken.
    m_nHot = index;
    update();
}

void CListBoxExButtonBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    // Saved before SetHot overwrites it; the command runs last, when the bar's own state is
    // settled.
    const int pressed = m_nHot;
    m_bPressed = false;
    const int under = ButtonAt(event->position().toPoint());
    SetHot(under);
    // SetHot skips the repaint when the index is unchanged, but the frame still has to come up
    // again.
    update();
    if (under == pressed)
        RunCommand(pressed);
}

void CListBoxExButtonBar::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    if (!m_bPressed)
        SetHot(kNone);
}

bool CListBoxExButtonBar::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const int index = ButtonAt(help->pos());
        if (index == kNone)
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), ToolText(index), this,
                               m_arcButtons[std::size_t(index)]);
        return true;
    }
    return QWidget::event(event);
}
