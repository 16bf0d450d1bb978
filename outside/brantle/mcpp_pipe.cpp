/*
 * Moves bytes through pipes in loops, since one read or write may carry only part of what is asked
 * and a signal may interrupt it. Sending a failed run's record and reading a fixed size both rest
 * on these loops. Nothing is allocated here, and the descriptors stay open for the caller.
 */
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
    // A short count and -1 both differ from `size`, so an early end and an error look alike here.
    return read_some(fd, data, size) == static_cast<ssize_t>(size);
}

bool send_failure(int fd, int reason, const char* file, long line)
{
    // A null `file` leaves the size 0, and the last write_all then succeeds without touching the
    // pointer.
    std::size_t name_size = 0;
    while (file && name_size < kMaxPlaceName && file[name_size] != '\0')
        ++name_size;
    const uint64_t record = kRunFailed | (static_cast<uint64_t>(reason) & kReasonBits);
    const int64_t place_line = line;
    // The block holds line and name together: "a.c" gives 8 + 3 = 11.
    const uint64_t place_size = sizeof place_line + name_size;
    return write_all(fd, reinterpret_cast<const char*>(&record), sizeof record) &&
           write_all(fd, reinterpret_cast<const char*>(&place_size), sizeof place_size) &&
           write_all(fd, reinterpret_cast<const char*>(&place_line), sizeof place_line) &&
           write_all(fd, file, name_size);
}

}  // namespace mcpp_pipe
