// Reading stored paths: splitting, resolving against the project directory, extension tests.
#include "project_paths.h"

#include "scanner_chars.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

}  // namespace

PathParts SplitPath(std::string_view path)
{
    std::size_t name_start = 0;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (IsSeparator(path[i]))
            name_start = i + 1;
    std::string_view file_name = path.substr(name_start);
    std::size_t dot = file_name.rfind('.');
    if (dot == std::string_view::npos)
        dot = file_name.size();
    return {std::string(path.substr(0, name_start)), std::string(file_name.substr(0, dot)),
            std::string(file_name.substr(dot))};
}

std::string ResolveProjectPath(std::string_view stored, std::string_view project_dir)
{
    std::string path(stored);
    for (char& c : path)
        if (c == '\\')
            c = '/';
    if (path.starts_with('/') || project_dir.empty())
        return path;
    return WithFinalSeparator(project_dir) + path;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (scanner_chars::ToLower(a[i]) != scanner_chars::ToLower(b[i]))
            return false;
    return true;
}

bool HasExtension(std::string_view path, std::string_view ext)
{
    return path.size() >= ext.size() &&
           EqualsIgnoringCase(path.substr(path.size() - ext.size()), ext);
}

std::string WithFinalSeparator(std::string_view dir)
{
    std::string result(dir);
    if (!result.empty() && result.back() != '/')
        result += '/';
    return result;
}
