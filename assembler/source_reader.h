// Reads the assembly source as the assembler's text mode defines it: a carriage return
// directly before a line feed is dropped and the byte 0x1A ends the input, so sources written
// on Windows read the same. Any other carriage return is an ordinary character.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "input_file.h"

using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

class SourceReader {
public:
    bool open(const std::string& path);
    bool is_open() const { return file_ != nullptr; }
    void rewind();
    void close() { file_.reset(); }

    // The next byte, or -1 at the end of the input.
    int get();

private:
    FileHandle file_;
    int held_ = -2;      // a byte read after a carriage return; -2 when none
    bool ended_ = false;
};
