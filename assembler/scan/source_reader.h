// Reads the assembly source as the assembler's text mode defines it: a carriage return
// directly before a line feed is dropped and the byte 0x1A ends the input, so sources written
// on Windows read the same. Any other carriage return is an ordinary character. The file is
// read a block at a time and handed on byte by byte (get) or as converted blocks (read).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "input_file.h"

using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class SourceReader {
public:
    bool open(const std::string& path);
    bool is_open() const { return file_ != nullptr; }
    void rewind();
    void close()
    {
        file_.reset();
        next_ = end_ = 0;
    }

    // The next byte, or -1 at the end of the input.
    int get()
    {
        // An ordinary byte of the block is the usual case; line ends and the end need care.
        if (held_ == -2 && next_ < end_ && !ended_) {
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

private:
    int get_with_care();

    // The next byte of the file, or EOF.
    int next_byte()
    {
        if (next_ == end_ && !refill())
            return EOF;
        return static_cast<unsigned char>(block_[next_++]);
    }
    bool refill();

    FileHandle file_;
    std::vector<char> block_;
    std::size_t next_ = 0;  // the unread bytes of the block are next_ .. end_
    std::size_t end_ = 0;
    int held_ = -2;      // a byte read after a carriage return; -2 when none
    bool ended_ = false;
};
