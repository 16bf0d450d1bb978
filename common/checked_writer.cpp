// Checked writes: the errno of the first failing call is kept as its text.
#include "checked_writer.h"

#include <cerrno>
#include <cstring>

bool CheckedWriter::write(std::FILE* file, std::string_view bytes)
{
    if (bytes.empty())
        return !failed();
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size())
        return !failed();
    fail(errno);
    return false;
}

bool CheckedWriter::write(std::FILE* file, std::span<const uint8_t> bytes)
{
    return write(file, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

bool CheckedWriter::flush(std::FILE* file)
{
    errno = 0;
    if (std::fflush(file) != 0)
        fail(errno);
    else if (std::ferror(file))
        fail(EIO);
    return !failed();
}

bool CheckedWriter::close(std::FILE* file)
{
    errno = 0;
    // A stream written by other means than `write` may have failed already: its error flag
    // tells, and the flush of what it still buffers usually gives the reason again.
    bool flushed = std::fflush(file) == 0;
    int flush_error = errno;
    bool clean = !std::ferror(file);
    errno = 0;
    bool closed = std::fclose(file) == 0;
    int close_error = errno;
    if (!flushed)
        fail(flush_error);
    else if (!clean)
        fail(EIO);
    else if (!closed)
        fail(close_error);
    return !failed();
}

void CheckedWriter::fail(int error)
{
    if (failed())
        return;
    // A failure without an errno (a stream's error flag alone) is still one.
    failure_ = std::strerror(error != 0 ? error : EIO);
}
