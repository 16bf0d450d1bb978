// Reading a source as every tool's text mode defines it: a carriage return directly before a
// line feed is dropped and the byte 0x1A ends the input, so sources written on Windows read
// the same. Any other carriage return is an ordinary character.
//
// TextSource reads a file a block at a time and hands it on byte by byte (get) or as converted
// blocks (read); the common case, an ordinary byte, takes one comparison and no allocation, so
// a scanner may call get() for every character. read_text_file reads a whole file the same
// way, for tools that walk their input more than once.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "input_file.h"

namespace kernel {

class TextSource {
public:
    // Opens `path` for reading; false when it cannot be opened or is no regular file.
    bool open(const std::string& path);
    bool is_open() const { return file_ != nullptr; }
    // Back to the first byte, for a second pass over the same text.
    void rewind();
    // Passes over a UTF-8 byte-order mark at the very start of the file, which an editor may
    // have put in front of the first line; for a reader that skips it, right after open or
    // rewind.
    void skip_byte_order_mark();
    void close()
    {
        file_.reset();
        next_ = end_ = 0;
    }

    // The next byte, or -1 at the end of the input.
    int get()
    {
        // An ordinary byte of the block is the usual case; line ends and the end need care.
        if (held_ == kNoByte && next_ < end_ && !ended_) {
            unsigned char c = static_cast<unsigned char>(block_[next_]);
            if (c != '\r' && c != 0x1A) {
                ++next_;
                return c;
            }
        }
        return get_with_care();
    }

    // Fills `out` with up to `room` bytes as get() would return them one by one, and returns
    // their count; fewer than `room` only at the end of the input.
    std::size_t read(char* out, std::size_t room);

    // True when the file could not be read (a folder, for one, opens but cannot be read).
    bool failed() const { return file_ && std::ferror(file_.get()); }

private:
    static constexpr int kNoByte = -2;

    int get_with_care();

    // The next byte of the file, or EOF.
    int next_byte()
    {
        if (next_ == end_ && !refill())
            return EOF;
        return static_cast<unsigned char>(block_[next_++]);
    }
    bool refill();

    InputFile file_;
    std::vector<char> block_;
    std::size_t next_ = 0;  // the unread bytes of the block are next_ .. end_
    std::size_t end_ = 0;
    int held_ = kNoByte;    // a byte read after a carriage return
    bool ended_ = false;
};

// The whole text of the file at `path` in text mode, or nothing when it cannot be opened or
// read.
std::optional<std::string> read_text_file(const char* path);

// Text mode applied to bytes already in memory.
std::string text_mode(std::string_view bytes);

}  // namespace kernel
