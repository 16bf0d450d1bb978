/*
 * Fills the size list for a face and picks the entry that fits a pixel height. FillSizes rebuilds
 * the list and hands a height other than 0 to SelectHeight, which compares texts and not numbers.
 * The font type given to FillSizes is stored first, because SelectHeight uses it to decide whether
 * a missing size may be added.
 */
#include "font_size_combo.h"

#include <cstdio>

#include "font_size.h"

namespace {

constexpr int kStandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

}  // namespace

QString size_text(int points)
{
    char text[16];
    // 8 becomes " 8" and 12 stays "12".
    std::snprintf(text, sizeof text, "%2d", points);
    return QString::fromLatin1(text);
}

CFontSizeCombo::CFontSizeCombo(const FontCatalog& fonts, int logical_dpi, QWidget* parent)
    : QComboBox(parent), fonts_(fonts), logical_dpi_(logical_dpi)
{
    // A scalable face takes a size typed in; Return does not add it by itself, the page does.
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
}

void CFontSizeCombo::AddSize(int points)
{
    addItem(size_text(points));
}

void CFontSizeCombo::FillSizes(const std::string& face, int font_type, int height)
{
    font_type_ = font_type;
    clear();
    if (fonts_.IsScalable(face)) {
        for (int points : kStandardSizes)
            AddSize(points);
    } else {
        for (int points : fonts_.BitmapPointSizes(face))
            AddSize(points);
    }
    // Without sizes, even a given height selects and adds nothing.
    if (count() == 0)
        return;
    if (height != 0)
        SelectHeight(height);
    else
        setCurrentIndex(0);
}

void CFontSizeCombo::SelectHeight(int height)
{
    // At 96 dpi, 16 pixels are 16 * 72 / 96 = 12 points.
    const QString text = QString::fromStdString(point_size_text(height, logical_dpi_));
    for (int i = 0; i < count(); ++i) {
        if (itemText(i).startsWith(text)) {
            setCurrentIndex(i);
            return;
        }
    }
    if (font_type_ == kScalable) {
        addItem(text);
        setCurrentIndex(count() - 1);
    } else {
        setCurrentIndex(-1);
    }
}
