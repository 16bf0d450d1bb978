// The Format page's size list, in points: a bitmap face's own sizes, or the usual sizes of a
// scalable face, to which the user may add a size of their own by typing it.
#pragma once

#include <QComboBox>

#include "font_catalog.h"

class CFontSizeCombo : public QComboBox {
public:
    static constexpr int kRaster = 0;
    static constexpr int kScalable = 1;

    CFontSizeCombo(const FontCatalog& fonts, int logical_dpi, QWidget* parent = nullptr);

    // Lists the sizes of `face`; selects the size of `height` pixels, or the first size when
    // the height is 0.
    void FillSizes(const std::string& face, int font_type, int height);
    // Selects the first size whose text begins with the point size of `height` pixels; a size
    // missing from a scalable face's list is added first, a bitmap face selects nothing.
    void SelectHeight(int height);
    int FontType() const { return font_type_; }

private:
    void AddSize(int points);

    const FontCatalog& fonts_;
    int logical_dpi_;
    int font_type_ = kRaster;
};

// A size's text: the number right-aligned in two places.
QString size_text(int points);
