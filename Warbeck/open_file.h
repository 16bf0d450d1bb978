// An open C stream that closes itself when it goes, so that a fatal stop leaves no file open;
// `close` reports whether closing worked, for the places that must say so. Every file of a
// link is opened through `open_file_checked`.
#pragma once

#include <cstdio>
#include <string>
#include <utility>

class Reporter;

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

// Opens `name` with the fopen `mode`; a file that cannot be opened (a directory among them)
// is error 2 and stops the run.
OpenFile open_file_checked(Reporter& report, const std::string& name, const char* mode);
