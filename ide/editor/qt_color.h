// A colour of the profile's schemes as the widgets take it.
#pragma once

#include <QColor>

#include "color_scheme.h"

inline QColor to_qcolor(ColorRef color)
{
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}
