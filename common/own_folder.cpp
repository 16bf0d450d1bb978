#include "own_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

OwnFolder::OwnFolder(const std::filesystem::path& parent, std::string_view prefix)
{
    if (parent.empty())
        return;
    std::string pattern = (parent / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()))
        path_ = pattern;
}

OwnFolder::~OwnFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}
