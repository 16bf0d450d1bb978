// The Format page's font list: the fixed-pitch faces of the screen, each with its kind as item
// data (1 scalable, 0 bitmap), the first selected. The face the editor uses is always in it,
// even when the font database does not report that face as fixed-pitch (some monospaced
// faces are not flagged so), since the page must show the font the editor really has.
#pragma once

#include <QComboBox>

#include "font_catalog.h"

class CFontFaceCombo : public QComboBox {
public:
    CFontFaceCombo(const FontCatalog& fonts, QWidget* parent = nullptr);

    // The selected face, empty when none is selected.
    std::string SelectedFace() const;
    // The selected face's kind: 1 scalable, 0 bitmap, -1 when none is selected.
    int SelectedFontType() const;
    // Selects the face of that name, adding it to the end of the list when the list lacks
    // it; an empty name selects none.
    void SelectFace(const std::string& face);

private:
    const FontCatalog& fonts_;
};
