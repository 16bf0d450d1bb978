// Making a run's folder and removing it.
#include "own_folder.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>

#include <string>
#include <system_error>
#include <utility>

#include "temporary_folder.h"
#include "temporary_registry.h"

OwnFolder::OwnFolder(const std::filesystem::path& parent, std::string_view prefix)
    : slot_(temporaries::kNoSlot)
{
    if (parent.empty()) {
        failure_ = "no folder for temporary files";
        return;
    }
    std::error_code ec;
    std::filesystem::path absolute_parent = std::filesystem::absolute(parent, ec);
    std::string pattern =
        ((ec ? parent : absolute_parent) / (std::string(prefix) + "XXXXXX")).string();
    if (!::mkdtemp(pattern.data())) {
        failure_ = (ec ? parent : absolute_parent).string() + ": " + std::strerror(errno);
        return;
    }
    path_ = pattern;
    // Entered once it exists: the handler needs its full name, which mkdtemp just chose.
    slot_ = temporaries::enter_folder(pattern.c_str());
}

OwnFolder::OwnFolder(OwnFolder&& other) noexcept
    : path_(std::exchange(other.path_, {})),
      failure_(std::move(other.failure_)),
      slot_(std::exchange(other.slot_, temporaries::kNoSlot))
{
}

OwnFolder own_temporary_folder(std::string_view prefix)
{
    // A $TMPDIR that is no folder is still where the folder was to be; making it there gives
    // the system's reason why not.
    return OwnFolder(system_temporary_folder(), prefix);
}

OwnFolder::~OwnFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
    temporaries::leave(slot_);
}
