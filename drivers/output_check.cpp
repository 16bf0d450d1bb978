// Checking a run's outputs against the files it reads.
#include "output_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <system_error>

namespace {

using Identity = std::pair<dev_t, ino_t>;

// The file `name` reaches once symbolic links are followed; nothing when it reaches none.
std::optional<Identity> identity_of(const std::string& name)
{
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0)
        return std::nullopt;
    return Identity{info.st_dev, info.st_ino};
}

// An included file as the user would name it: relative to the current folder when it lies
// below it.
std::string shown_name(const std::string& full)
{
    std::error_code error;
    std::filesystem::path here = std::filesystem::current_path(error);
    if (error)
        return full;
    std::filesystem::path relative = std::filesystem::path(full).lexically_proximate(here);
    return relative.empty() || relative.string().starts_with("..") ? full : relative.string();
}

// The longest name a file of `folder` may have; the usual limit when the folder cannot say.
std::size_t longest_name_in(const std::filesystem::path& folder)
{
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{NAME_MAX};
}

}  // namespace

void RunFiles::add_sources(const std::vector<std::string>& sources)
{
    // Each file is looked at once, so that a run of thousands of sources is checked at once.
    for (const std::string& source : sources)
        if (std::optional<Identity> identity = identity_of(source))
            read_.emplace(*identity, Named{"source", source});
}

std::optional<std::string> RunFiles::refusal_before_run(
    const std::vector<std::string>& sources, const std::vector<std::string>& outputs,
    bool preprocessed,
    const std::function<std::vector<std::string>(const std::string& source)>& included_by)
{
    add_sources(sources);
    if (preprocessed && sources.size() > 1 &&
        std::any_of(outputs.begin(), outputs.end(), reached_by_other_names))
        for (const std::string& source : sources)
            add_included(included_by(source));
    return output_refusal(outputs);
}

void RunFiles::add_included(const std::vector<std::string>& included)
{
    for (const std::string& file : included)
        if (std::optional<Identity> identity = identity_of(file))
            read_.emplace(*identity, Named{"included file", shown_name(file)});
}

std::optional<std::string> RunFiles::output_refusal(const std::vector<std::string>& outputs) const
{
    for (const std::string& output : outputs) {
        std::optional<Identity> identity = identity_of(output);
        auto found = identity ? read_.find(*identity) : read_.end();
        if (found != read_.end())
            return "Can't write " + output + ": it is the same file as the " +
                   found->second.kind + " " + found->second.name;
    }
    return std::nullopt;
}

bool reached_by_other_names(const std::string& output)
{
    struct stat info {};
    if (::lstat(output.c_str(), &info) != 0)
        return false;
    if (S_ISLNK(info.st_mode))
        return true;
    return S_ISREG(info.st_mode) && info.st_nlink > 1;
}

std::optional<std::string> name_too_long(const std::string& source,
                                         const std::vector<std::string>& made)
{
    for (const std::string& name : made) {
        std::filesystem::path path(name);
        std::string last = path.filename().string();
        std::size_t longest = longest_name_in(path.parent_path());
        if (last.size() > longest)
            return "Can't compile " + source + ": the file name " + last + " made from it has " +
                   std::to_string(last.size()) + " characters, " + std::to_string(longest) +
                   " at most";
    }
    return std::nullopt;
}
