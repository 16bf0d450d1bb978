// Text-mode reading of the source.
#include "source_reader.h"

namespace {

// Hands out source bytes from 64 KiB blocks, turning a carriage return and line feed into one line
// feed and latching the end until the source is opened again or rewound.
constexpr std::size_t kBlockSize = 64 * 1024;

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
    if (!file_)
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
        // For "\r\r\n" the first call returns '\r' and holds the second, which the next call joins
        // with '\n'.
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
