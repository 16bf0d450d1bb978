// The small push button beside a find field that shows a picture from the program's bitmaps
// and opens the expression menu. Bitmap 1000 is the 6 x 11 black right-pointing triangle on
// grey; it is drawn here, not read from a file.
#pragma once

#include <QPixmap>
#include <QPushButton>
#include <cstdint>

inline constexpr std::uint32_t kArrowBitmap = 1000;

// The program's bitmap `id`; a null picture for an id it does not have.
QPixmap program_bitmap(std::uint32_t id);

class CMenuBitmapButton : public QPushButton {
    Q_OBJECT
public:
    // With `bitmap_id` 0 the button shows no picture.
    explicit CMenuBitmapButton(std::uint32_t bitmap_id, QWidget* parent = nullptr);

    std::uint32_t BitmapId() const { return bitmap_id_; }
    const QPixmap& Bitmap() const { return bitmap_; }

private:
    std::uint32_t bitmap_id_;
    QPixmap bitmap_;
};
