// Opening and reading the link's files, with the one error every failure gives.
#include "read/open_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "regular_input.h"
#include "messages.h"

namespace {

// Why the input `name` could not be opened or is no file to read: what it is ("is a folder",
// "is not a regular file"), else the system's reason that opening it gave.
std::string input_failure(const std::string& name, int open_error)
{
    return input_refusal(name).value_or(std::strerror(open_error));
}

}  // namespace

OpenFile open_file_checked(linker::Reporter& report, const std::string& name, const char* mode)
{
    // An input is a regular file: a pipe or a device would be read until memory is gone.
    bool reading = mode[0] == 'r';
    OpenFile file(reading ? open_file_input(name) : std::fopen(name.c_str(), mode));
    int open_error = errno;
    struct stat info;
    if (file && fstat(fileno(file.get()), &info) == 0 && S_ISDIR(info.st_mode))
        file.close();
    if (!file)
        report.fatal_because(ERR_CANNOT_OPEN, name, input_failure(name, open_error));
    return file;
}

namespace {

// Closes a descriptor when it goes, so that a fatal stop leaves none open.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// The size a regular file claims, which saves the calls of growing the buffer; 0 for others.
std::size_t claimed_size(int fd)
{
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0)
        return 0;
    return static_cast<std::size_t>(info.st_size);
}

// Reads with `read_some` until it gives nothing more, or, for a regular file, until it has
// given the size the file claims: a file is taken as it stood when it was opened, and the
// call that would only show its end is saved. False when a read fails.
template <typename ReadSome>
bool read_to_end(std::size_t claimed, std::vector<uint8_t>& bytes, ReadSome read_some)
{
    std::size_t used = 0;
    bytes.resize(claimed != 0 ? claimed : 4096);
    for (;;) {
        if (claimed != 0 && used == claimed)
            break;
        if (used == bytes.size())
            bytes.resize(bytes.size() * 2);
        long got = read_some(bytes.data() + used, bytes.size() - used);
        if (got < 0)
            return false;
        if (got == 0)
            break;
        used += static_cast<std::size_t>(got);
    }
    bytes.resize(used);
    return true;
}

}  // namespace

std::vector<uint8_t> read_file_checked(linker::Reporter& report, const std::string& name)
{
    // Without waiting for a writer of a FIFO: only a regular file is read, a pipe or a device
    // being an input that never ends.
    Descriptor fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    int open_error = errno;
    struct stat info {};
    bool known = fd.get() >= 0 && fstat(fd.get(), &info) == 0;
    if (!known || !S_ISREG(info.st_mode))
        report.fatal_because(ERR_CANNOT_OPEN, name, input_failure(name, open_error));
    std::size_t claimed =
        known && S_ISREG(info.st_mode) && info.st_size > 0 ? static_cast<std::size_t>(info.st_size)
                                                           : 0;
    std::vector<uint8_t> bytes;
    bool read = read_to_end(claimed, bytes, [&](uint8_t* at, std::size_t room) {
        ssize_t got;
        do {
            got = ::read(fd.get(), at, room);
        } while (got < 0 && errno == EINTR);
        return static_cast<long>(got);
    });
    if (!read)
        report.fatal(ERR_READ, name);
    return bytes;
}

bool read_whole_stream(std::FILE* file, std::vector<uint8_t>& bytes)
{
    if (std::fseek(file, 0, SEEK_SET) != 0)
        return false;
    return read_to_end(claimed_size(fileno(file)), bytes, [&](uint8_t* at, std::size_t room) {
        std::size_t got = std::fread(at, 1, room, file);
        return got == 0 && std::ferror(file) ? -1L : static_cast<long>(got);
    });
}
