// The screen's fonts as the editor's scheme needs them: which faces the font database has, and
// the desktop's fixed-pitch font at a readable height in pixels of the screen.
#pragma once

#include "editor_color_scheme.h"

// The smallest size the stand-in face is given, in points: the desktop's fixed font may be set
// smaller for terminals than a source is read at.
inline constexpr double kReadablePoints = 10.0;

DesktopFonts desktop_fonts();
