// The texts of a tree item's children, in order, as the tree tests compare them.
#pragma once

#include <QStringList>
#include <QTreeWidgetItem>

inline QStringList children(const QTreeWidgetItem* item)
{
    QStringList texts;
    for (int i = 0; item && i < item->childCount(); ++i)
        texts << item->child(i)->text(0);
    return texts;
}
