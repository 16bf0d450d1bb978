// The pictures of the toolbar buttons: the desktop icon theme's where the theme has the action,
// the IDE's own drawn pictures otherwise.
#pragma once

#include <QIcon>

QIcon toolbar_icon(int id);

// The name of the button's action in the desktop's icon themes, or null for an action that no
// theme names.
const char* toolbar_theme_name(int id);
