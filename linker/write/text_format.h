// Small text helpers of the linker: printf-style formatting into a string of any length, the
// base name of a path, and the ASCII letter case under which symbol names meet.
#pragma once

#include <string>
#include <string_view>

#include "kernel/paths.h"

// Formats like printf into a string sized to fit; no text is ever cut.
std::string format_text(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The base name, the directory test and ASCII case are the kernel's path helpers.
inline std::string_view file_base_name(std::string_view path)
{
    return kernel::file_name(path);
}

using kernel::has_directory_part;
using kernel::upper_ascii;
