// The list of files Find in Files searches.
#include <QDir>
#include <QFileInfo>

#include "file_masks.h"
#include "find_in_files.h"
#include "search_flags.h"

namespace {

void collect_into(const QStringList& masks, const QDir& folder, std::uint32_t flags,
                  QStringList& files)
{
    // Regular files only (and links to them): a pipe or a device could block the search.
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden, QDir::Name);
    for (const QString& mask : masks)
        for (const QFileInfo& entry : entries)
            if (mask_matches(mask, entry.fileName()))
                files.append(folder.filePath(entry.fileName()));
    if (!(flags & kFindSubfolders))
        return;
    const QFileInfoList subfolders =
        folder.entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& subfolder : subfolders)
        if (!subfolder.isSymLink())
            collect_into(masks, QDir(folder.filePath(subfolder.fileName())), flags, files);
}

}  // namespace

QStringList CollectFiles(const QStringList& masks, const QString& folder, std::uint32_t flags)
{
    QStringList files;
    collect_into(masks, QDir(folder), flags, files);
    return files;
}
