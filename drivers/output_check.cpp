// Checking a run's outputs before it starts.
#include "output_check.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <system_error>

namespace {

bool same_file(const std::string& a, const std::string& b)
{
    std::error_code error;
    return std::filesystem::equivalent(a, b, error) && !error;
}

// The longest name a file of `folder` may have; the usual limit when the folder cannot say.
std::size_t longest_name_in(const std::filesystem::path& folder)
{
    long longest = ::pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{NAME_MAX};
}

}  // namespace

std::optional<std::string> output_over_source(const std::vector<std::string>& outputs,
                                              const std::vector<std::string>& sources)
{
    for (const std::string& output : outputs)
        for (const std::string& source : sources)
            if (same_file(output, source))
                return "Can't write " + output + ": it is the same file as the source " + source;
    return std::nullopt;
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
