#include "desktop_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

DesktopFonts desktop_fonts()
{
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The family the font really resolves to: the desktop may name an alias ("Monospace")
    // that no list of faces holds.
    const QFontInfo resolved(fixed);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    const double points = std::max(resolved.pointSizeF(), kReadablePoints);
    DesktopFonts fonts;
    fonts.has_face = [](const std::string& face) {
        return QFontDatabase::hasFamily(QString::fromStdString(face));
    };
    fonts.fixed_pitch.lfHeight = int(std::lround(points * dpi / 72.0));
    fonts.fixed_pitch.lfWeight = 400;
    fonts.fixed_pitch.lfFaceName = resolved.family().toStdString();
    return fonts;
}
