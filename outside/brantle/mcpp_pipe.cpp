#include "mcpp_pipe.h"

#include <unistd.h>

#include <cerrno>

namespace mcpp_pipe {

bool write_all(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

ssize_t read_some(int fd, char* data, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        ssize_t count = read(fd, data + done, size - done);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return -1;
        if (count == 0)
            break;
        done += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(done);
}

bool read_exactly(int fd, char* data, std::size_t size)
{
    return read_some(fd, data, size) == static_cast<ssize_t>(size);
}

bool send_failure(int fd, int reason)
{
    uint64_t record = kRunFailed | (static_cast<uint64_t>(reason) & kReasonBits);
    return write_all(fd, reinterpret_cast<const char*>(&record), sizeof record);
}

}  // namespace mcpp_pipe
