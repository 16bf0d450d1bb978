// Path formatting on POSIX paths.
#include "format_path.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "kernel/paths.h"

namespace {

constexpr int kDefaultPathRoom = 260;

struct SplitPath {
    std::string dir;   // ends with "/" when not empty
    std::string name;
    std::string ext;   // with its dot
};

SplitPath split_path(const std::string& full)
{
    SplitPath parts;
    std::size_t slash = full.rfind('/');
    std::size_t name_start = slash == std::string::npos ? 0 : slash + 1;
    parts.dir = full.substr(0, name_start);
    std::string file = full.substr(name_start);
    std::size_t dot = file.rfind('.');
    if (dot == std::string::npos) {
        parts.name = file;
    } else {
        parts.name = file.substr(0, dot);
        parts.ext = file.substr(dot);
    }
    return parts;
}

// The full form of `path`, or nothing when it cannot be made absolute (an empty path, or a
// relative one while the current directory is gone): the full form is then still relative.
std::optional<std::string> absolute_form(const char* path)
{
    std::string full = kernel::full_path(path);
    if (full.empty() || full.front() != '/')
        return std::nullopt;
    return full;
}

std::string base_directory(const char* base)
{
    std::string dir;
    if (base) {
        dir = absolute_form(base).value_or(base);
    } else {
        std::error_code ec;
        dir = std::filesystem::current_path(ec).string();
    }
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

std::string relative_directory(const std::string& dir, const std::string& base)
{
    std::size_t common = FindCommonDirPrefix(dir, base);
    std::string out;
    AppendParentSteps(out, std::string_view(base).substr(common));
    AppendPathRemainder(out, dir, common);
    return out;
}

// The directory part by the flags; a choice of the shorter form counts as the form taken.
std::string directory_part(const std::string& dir, const std::string& base, unsigned flags)
{
    if (flags & FP_DIR_SHORTER) {
        std::string relative = relative_directory(dir, base);
        return relative.size() < dir.size() ? relative : dir;
    }
    if (flags & FP_DIR_ABSOLUTE)
        return dir;
    if (flags & FP_DIR_RELATIVE)
        return relative_directory(dir, base);
    return {};
}

}  // namespace

std::size_t FindCommonDirPrefix(std::string_view dir, std::string_view base)
{
    std::size_t common = 0;
    for (std::size_t i = 0; i < dir.size() && i < base.size() && dir[i] == base[i]; ++i) {
        if (dir[i] == '/')
            common = i + 1;
    }
    return common;
}

void AppendParentSteps(std::string& out, std::string_view base_rest)
{
    for (char c : base_rest) {
        if (c == '/')
            out += "../";
    }
}

void AppendPathRemainder(std::string& out, std::string_view dir, std::size_t common)
{
    out += dir.substr(common);
}

bool CompactPath(std::string& dir, std::size_t excess)
{
    if (dir.size() < excess) {
        dir = "/";
        return false;
    }
    // Cover excess + 5 characters (room for "/.../"), then the rest of the level they end in.
    std::size_t covered = excess + 5;
    std::size_t level_end = covered == 0 ? 0 : dir.find('/', covered - 1);
    if (level_end == std::string::npos)
        level_end = dir.size() - 1;
    dir = "/..." + dir.substr(level_end);
    return true;
}

std::optional<std::string> format_path(const char* path, const char* base, int size,
                                       unsigned flags)
{
    if (!path || flags == 0)
        return std::nullopt;
    std::size_t room = size > 0 ? static_cast<std::size_t>(size) : kDefaultPathRoom;
    std::optional<std::string> full = absolute_form(path);
    if (!full)  // shown as given when it cannot be made absolute
        return std::string(path).substr(0, room - 1);

    SplitPath parts = split_path(*full);
    std::string dir = directory_part(parts.dir, base_directory(base), flags);
    std::string file;
    if (flags & (FP_NAME_LOWER | FP_NAME_UPPER))
        file = (flags & FP_NO_EXTENSION) ? parts.name : parts.name + parts.ext;

    std::string result = dir + file;
    if (result.size() > room) {
        bool compacted = CompactPath(dir, result.size() - room);
        result = dir + file;
        if (!compacted)
            result.resize(room);
    }
    if (result.size() > room - 1)
        result.resize(room - 1);
    return result;
}

char* FormatPath(char* out, const char* path, const char* base, int size, unsigned flags)
{
    std::optional<std::string> text = format_path(path, base, size, flags);
    if (!text)
        return nullptr;
    std::size_t room = size > 0 ? static_cast<std::size_t>(size) : kDefaultPathRoom;
    if (!out)
        out = static_cast<char*>(std::malloc(room));
    if (out)
        std::memcpy(out, text->c_str(), text->size() + 1);
    return out;
}
