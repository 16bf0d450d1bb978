// Last-write times from the file's status.
#include "file_time.h"

#include <sys/stat.h>

std::uint32_t GetFileModifyTime(const std::string& path)
{
    struct stat status {};
    if (!path.starts_with('/') || ::stat(path.c_str(), &status) != 0)
        return kUnreadableFileTime;
    // Times before 1970 or beyond the 32-bit range are pinned to its ends, which keeps them
    // apart from the unreadable time.
    if (status.st_mtime < 0)
        return 0;
    if (status.st_mtime >= kUnreadableFileTime)
        return kUnreadableFileTime - 1;
    return std::uint32_t(status.st_mtime);
}
