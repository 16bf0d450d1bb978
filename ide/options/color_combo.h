// The Format page's colour combo: sixteen colours, each drawn as a framed swatch, no text.
#pragma once

#include <QComboBox>
#include <optional>

#include "color_scheme.h"

class CColorCombo : public QComboBox {
public:
    static constexpr int kColorCount = 16;

    explicit CColorCombo(QWidget* parent = nullptr);

    // The colour of item `index`.
    ColorRef ItemColor(int index) const;
    // Selects the first item of `color` and answers its index; -1, and no item selected, when no
    // item has it.
    int SelectColor(ColorRef color);
    // The selected item's colour, nothing when none is selected.
    std::optional<ColorRef> SelectedColor() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Draws a swatch into an item's rectangle: shrunk by a tenth of its height, filled, framed with
// a one-pixel black line inside.
class QPainter;
void draw_color_swatch(QPainter& painter, const QRect& item, ColorRef color);
