// A file's write time as the IDE compares it: the last modification in nanoseconds and the
// size. Two writes within one tick of the file system's clock still differ when the size
// changed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct FileWriteTime {
    std::int64_t modified_ns = 0;
    std::int64_t size = -1;

    bool operator==(const FileWriteTime&) const = default;
};

// The write time a document stores while its file is gone: no file has a negative size.
inline constexpr FileWriteTime kNoFileWriteTime{};

// The write time of the file at `path`, read from the file opened for reading, so a file that
// cannot be read gives none; `error` then receives the system's error number.
std::optional<FileWriteTime> GetFileWriteTime(const std::string& path, int* error = nullptr);
