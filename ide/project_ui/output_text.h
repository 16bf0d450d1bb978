// The plain-text forms of an output list: the text Copy and Copy All put on the clipboard and
// Save to writes, each line followed by a carriage return and a line feed; which files a
// double click on a line leaves alone, and what it says of a file that is gone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Every line followed by "\r\n".
std::string lines_with_crlf(const std::vector<std::string>& lines);

// Writes `text` to the file at `path` (created or emptied); false when it cannot be written
// whole.
bool write_text_file(const std::string& path, const std::string& text);

// Object, absolute, hex, optimizer, library and listing-form files are not opened by a
// double click: their names end in ".obj", ".abs", ".hex", ".opt", ".lib" or ".aof".
bool is_binary_target(std::string_view path);

// What a double click on a line says when the file the line names is no longer there.
std::string missing_target_message(const std::string& path);
