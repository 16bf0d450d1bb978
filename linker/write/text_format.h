// Small text helpers of the linker: printf-style formatting into a string of any length, the
// base name of a path, and the ASCII letter case under which symbol names meet.
#pragma once

#include <string>
#include <string_view>

// Formats like printf into a string sized to fit; no text is ever cut.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The part of `path` after its last separator ("/" or "\", since names written on Windows
// keep their backslashes), or the whole path when it has none.
std::string_view file_base_name(std::string_view path);

// True when `path` names a directory part, so that it is never looked up in a search path.
bool has_directory_part(std::string_view path);

// The ASCII upper case of a character; other bytes stay as they are, whatever the locale.
inline char upper_ascii(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c;
}
