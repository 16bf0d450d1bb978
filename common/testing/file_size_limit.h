// Test support: a write that fails part of the way, as on a full disk. Under a file size
// limit no file grows past the limit: a write past it fails with "File too large" (the signal
// that would end the process is ignored), whatever writer makes it.
#pragma once

#include <sys/resource.h>

#include <cstddef>

// Puts this process (and the programs it starts from now on) under the limit for good; false
// when it cannot. For a child process about to start a program.
bool limit_file_size(std::size_t limit);

// Holds the files this process writes below `limit` bytes while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t limit);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit saved_{};
    void (*old_handler_)(int) = nullptr;
};
