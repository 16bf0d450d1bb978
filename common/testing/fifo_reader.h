// Test support: a named pipe in a test's own folder with its reading end already open, so a
// tool can be handed the pipe as an output. The reading end is opened without waiting, before
// the tool opens the pipe, so the tool's open never waits and nothing in the test can hang: a
// tool that wrongly put a file in the pipe's place leaves the pipe empty and the test fails.
// What a test writes must fit in the pipe's buffer (64 KiB), as nobody reads while it writes.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>

class FifoReader {
public:
    explicit FifoReader(std::filesystem::path path) : path_(std::move(path))
    {
        if (::mkfifo(path_.c_str(), 0600) != 0)
            throw std::runtime_error("cannot make a named pipe");
        fd_ = ::open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0)
            throw std::runtime_error("cannot open the named pipe");
    }
    ~FifoReader() { ::close(fd_); }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Everything written to the pipe and not yet taken; never waits.
    std::string take()
    {
        std::string text;
        char buffer[4096];
        ssize_t got;
        while ((got = ::read(fd_, buffer, sizeof buffer)) > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        return text;
    }

    // True while the name is still the pipe (not a file put in its place).
    bool still_a_pipe() const
    {
        struct stat info;
        return ::lstat(path_.c_str(), &info) == 0 && S_ISFIFO(info.st_mode);
    }

private:
    std::filesystem::path path_;
    int fd_ = -1;
};
