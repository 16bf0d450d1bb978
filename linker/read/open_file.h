// An open C stream that closes itself when it goes, so that a fatal stop leaves no file open;
// `close` reports whether closing worked, for the places that must say so. Every input of a
// link is opened through `open_file_checked`, or read whole through `read_file_checked`; the
// output and the map go through an `OutputTarget`.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace linker {
class Reporter;
}

class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(std::FILE* file) : file_(file) {}
    OpenFile(OpenFile&& other) noexcept : file_(std::exchange(other.file_, nullptr)) {}
    OpenFile& operator=(OpenFile&& other) noexcept
    {
        if (this != &other) {
            close();
            file_ = std::exchange(other.file_, nullptr);
        }
        return *this;
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(); }

    std::FILE* get() const { return file_; }
    explicit operator bool() const { return file_ != nullptr; }

    // Closes the stream; false when writing out or closing failed. Closing nothing succeeds.
    bool close()
    {
        if (!file_)
            return true;
        bool ok = std::ferror(file_) == 0;
        ok = std::fclose(std::exchange(file_, nullptr)) == 0 && ok;
        return ok;
    }

private:
    std::FILE* file_ = nullptr;
};

// Opens `name` with the fopen `mode`; a file that cannot be opened (a folder, a pipe or a
// device among them) is error 2 with the reason and stops the run.
OpenFile open_file_checked(linker::Reporter& report, const std::string& name, const char* mode);

// The whole of the file `name`, read with as few calls as its size allows and closed again.
// A file that cannot be opened (a folder, a pipe or a device among them) is error 2 with the
// reason, one that cannot be read error 4; both stop the run.
std::vector<uint8_t> read_file_checked(linker::Reporter& report, const std::string& name);

// The whole of an open file from its start; false when reading failed. The stream's position
// is left at its end.
bool read_whole_stream(std::FILE* file, std::vector<uint8_t>& bytes);
