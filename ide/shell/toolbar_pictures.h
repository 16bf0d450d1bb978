// The IDE's own pictures of the toolbar buttons, drawn in code: small pictograms (a sheet of
// paper, a floppy disk, arrows, bookmarks, a gear) on a 16 x 16 grid, for the buttons whose
// action the desktop's icon theme does not have.
#pragma once

#include <QIcon>

// The button's picture, drawn sharp at 16 and at 32 pixels; a null icon for a command that has
// none of its own.
QIcon own_toolbar_picture(int id);
