// Output through a temporary in the output's own folder: mkstemp, write, close, rename.
#include "staged_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The process's umask as the kernel reports it; reading it this way does not change it, which
// calling umask() would, for every thread of the host. A plain read keeps the cost of a new
// output to a few system calls.
mode_t current_umask()
{
    constexpr mode_t kUsual = 022;
    int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return kUsual;
    char text[8192];
    ssize_t got = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (got <= 0)
        return kUsual;
    text[got] = '\0';
    const char* line = std::strstr(text, "\nUmask:");
    return line ? static_cast<mode_t>(std::strtoul(line + 7, nullptr, 8)) : kUsual;
}

// The mode the finished output should carry: that of the file it replaces, else that of a
// file newly created by fopen.
mode_t output_mode(const std::filesystem::path& target)
{
    struct stat existing;
    if (::stat(target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return existing.st_mode & 07777;
    return 0666 & ~current_umask();
}

}  // namespace

StagedOutput::StagedOutput(std::filesystem::path target, Replace replace)
    : target_(std::move(target)), replace_(replace)
{
}

StagedOutput::~StagedOutput()
{
    discard();
}

bool StagedOutput::open()
{
    if (target_.empty() || !target_.has_filename())
        return false;
    std::filesystem::path folder = target_.parent_path();
    if (folder.empty())
        folder = ".";
    std::string pattern = (folder / ("." + target_.filename().string() + ".XXXXXX")).string();
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    int fd = ::mkstemp(name.data());
    if (fd < 0)
        return false;
    temporary_ = name.data();
    ::fchmod(fd, output_mode(target_));
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

StagedOutput::Commit StagedOutput::commit()
{
    if (!file_) {
        discard();
        return Commit::CloseFailed;
    }
    bool written = std::fflush(file_) == 0 && !std::ferror(file_);
    bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    if (!written || !closed) {
        discard();
        return Commit::CloseFailed;
    }
    if (replace_ == Replace::Exchange && exchange_with_target()) {
        discard();  // the temporary's name now holds the old file
        return Commit::Done;
    }
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return Commit::RenameFailed;
    }
    temporary_.clear();
    return Commit::Done;
}

// Swaps the closed temporary with the target when the target is a regular file. False when
// there is no such file or the file system cannot swap names; the caller then renames, which
// also gives a folder in the target's place the failure it should.
bool StagedOutput::exchange_with_target()
{
    struct stat existing;
    if (::lstat(target_.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return false;
    return ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target_.c_str(),
                       RENAME_EXCHANGE) == 0;
}

void StagedOutput::discard()
{
    if (file_) {
        std::fclose(file_);
        file_ = nullptr;
    }
    if (!temporary_.empty()) {
        std::error_code ignored;
        std::filesystem::remove(temporary_, ignored);
        temporary_.clear();
    }
}
