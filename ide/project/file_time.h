// Last-write times of files as the project keeps them: whole seconds since 1970-01-01 UTC in an
// unsigned 32-bit value.
#pragma once

#include <cstdint>
#include <string>

// The time of a file whose status cannot be read. It differs from every time a readable file
// gives, so a record made while its file was missing counts as changed once the file is there.
inline constexpr std::uint32_t kUnreadableFileTime = 0xFFFFFFFF;

// The last-write time of the file at `path`; a relative path is not looked up, since the
// working directory of the IDE says nothing about where a project's files are.
std::uint32_t GetFileModifyTime(const std::string& path);
