// Output through a temporary in the output's own folder: mkstemp, write, close, rename.
#include "staged_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The process's umask as the kernel reports it; reading it this way does not change it, which
// calling umask() would, for every thread of the host.
mode_t current_umask()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) == 0)
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return 022;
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

StagedOutput::StagedOutput(std::filesystem::path target) : target_(std::move(target)) {}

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
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        discard();
        return Commit::RenameFailed;
    }
    temporary_.clear();
    return Commit::Done;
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
