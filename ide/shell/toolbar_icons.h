// The pictures of the toolbar buttons: Qt's own standard pictures where one fits, otherwise a
// small drawn picture (a glyph or a short label on a tinted square).
#pragma once

#include <QIcon>

class QStyle;

QIcon toolbar_icon(int id, const QStyle& style);
