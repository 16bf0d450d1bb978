// The project tree's image list: 0 open folder, 1 closed folder, 2 source file, 3 header or
// document, 4 binary file and the project's root (the numbers of project_tree.h).
#pragma once

#include <QIcon>

class QStyle;

QIcon tree_image(const QStyle& style, int image);
