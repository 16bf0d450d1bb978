/*
 * Answers each question afresh from Qt's font database, so no list is kept here that could go
 * stale.
 */
#include "font_catalog.h"

#include <QFontDatabase>
#include <QList>
#include <QStringList>

std::vector<FontFace> SystemFontCatalog::FixedPitchFaces() const
{
    std::vector<FontFace> faces;
    for (const QString& family : QFontDatabase::families()) {
        // Private families are ones the system keeps for its own interface, not for the user to
        // choose.
        if (QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isFixedPitch(family))
            continue;
        faces.push_back({family.toStdString(), QFontDatabase::isSmoothlyScalable(family)});
    }
    return faces;
}

std::vector<int> SystemFontCatalog::BitmapPointSizes(const std::string& face) const
{
    const QString family = QString::fromStdString(face);
    // For a scalable family Qt would return its standard sizes, so this test keeps the result
    // empty.
    if (QFontDatabase::isSmoothlyScalable(family))
        return {};
    const QList<int> sizes = QFontDatabase::pointSizes(family);
    return {sizes.begin(), sizes.end()};
}

bool SystemFontCatalog::IsScalable(const std::string& face) const
{
    return QFontDatabase::isSmoothlyScalable(QString::fromStdString(face));
}
