// A folder of a run's own: made with a unique name in a given parent folder and removed with
// whatever is left in it when the object goes. While it exists it is entered among the
// process's temporaries, so that an interrupt removes it with the files left in it.
#pragma once

#include <filesystem>
#include <string_view>

class OwnFolder {
public:
    // Makes "<parent>/<prefix>XXXXXX" with the X's made unique; `made` tells whether it could
    // (never under an empty parent).
    OwnFolder(const std::filesystem::path& parent, std::string_view prefix);
    ~OwnFolder();

    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;

    bool made() const { return !path_.empty(); }
    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    int slot_;  // the folder's entry among the process's temporaries
};
