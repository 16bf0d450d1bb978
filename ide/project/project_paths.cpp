// Reading stored paths: splitting, resolving against the project directory, extension tests.
#include "project_paths.h"

#include "ascii_chars.h"

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

}  // namespace

// Separators are kept as written, so the three parts joined give the path back: "src\main.test.c"
// splits into "src\", "main.test" and ".c". The dot is sought only after the last separator, so
// "lib.d/readme" has no extension.
PathParts split_path(std::string_view path)
{
    std::size_t name_start = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (is_separator(path[i]))
            name_start = i + 1;
    std::string_view file_name = path.substr(name_start);
    std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos)
        dot = file_name.size();
    return {std::string(path.substr(0, name_start)), std::string(file_name.substr(0, dot)),
            std::string(file_name.substr(dot))};
}

std::string resolve_project_path(std::string_view stored, std::string_view project_dir)
{
    // Converted before the test below, so a leading backslash also marks an absolute path.
    std::string path = with_forward_slashes(stored);
    if (path.starts_with('/') || project_dir.empty())
        return path;
    return with_final_separator(project_dir) + path;
}

std::string with_forward_slashes(std::string_view path)
{
    std::string result(path);
    for (char& c : result)
        if (c == '\\')
            c = '/';
    return result;
}

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    // Equal lengths also keep b[i] in range in the loop.
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ascii::to_lower(a[i]) != ascii::to_lower(b[i]))
            return false;
    return true;
}

bool has_extension(std::string_view path, std::string_view ext)
{
    // The length test comes first because the unsigned subtraction would wrap for a path shorter
    // than `ext`.
    return path.size() >= ext.size() &&
           equals_ignoring_case(path.substr(path.size() - ext.size()), ext);
}

std::string replace_project_extension(std::string_view project_path, std::string_view ext)
{
    constexpr std::string_view kProjectExtension = ".prx";
    // With ".hex", "/p/Demo.PRX" gives "/p/Demo.hex" and "/p/demo.txt" gives "/p/demo.txt.hex".
    std::string_view stem = project_path;
    if (has_extension(project_path, kProjectExtension))
        stem.remove_suffix(kProjectExtension.size());
    return std::string(stem) + std::string(ext);
}

std::string with_final_separator(std::string_view dir)
{
    std::string result(dir);
    // Adding "/" to an empty directory would turn a relative name into one at the root.
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}
