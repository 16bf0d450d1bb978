// The lock is flock's, on a file of its own: the project file is replaced by a rename at every
// save, which would leave a lock on it behind on the old file. A holder removes its lock file
// while it still holds the lock, so another IDE may have opened the file just before it went
// and then get the lock on a file that is no longer at its path; each taker therefore checks,
// once it holds the lock, that the path still names the file it locked, and starts again if
// not.
#include "project_lock.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace {

// Each further try means that a holder removed its file in between: a few are plenty.
constexpr int kAttempts = 8;

std::string host_name()
{
    char name[HOST_NAME_MAX + 1] = {};
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return name;
}

// True when `path` names the file open as `fd`.
bool names_file(const std::string& path, int fd)
{
    struct stat on_path {}, opened {};
    return ::lstat(path.c_str(), &on_path) == 0 && ::fstat(fd, &opened) == 0 &&
           on_path.st_dev == opened.st_dev && on_path.st_ino == opened.st_ino;
}

// Opens the lock file, making it when it is missing; a lock file of another user that this one
// may not write is still opened, for reading, so that its lock counts. A link is never
// followed: the process number would be written into whatever it points to.
int open_lock_file(const std::string& path)
{
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0 && errno == EACCES)
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    return fd;
}

std::string read_all(int fd)
{
    std::string text;
    char buffer[256];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got <= 0 || text.size() > 4096)
            return text;
        text.append(buffer, std::size_t(got));
        offset += got;
    }
}

// Writes this process into the lock file; a file opened only for reading stays as it is.
void write_holder(int fd)
{
    const std::string text = project_lock_text();
    if (::ftruncate(fd, 0) == 0) {
        [[maybe_unused]] ssize_t written = ::pwrite(fd, text.data(), text.size(), 0);
    }
}

}  // namespace

std::string project_lock_path(const std::string& project_file)
{
    const std::filesystem::path file(project_file);
    return (file.parent_path() / ("." + file.filename().string() + ".lock")).string();
}

std::string project_lock_text()
{
    return std::to_string(long(::getpid())) + " " + host_name() + "\n";
}

ProjectLock::Holder parse_project_lock_text(const std::string& text)
{
    ProjectLock::Holder holder;
    std::istringstream in(text);
    if (!(in >> holder.process) || holder.process <= 0)
        return {};
    in >> holder.host;
    return holder;
}

std::string project_holder_text(const ProjectLock::Holder& holder)
{
    if (holder.process == 0)
        return {};
    std::string text = " (process " + std::to_string(holder.process);
    if (!holder.host.empty() && holder.host != host_name())
        text += " on " + holder.host;
    return text + ")";
}

ProjectLock::ProjectLock(ProjectLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)),
      lock_path_(std::move(other.lock_path_)),
      holder_(std::move(other.holder_))
{
}

ProjectLock& ProjectLock::operator=(ProjectLock&& other) noexcept
{
    if (this != &other) {
        Release();
        fd_ = std::exchange(other.fd_, -1);
        lock_path_ = std::move(other.lock_path_);
        holder_ = std::move(other.holder_);
    }
    return *this;
}

ProjectLock::Outcome ProjectLock::Acquire(const std::string& project_file)
{
    Release();
    holder_ = {};
    const std::string path = project_lock_path(project_file);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = open_lock_file(path);
        if (fd < 0)
            return Outcome::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const bool held = errno == EWOULDBLOCK;
            if (held)
                holder_ = parse_project_lock_text(read_all(fd));
            ::close(fd);
            return held ? Outcome::HeldElsewhere : Outcome::Unavailable;
        }
        if (!names_file(path, fd)) {
            ::close(fd);   // its holder removed it on the way out: the path's file is tried
            continue;
        }
        write_holder(fd);
        fd_ = fd;
        lock_path_ = path;
        return Outcome::Taken;
    }
    return Outcome::Unavailable;
}

void ProjectLock::Release()
{
    if (fd_ < 0)
        return;
    // Removed while the lock is still held, and only when the path still names this file: one
    // removed by hand may have been replaced by another IDE's since.
    if (names_file(lock_path_, fd_))
        ::unlink(lock_path_.c_str());
    ::close(fd_);
    fd_ = -1;
    lock_path_.clear();
}

bool ProjectLock::Covers(const std::string& project_file) const
{
    if (!IsHeld())
        return false;
    // Compared by the lock files, which stand while the lock is held, even when the project
    // file itself is gone.
    const std::string path = project_lock_path(project_file);
    if (path == lock_path_)
        return true;
    std::error_code error;
    return std::filesystem::equivalent(path, lock_path_, error) && !error;
}
