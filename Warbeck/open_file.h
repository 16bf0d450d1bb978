// An open C stream that closes itself when it goes, so that a fatal stop leaves no file open;
// `close` reports whether closing worked, for the places that must say so. Every file of a
// link is opened through `open_file_checked`, or read whole through `read_file_checked`.
#pragma once

#include <cstdint>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <utility>
#include <vector>

class Reporter;

class OpenFile {
public:
    OpenFile() = default;
    // `cut_at_end`: the file was opened for writing without being emptied, so closing cuts
    // off whatever of its old bytes lie beyond those written.
    explicit OpenFile(std::FILE* file, bool cut_at_end = false)
        : file_(file), cut_at_end_(cut_at_end)
    {
    }
    OpenFile(OpenFile&& other) noexcept
        : file_(std::exchange(other.file_, nullptr)), cut_at_end_(other.cut_at_end_)
    {
    }
    OpenFile& operator=(OpenFile&& other) noexcept
    {
        if (this != &other) {
            close();
            file_ = std::exchange(other.file_, nullptr);
            cut_at_end_ = other.cut_at_end_;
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
        if (cut_at_end_)
            ok = cut_after_written() && ok;
        ok = std::fclose(std::exchange(file_, nullptr)) == 0 && ok;
        return ok;
    }

private:
    bool cut_after_written();

    std::FILE* file_ = nullptr;
    bool cut_at_end_ = false;
};

// Opens `name` with the fopen `mode`; a file that cannot be opened (a directory among them)
// is error 2 and stops the run.
OpenFile open_file_checked(Reporter& report, const std::string& name, const char* mode);

// Opens `name` for writing from its start as the fopen `mode` ("w", "wb", "w+", "w+b") does,
// errors included, and leaves the same file at the end: an existing file is written over and
// cut when it is closed, instead of being emptied first. Emptying a file makes the file system
// write it out at once when it is closed, which costs a small link more than all its work.
OpenFile open_output_checked(Reporter& report, const std::string& name, const char* mode);

// The whole of the file `name`, read with as few calls as its size allows and closed again.
// A file that cannot be opened (a directory among them) is error 2, one that cannot be read
// error 4; both stop the run.
std::vector<uint8_t> read_file_checked(Reporter& report, const std::string& name);

// The whole of an open file from its start; false when reading failed. The stream's position
// is left at its end.
bool read_whole_stream(std::FILE* file, std::vector<uint8_t>& bytes);

// The whole of a file in memory: mapped where the system can map it, so that only the parts
// looked at are brought in (a link takes a few members of a large library), read otherwise.
// The bytes stay in place while the image lives, moves included.
class FileImage {
public:
    FileImage() = default;
    FileImage(FileImage&& other) noexcept { take(other); }
    FileImage& operator=(FileImage&& other) noexcept
    {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    FileImage(const FileImage&) = delete;
    FileImage& operator=(const FileImage&) = delete;
    ~FileImage() { release(); }

    // Maps or reads the whole of the open `file`; false when it could not be read.
    bool load(std::FILE* file);

    std::span<const uint8_t> bytes() const
    {
        return mapped_ ? std::span<const uint8_t>(mapped_, mapped_size_)
                       : std::span<const uint8_t>(read_);
    }

private:
    void take(FileImage& other);
    void release();

    const uint8_t* mapped_ = nullptr;
    std::size_t mapped_size_ = 0;
    std::vector<uint8_t> read_;  // when not mapped
};
