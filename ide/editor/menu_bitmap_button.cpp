#include "menu_bitmap_button.h"

#include <QImage>

namespace {

constexpr int kArrowWidth = 6;
constexpr int kArrowHeight = 11;

// Column c of the triangle covers rows c to 10 - c: a full edge on the left, the point at the
// middle of the right edge.
QPixmap arrow_bitmap()
{
    QImage image(kArrowWidth, kArrowHeight, QImage::Format_RGB32);
    image.fill(QColor(192, 192, 192));
    for (int column = 0; column < kArrowWidth; ++column)
        for (int row = column; row < kArrowHeight - column; ++row)
            image.setPixelColor(column, row, Qt::black);
    return QPixmap::fromImage(image);
}

}  // namespace

QPixmap program_bitmap(std::uint32_t id)
{
    return id == kArrowBitmap ? arrow_bitmap() : QPixmap();
}

CMenuBitmapButton::CMenuBitmapButton(std::uint32_t bitmap_id, QWidget* parent)
    : QPushButton(parent), bitmap_id_(bitmap_id)
{
    if (bitmap_id_ != 0)
        bitmap_ = program_bitmap(bitmap_id_);
    if (!bitmap_.isNull()) {
        setIcon(QIcon(bitmap_));
        setIconSize(bitmap_.size());
    }
    setFixedSize(22, 22);
    setAutoDefault(false);
    // A click leaves the focus in the find field, which so keeps the selection that a menu
    // entry replaces; the keyboard still reaches the button with Tab.
    setFocusPolicy(Qt::TabFocus);
}
