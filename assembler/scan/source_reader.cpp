// Text-mode reading of the source.
#include "scan/source_reader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

// How many of the `size` bytes at `text` come before the first carriage return or 0x1A.
std::size_t plain_prefix(const char* text, std::size_t size)
{
    const void* cr = std::memchr(text, '\r', size);
    std::size_t plain = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text) : size;
    const void* mark = std::memchr(text, 0x1A, plain);
    return mark ? static_cast<std::size_t>(static_cast<const char*>(mark) - text) : plain;
}

}  // namespace

bool SourceReader::open(const std::string& path)
{
    file_.reset(std::fopen(path.c_str(), "rb"));
    next_ = end_ = 0;
    held_ = -2;
    ended_ = false;
    return file_ != nullptr;
}

void SourceReader::rewind()
{
    if (file_)
        std::rewind(file_.get());
    next_ = end_ = 0;
    held_ = -2;
    ended_ = false;
}

bool SourceReader::refill()
{
    // A file read to its end has nothing more; the block is not even made ready for it.
    if (!file_ || std::feof(file_.get()))
        return false;
    block_.resize(kBlockSize);
    next_ = 0;
    end_ = std::fread(block_.data(), 1, block_.size(), file_.get());
    return end_ > 0;
}

int SourceReader::get_with_care()
{
    if (!file_ || ended_)
        return -1;
    int c;
    if (held_ != -2) {
        c = held_;
        held_ = -2;
    } else {
        c = next_byte();
    }
    if (c == '\r') {
        int next = next_byte();
        if (next == '\n')
            c = '\n';
        else
            held_ = next;
    }
    if (c == 0x1A || c == EOF) {
        ended_ = true;
        return -1;
    }
    return c;
}

std::size_t SourceReader::read(char* out, std::size_t room)
{
    std::size_t count = 0;
    // With nothing read ahead, the file's bytes go straight into `out`; from the first carriage
    // return or end mark on they go back into the block and take the careful path below.
    if (held_ == -2 && !ended_ && next_ == end_ && file_) {
        std::size_t got = std::fread(out, 1, room, file_.get());
        count = plain_prefix(out, got);
        block_.assign(out + count, out + got);
        next_ = 0;
        end_ = got - count;
    }
    while (count < room) {
        // The ordinary bytes of the block go over in one copy, up to the next carriage return
        // or end mark, which take the careful path.
        if (held_ == -2 && !ended_ && next_ < end_) {
            const char* from = block_.data() + next_;
            std::size_t span = std::min(room - count, end_ - next_);
            std::size_t plain = plain_prefix(from, span);
            std::memcpy(out + count, from, plain);
            count += plain;
            next_ += plain;
            if (plain == span)
                continue;
        }
        int c = get_with_care();
        if (c < 0)
            break;
        out[count++] = static_cast<char>(c);
    }
    return count;
}
