// Reading the input as a text file: a carriage return before a line feed is dropped and a
// 0x1A byte ends the input.
#pragma once

#include <optional>
#include <string>

// The file's text, or nothing when it cannot be opened or read.
std::optional<std::string> read_text_file(const char* path);

// The conversion itself, for text already in memory.
std::string text_mode(const std::string& bytes);
