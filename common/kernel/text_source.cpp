// Text-mode reading of a source.
#include "kernel/text_source.h"

#include <algorithm>
#include <cstring>

#include "regular_input.h"

namespace kernel {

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

bool TextSource::open(const std::string& path)
{
    // Only a regular file: a pipe or a device need never end, a FIFO would wait for a writer,
    // and a folder would read as an empty text.
    file_.reset(input_refusal(path) ? nullptr : open_file_input(path));
    next_ = end_ = 0;
    held_ = kNoByte;
    ended_ = false;
    return file_ != nullptr;
}

void TextSource::rewind()
{
    if (file_)
        std::rewind(file_.get());
    next_ = end_ = 0;
    held_ = kNoByte;
    ended_ = false;
}

void TextSource::skip_byte_order_mark()
{
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (next_ == end_ && !refill())
        return;
    if (std::string_view(block_.data() + next_, end_ - next_).starts_with(kMark))
        next_ += kMark.size();
}

bool TextSource::refill()
{
    // A file read to its end has nothing more; the block is not even made ready for it.
    if (!file_ || std::feof(file_.get()))
        return false;
    block_.resize(kBlockSize);
    next_ = 0;
    end_ = std::fread(block_.data(), 1, block_.size(), file_.get());
    return end_ > 0;
}

int TextSource::get_with_care()
{
    if (!file_ || ended_)
        return -1;
    int c;
    if (held_ != kNoByte) {
        c = held_;
        held_ = kNoByte;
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

std::size_t TextSource::read(char* out, std::size_t room)
{
    std::size_t count = 0;
    // With nothing read ahead, the file's bytes go straight into `out`; from the first carriage
    // return or end mark on they go back into the block and take the careful path below.
    if (held_ == kNoByte && !ended_ && next_ == end_ && file_) {
        std::size_t got = std::fread(out, 1, room, file_.get());
        count = plain_prefix(out, got);
        block_.assign(out + count, out + got);
        next_ = 0;
        end_ = got - count;
    }
    while (count < room) {
        // The ordinary bytes of the block go over in one copy, up to the next carriage return
        // or end mark, which take the careful path.
        if (held_ == kNoByte && !ended_ && next_ < end_) {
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

std::optional<std::string> read_text_file(const char* path)
{
    TextSource source;
    if (!path || !source.open(path))
        return std::nullopt;
    std::string text;
    std::vector<char> block(kBlockSize);
    std::size_t count;
    while ((count = source.read(block.data(), block.size())) > 0)
        text.append(block.data(), count);
    if (source.failed())
        return std::nullopt;
    return text;
}

std::string text_mode(std::string_view bytes)
{
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        std::size_t plain = plain_prefix(bytes.data(), bytes.size());
        text.append(bytes.substr(0, plain));
        bytes.remove_prefix(plain);
        if (bytes.empty() || bytes.front() == 0x1A)
            break;
        // A carriage return: dropped when a line feed follows, else kept.
        if (bytes.size() < 2 || bytes[1] != '\n')
            text += '\r';
        bytes.remove_prefix(1);
    }
    return text;
}

}  // namespace kernel
