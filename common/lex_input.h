// The character input of the tool chain's scanners: a read-ahead buffer in front of a reader.
// A scanner looks ahead as far as its longest rule needs (peek), takes the matched text
// (take), and code outside the matching, such as comment skipping, reads single characters
// (input). Both keep the last character consumed, which tells whether the next token starts
// a line, and the scanner's own count of the newlines consumed.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

class LexInput {
public:
    using Reader = std::function<int()>;  // the next character, or -1 at the end of input

    void set_reader(Reader reader) { reader_ = std::move(reader); }

    // Start of a pass: no read-ahead, the last character consumed a newline (so the first
    // line starts at the beginning of a line), the line count 1.
    void reset()
    {
        buffer_.clear();
        start_ = 0;
        last_ = '\n';
        lines_ = 1;
    }

    // The character `offset` places ahead of the next unmatched one, reading as needed;
    // -1 past the end of the input.
    int peek(std::size_t offset)
    {
        if (start_ + offset < buffer_.size())  // read ahead already: the scanner's usual case
            return static_cast<unsigned char>(buffer_[start_ + offset]);
        return read_up_to(offset);
    }

    // Removes the next `count` characters (all of them read ahead) and returns them.
    std::string take(std::size_t count)
    {
        std::string text = buffer_.substr(start_, count);
        start_ += text.size();
        if (start_ > 4096 && start_ * 2 > buffer_.size()) {
            buffer_.erase(0, start_);
            start_ = 0;
        }
        for (char c : text)
            consumed(static_cast<unsigned char>(c));
        return text;
    }

    // lex_input: the next character, from the read-ahead first, else from the reader.
    int input()
    {
        int c = peek(0);
        if (c >= 0) {
            ++start_;
            consumed(c);
        }
        return c;
    }

    int last_consumed() const { return last_; }
    int line_count() const { return lines_; }

private:
    int read_up_to(std::size_t offset)
    {
        while (buffer_.size() - start_ <= offset) {
            int c = reader_ ? reader_() : -1;
            if (c < 0)
                return -1;
            buffer_.push_back(static_cast<char>(c));
        }
        return static_cast<unsigned char>(buffer_[start_ + offset]);
    }

    void consumed(int c)
    {
        last_ = c;
        if (c == '\n')
            ++lines_;
    }

    Reader reader_;
    std::string buffer_;
    std::size_t start_ = 0;
    int last_ = '\n';
    int lines_ = 1;
};
