// Making a run's folder and removing it.
#include "own_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

#include "temporary_registry.h"

OwnFolder::OwnFolder(const std::filesystem::path& parent, std::string_view prefix)
    : slot_(temporaries::kNoSlot)
{
    if (parent.empty())
        return;
    std::error_code ec;
    std::filesystem::path absolute_parent = std::filesystem::absolute(parent, ec);
    std::string pattern =
        ((ec ? parent : absolute_parent) / (std::string(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        return;
    path_ = pattern;
    // Entered once it exists: the handler needs its full name, which mkdtemp just chose.
    slot_ = temporaries::enter_folder(pattern.c_str());
}

OwnFolder::~OwnFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
    temporaries::leave(slot_);
}
