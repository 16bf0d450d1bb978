// Find in Files without the window: the files of a folder (and its subfolders) that match a
// list of masks are searched line by line for a text or an expression, and every matching line
// goes to an output list as "path(line):    text".
#pragma once

#include <cstdint>
#include <functional>

#include <QString>
#include <QStringList>

// An output list: lines of text, each with the file and line a double click opens.
class LineSink {
public:
    virtual ~LineSink() = default;
    virtual void Clear() = 0;
    virtual void AddLine(const QString& text, const QString& file, int line) = 0;
};

// Asked between files; true ends the search.
using CancelCheck = std::function<bool()>;

// The files to search: for each mask in turn the folder's files that match it (a file that
// matches two masks comes twice), then, with the subfolders flag, the same for every subfolder
// in name order. Folders reached through a symbolic link are skipped, so a link that points
// back up ends.
QStringList CollectFiles(const QStringList& masks, const QString& folder, std::uint32_t flags);

// Searches one file and reports each matching line once; false when the file cannot be read,
// which the output list shows as "Cannot open file <path>: <reason>".
bool SearchFile(const QString& text, const QString& path, std::uint32_t flags, LineSink& sink,
                int& match_count);

// The whole search into an emptied output list: the searching line, the matches, and the
// count or the cannot-find line. Returns the number of matching lines.
int FindInFiles(const QString& text, const QStringList& masks, const QString& folder,
                std::uint32_t flags, LineSink& sink, const CancelCheck& cancelled = {});
