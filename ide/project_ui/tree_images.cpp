/*
 * Maps a tree item's image number to one of the given style's standard icons, so the pictures
 * follow that style; unlisted numbers get the drive icon.
 */
#include "tree_images.h"

#include <QStyle>

#include "project_tree.h"

QIcon tree_image(const QStyle& style, int image)
{
    switch (image) {
    case kImageOpenFolder:
        return style.standardIcon(QStyle::SP_DirOpenIcon);
    case kImageClosedFolder:
        return style.standardIcon(QStyle::SP_DirClosedIcon);
    case kImageSourceFile:
        return style.standardIcon(QStyle::SP_FileIcon);
    case kImageHeaderOrDoc:
        return style.standardIcon(QStyle::SP_FileDialogContentsView);
    default:
        return style.standardIcon(QStyle::SP_DriveHDIcon);
    }
}
