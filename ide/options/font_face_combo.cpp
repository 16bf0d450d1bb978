/*
 * Lists the catalog's faces once, when built, and asks the catalog again only for a face that
 * SelectFace has to add, so the catalog must outlive the combo.
 */
#include "font_face_combo.h"

CFontFaceCombo::CFontFaceCombo(const FontCatalog& fonts, QWidget* parent)
    : QComboBox(parent), fonts_(fonts)
{
    for (const FontFace& face : fonts.FixedPitchFaces())
        addItem(QString::fromStdString(face.name), face.scalable ? 1 : 0);
    setCurrentIndex(count() > 0 ? 0 : -1);
}

std::string CFontFaceCombo::SelectedFace() const
{
    return currentIndex() < 0 ? std::string() : currentText().toStdString();
}

int CFontFaceCombo::SelectedFontType() const
{
    return currentIndex() < 0 ? -1 : currentData().toInt();
}

void CFontFaceCombo::SelectFace(const std::string& face)
{
    const QString name = QString::fromStdString(face);
    int index = findText(name, Qt::MatchExactly);
    // An empty name is not added, so the index stays -1 and nothing is selected.
    if (index < 0 && !face.empty()) {
        addItem(name, fonts_.IsScalable(face) ? 1 : 0);
        index = count() - 1;
    }
    setCurrentIndex(index);
}
