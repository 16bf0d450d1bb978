// A library's bytes in memory, brought in from its file a block at a time as the link comes to
// them: a link looks at the header, the dictionary and the few members it takes, never at the
// whole of a large library. What was brought in is a copy in the link's own memory, so a
// library that another process cuts or rewrites meanwhile changes nothing already read, and a
// part the file no longer holds is a failed read, never a fault (a mapping of the file would
// fault on the pages cut off and end the process).
//
// Room for the whole file is reserved when the library is opened; it reads as zeros until
// filled, and only the blocks filled take memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

class LibraryImage {
public:
    LibraryImage() = default;
    ~LibraryImage();
    LibraryImage(const LibraryImage&) = delete;
    LibraryImage& operator=(const LibraryImage&) = delete;

    // Takes the size of the open `file`, which must stay open while the image is used, and
    // reserves room for it. A file that does not tell its size (a device) is read whole at
    // once. False when that read or the reserving fails.
    bool open(std::FILE* file);

    // Brings in the `count` bytes from `position` on, or those up to the end of the file as it
    // was when opened. False when a read fails or the file no longer holds them.
    bool ensure(std::size_t position, std::size_t count);

    // The whole file as it was when opened; only the bytes `ensure` brought in are its own.
    std::span<const uint8_t> bytes() const
    {
        return room_ ? std::span<const uint8_t>(room_, size_) : std::span<const uint8_t>(whole_);
    }

private:
    bool fill(std::size_t first_block, std::size_t end_block);

    int fd_ = -1;
    uint8_t* room_ = nullptr;  // reserved for the whole file, filled block by block
    std::size_t size_ = 0;
    std::vector<bool> filled_;    // by block
    std::vector<uint8_t> whole_;  // a file read whole at once
};
