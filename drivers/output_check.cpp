// Checking a run's outputs before it starts.
#include "output_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <map>
#include <utility>

namespace {

// A file as the system tells files apart, whatever the names that reach it.
using FileIdentity = std::pair<dev_t, ino_t>;

// The file `name` reaches once symbolic links are followed; nothing when it reaches none.
std::optional<FileIdentity> identity_of(const std::string& name)
{
    struct stat info {};
    if (::stat(name.c_str(), &info) != 0)
        return std::nullopt;
    return FileIdentity{info.st_dev, info.st_ino};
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
    // Each file is looked at once, so that a run of thousands of sources is checked at once.
    std::map<FileIdentity, const std::string*> source_files;
    for (const std::string& source : sources)
        if (std::optional<FileIdentity> identity = identity_of(source))
            source_files.emplace(*identity, &source);
    for (const std::string& output : outputs) {
        std::optional<FileIdentity> identity = identity_of(output);
        auto found = identity ? source_files.find(*identity) : source_files.end();
        if (found != source_files.end())
            return "Can't write " + output + ": it is the same file as the source " +
                   *found->second;
    }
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
