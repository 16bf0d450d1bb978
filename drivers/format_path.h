// Path formatting for messages and for the paths a project stores: a path shown relative to a
// base directory or absolute, with or without its file name, and shortened with "..." when it
// is too long for its room. Paths keep their case: file names on this system are
// case-sensitive, so the case flags select what is written but never change letters.
#pragma once

#include <optional>
#include <string>
#include <string_view>

enum FormatPathFlags : unsigned {
    FP_DRIVE_LOWER = 0x001,     // no drives here: no effect
    FP_DRIVE_UPPER = 0x002,     // no effect
    FP_DIR_LOWER = 0x004,       // case is kept
    FP_DIR_UPPER = 0x008,       // case is kept
    FP_DIR_ABSOLUTE = 0x010,
    FP_DIR_RELATIVE = 0x020,
    FP_NAME_LOWER = 0x040,      // write the file name and extension
    FP_NAME_UPPER = 0x080,      // write the file name and extension
    FP_DIR_SHORTER = 0x100,     // the shorter of the relative and the absolute directory
    FP_NO_EXTENSION = 0x200,
};

// The formatted path, at most size - 1 characters (size 0 means 260); nothing when `path` is
// null or `flags` is 0. `base` null means the current directory. A path that cannot be made
// absolute is given back as it stands.
std::optional<std::string> format_path(const char* path, const char* base, int size,
                                       unsigned flags);

// The same as a C routine: writes into `out`, or into a new buffer of `size` bytes that the
// caller releases with free() when `out` is null. Returns null when nothing is written.
char* FormatPath(char* out, const char* path, const char* base, int size, unsigned flags);

// Where two directories (each ending in "/") stop agreeing: the length of their common part,
// which ends just behind the last "/" both share.
std::size_t FindCommonDirPrefix(std::string_view dir, std::string_view base);

// One "../" for each directory level of `base_rest`.
void AppendParentSteps(std::string& out, std::string_view base_rest);

// The part of the path's directory behind the common part.
void AppendPathRemainder(std::string& out, std::string_view dir, std::size_t common);

// Shortens `dir` so that the joined path loses `excess` characters: the leading levels are
// replaced by "/.../"; a directory too short for that becomes "/" (the caller then cuts).
bool CompactPath(std::string& dir, std::size_t excess);
