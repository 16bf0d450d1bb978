// Output through a temporary in the output's own folder: create, write, close, rename; the
// temporary is one of the process's entered temporaries while it exists.
#include "staged_output.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <vector>

#include "output_destination.h"
#include "temporary_registry.h"

namespace {

// The temporary: this prefix and six random characters, hidden beside the output.
constexpr std::string_view kTemporaryPrefix = ".xa-";

// Six characters of letters and digits, as mkstemp draws them.
std::string random_suffix()
{
    static constexpr char kAlphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    unsigned char bytes[6] = {};
    if (::getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) {
        // Without the kernel's random bytes the clock and the process tell names apart.
        unsigned long mix = static_cast<unsigned long>(::getpid()) * 2654435761u ^
                            static_cast<unsigned long>(std::clock());
        for (unsigned char& b : bytes) {
            b ^= static_cast<unsigned char>(mix);
            mix >>= 5;
        }
    }
    std::string suffix;
    for (unsigned char b : bytes)
        suffix += kAlphabet[b % (sizeof kAlphabet - 1)];
    return suffix;
}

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

// The permission bits of the regular file at `path`, or -1 when there is none.
int regular_file_mode(const std::filesystem::path& path)
{
    struct stat existing;
    if (::stat(path.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        return static_cast<int>(existing.st_mode & 07777);
    return -1;
}

// The mode the finished output should carry: that of the file it replaces, else that of a
// file newly created by fopen.
mode_t output_mode(const std::filesystem::path& target)
{
    const int existing = regular_file_mode(target);
    if (existing >= 0)
        return static_cast<mode_t>(existing);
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
    if (target_.empty() || !target_.has_filename()) {
        writer_.fail(EINVAL);
        return false;
    }
    OutputDestination destination = find_output_destination(target_);
    file_path_ = destination.file;
    if (destination.kind == OutputDestination::Kind::Direct)
        return open_direct(file_path_);
    std::filesystem::path folder = file_path_.parent_path();
    if (folder.empty())
        folder = ".";
    // The temporary's name is short and its own: the output's name with anything added to it
    // would pass the file system's limit on a name that the output's own name stays within.
    int fd = create_temporary(folder / kTemporaryPrefix);
    if (fd < 0) {
        writer_.fail(errno);
        return false;
    }
    ::fchmod(fd, output_mode(file_path_));
    file_ = ::fdopen(fd, "wb");
    if (!file_) {
        writer_.fail(errno);
        ::close(fd);
        discard();
        return false;
    }
    return true;
}

bool StagedOutput::open_direct(const std::filesystem::path& file)
{
    direct_ = true;
    file_ = open_direct_output(file);
    if (!file_)
        writer_.fail(errno);
    return file_ != nullptr;
}

bool StagedOutput::write(std::string_view bytes)
{
    if (!file_) {
        writer_.fail(EBADF);
        return false;
    }
    return writer_.write(file_, bytes);
}

bool StagedOutput::write(std::span<const uint8_t> bytes)
{
    if (!file_) {
        writer_.fail(EBADF);
        return false;
    }
    return writer_.write(file_, bytes);
}

// Creates a new file of `prefix` and a random suffix, as mkstemp does, but enters its name in
// the process's temporaries before the file exists: an interrupt at any moment after the file
// is made finds it there. The descriptor, or -1.
int StagedOutput::create_temporary(const std::filesystem::path& prefix)
{
    std::error_code ec;
    std::filesystem::path absolute_prefix = std::filesystem::absolute(prefix, ec);
    if (ec)
        absolute_prefix = prefix;  // the interrupt's removal then relies on the same folder
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::filesystem::path name = absolute_prefix.string() + random_suffix();
        slot_ = temporaries::enter(name.c_str());
        int fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            temporary_ = std::move(name);
            return fd;
        }
        int failure = errno;
        leave_entry();
        if (failure != EEXIST)
            return -1;
    }
    return -1;
}

void StagedOutput::leave_entry()
{
    temporaries::leave(slot_);
    slot_ = temporaries::kNoSlot;
}

StagedOutput::Commit StagedOutput::commit()
{
    if (!file_) {
        writer_.fail(EBADF);
        discard();
        return Commit::CloseFailed;
    }
    if (direct_)
        return close_direct();
    bool written = writer_.close(file_);
    file_ = nullptr;
    if (!written) {
        discard();
        return Commit::CloseFailed;
    }
    if (replace_ == Replace::Exchange && exchange_with_target()) {
        discard();  // the temporary's name now holds the old file
        return Commit::Done;
    }
    if (std::rename(temporary_.c_str(), file_path_.c_str()) != 0) {
        writer_.fail(errno);
        discard();
        return Commit::RenameFailed;
    }
    temporary_.clear();
    leave_entry();  // only now: the name no longer stands for anything of this run
    return Commit::Done;
}

// Closes a device or pipe written directly; there is nothing to put in place.
StagedOutput::Commit StagedOutput::close_direct()
{
    bool written = writer_.close(file_);
    file_ = nullptr;
    return written ? Commit::Done : Commit::CloseFailed;
}

// Swaps the closed temporary with the target when the target is a regular file. False when
// there is no such file or the file system cannot swap names; the caller then renames, which
// also gives a folder in the target's place the failure it should.
bool StagedOutput::exchange_with_target()
{
    struct stat existing;
    if (::lstat(file_path_.c_str(), &existing) != 0 || !S_ISREG(existing.st_mode))
        return false;
    return ::renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, file_path_.c_str(),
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
    leave_entry();
}

bool rename_keeping_mode(const std::filesystem::path& replacement,
                         const std::filesystem::path& target)
{
    OutputDestination destination = find_output_destination(target);
    // A device or pipe would itself be swapped for the file; one is never renamed over.
    if (destination.kind == OutputDestination::Kind::Direct)
        return false;
    const int mode = regular_file_mode(destination.file);
    if (mode >= 0)
        ::chmod(replacement.c_str(), static_cast<mode_t>(mode));
    return std::rename(replacement.c_str(), destination.file.c_str()) == 0;
}
