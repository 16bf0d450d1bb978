// Reserving a library's room and filling it block by block.
#include "read/library_image.h"

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "read/open_file.h"

namespace {

// The unit of reading: a page, so that a block filled is a page of memory taken and the pages
// of blocks never filled are never taken. A member of a few kilobytes costs a read or two.
constexpr std::size_t kBlock = 4096;

}  // namespace

LibraryImage::~LibraryImage()
{
    if (room_)
        ::munmap(room_, size_);
}

bool LibraryImage::open(std::FILE* file)
{
    fd_ = fileno(file);
    struct stat info {};
    if (fstat(fd_, &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode) || info.st_size <= 0)
        return read_whole_stream(file, whole_);
    size_ = static_cast<std::size_t>(info.st_size);
    // An anonymous mapping reads as zeros and takes memory only where it is written.
    void* room = ::mmap(nullptr, size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                        -1, 0);
    if (room == MAP_FAILED) {
        size_ = 0;
        return false;
    }
    room_ = static_cast<uint8_t*>(room);
    filled_.assign((size_ + kBlock - 1) / kBlock, false);
    return true;
}

bool LibraryImage::ensure(std::size_t position, std::size_t count)
{
    if (!room_ || position >= size_)
        return true;
    std::size_t end = position + std::min(count, size_ - position);
    std::size_t last_block = (std::max(end, position + 1) - 1) / kBlock;
    // Each run of blocks not yet filled is one read.
    for (std::size_t block = position / kBlock; block <= last_block;) {
        if (filled_[block]) {
            ++block;
            continue;
        }
        std::size_t run_end = block + 1;
        while (run_end <= last_block && !filled_[run_end])
            ++run_end;
        if (!fill(block, run_end))
            return false;
        block = run_end;
    }
    return true;
}

// Reads the blocks from `first_block` up to `end_block`; all of them, or the file no longer
// holds what it held when the image was opened and nothing is marked filled.
bool LibraryImage::fill(std::size_t first_block, std::size_t end_block)
{
    std::size_t from = first_block * kBlock;
    std::size_t to = std::min(end_block * kBlock, size_);
    for (std::size_t at = from; at < to;) {
        ssize_t got = ::pread(fd_, room_ + at, to - at, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += static_cast<std::size_t>(got);
    }
    std::fill(filled_.begin() + static_cast<long>(first_block),
              filled_.begin() + static_cast<long>(end_block), true);
    return true;
}
