// The character input of the assembler's and the C compiler's scanners: a read-ahead buffer in front of a block
// reader. The scanner matches its rules on a window over the buffer (window), tells how far the
// match looked (note_read), and takes the matched text as a view (take); code outside the
// matching, such as comment skipping, reads single characters (input) and may push them back
// (unput).
//
// The buffer is filled a block at a time, but the scanner still "reads" only as far as its
// matches look: `seen_` marks that point. While the stop flag is up, nothing past it is read,
// just as a reader asked for one character at a time would answer "end of input" from the
// moment the host asked to stop, so a stop takes effect at the same character either way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// The unmatched text as a matcher sees it. Past `size` the input either ends (`ends`), or it
// is held back while the host's stop request stands.
struct LexWindow {
    const char* text = nullptr;
    std::size_t size = 0;
    bool ends = true;
};

class LexInput {
public:
    // Fills `out` with up to `room` characters and returns their count; 0 only at the end of
    // the input. A reader may hand over fewer, a line at a time for one, so that the reading
    // keeps pace with the matching.
    using BlockReader = std::function<std::size_t(char* out, std::size_t room)>;

    void set_reader(BlockReader reader) { reader_ = std::move(reader); }
    // While `*stop` is true, nothing is read past what was read already.
    void set_stop_flag(const bool* stop) { stop_ = stop; }

    // Start of a pass: no read-ahead, the last character consumed a newline (so the first
    // line starts at the beginning of a line).
    void reset()
    {
        start_ = seen_ = end_ = 0;
        at_end_ = false;
        last_ = '\n';
    }

    // The unmatched text, at least `need` characters of it unless the input ends first or a
    // stop holds reading back.
    LexWindow window(std::size_t need)
    {
        if (stopped())
            return {buffer_.data() + start_, seen_ - start_, false};
        if (end_ - start_ < need && !at_end_)
            fill(need);
        return {buffer_.data() + start_, end_ - start_, true};
    }

    // A match on the last window looked at its first `extent` characters.
    void note_read(std::size_t extent) { seen_ = std::max(seen_, start_ + extent); }

    // The character `offset` places ahead of the next unmatched one; -1 past the end of the
    // input or past what a stop holds back.
    int peek(std::size_t offset)
    {
        std::size_t at = start_ + offset;
        if (at < seen_)
            return static_cast<unsigned char>(buffer_[at]);
        if (stopped())
            return -1;
        if (at >= end_ && !at_end_)
            fill(offset + 1);
        at = start_ + offset;  // filling may have moved the text to the front
        if (at >= end_) {
            seen_ = end_;
            return -1;
        }
        seen_ = at + 1;
        return static_cast<unsigned char>(buffer_[at]);
    }

    // Removes the next `count` characters (all of them read) and returns them; the view
    // stays valid until the next window, peek or input.
    std::string_view take(std::size_t count)
    {
        std::string_view text(buffer_.data() + start_, count);
        start_ += count;
        if (count > 0)
            last_ = static_cast<unsigned char>(text.back());
        return text;
    }

    // The next character, consumed; -1 at the end.
    int input()
    {
        int c = peek(0);
        if (c >= 0) {
            ++start_;
            last_ = c;
        }
        return c;
    }

    int last_consumed() const { return last_; }

    // Puts `c` back in front of the unmatched text, so that it is the next character read;
    // a view from take() is no longer valid afterwards.
    void unput(char c)
    {
        if (start_ == 0) {
            buffer_.insert(buffer_.begin(), c);
            ++end_;
            ++seen_;
        } else {
            --start_;
            buffer_[start_] = c;
        }
    }

private:
    static constexpr std::size_t kBlockSize = 64 * 1024;

    bool stopped() const { return stop_ && *stop_; }

    // Moves the unmatched text to the front and reads blocks behind it until `need`
    // characters stand there or the input ends.
    void fill(std::size_t need)
    {
        if (start_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
            end_ -= start_;
            seen_ -= start_;
            start_ = 0;
        }
        while (end_ < need && !at_end_) {
            if (buffer_.size() < end_ + kBlockSize)
                buffer_.resize(std::max(end_ + kBlockSize, need));
            std::size_t room = buffer_.size() - end_;
            std::size_t got = reader_ ? reader_(buffer_.data() + end_, room) : 0;
            end_ += got;
            if (got == 0)
                at_end_ = true;
        }
    }

    BlockReader reader_;
    const bool* stop_ = nullptr;
    std::vector<char> buffer_;
    std::size_t start_ = 0;  // the next unmatched character
    std::size_t seen_ = 0;   // everything before it has been read
    std::size_t end_ = 0;    // the characters in the buffer
    bool at_end_ = false;    // the reader has no more
    int last_ = '\n';
};
