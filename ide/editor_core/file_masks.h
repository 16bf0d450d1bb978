// File masks of Find in Files: "*" for any run of characters, "?" for one character, compared
// without regard to case; "*.*" takes every name, also one without a dot.
#pragma once

#include <QString>
#include <QStringList>

// The masks of a masks text, split at blanks, tabs, ";", "," and "|"; empty pieces are dropped.
QStringList split_masks(const QString& masks_text);

bool mask_matches(const QString& mask, const QString& name);
