// The file is opened rather than only looked up: a document whose file exists but cannot be
// read could not be reloaded either, and counts as unreadable. O_NONBLOCK keeps a path that
// names a pipe from stalling the main thread.
#include "file_write_time.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

std::optional<FileWriteTime> GetFileWriteTime(const std::string& path, int* error)
{
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    int cause = fd < 0 ? errno : 0;
    struct stat status {};
    if (fd >= 0) {
        if (::fstat(fd, &status) != 0)
            cause = errno;
        else if (!S_ISREG(status.st_mode))
            cause = EISDIR;
        ::close(fd);
    }
    if (cause != 0) {
        if (error)
            *error = cause;
        return std::nullopt;
    }
    return FileWriteTime{std::int64_t(status.st_mtim.tv_sec) * 1'000'000'000 +
                             status.st_mtim.tv_nsec,
                         std::int64_t(status.st_size)};
}
