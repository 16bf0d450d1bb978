// A folder of a run's own: made with a unique name in a given parent folder and removed with
// whatever is left in it when the object goes. While it exists it is entered among the
// process's temporaries, so that an interrupt removes it with the files left in it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class OwnFolder {
public:
    // Makes "<parent>/<prefix>XXXXXX" with the X's made unique; `made` tells whether it could
    // (never under an empty parent).
    OwnFolder(const std::filesystem::path& parent, std::string_view prefix);
    ~OwnFolder();

    OwnFolder(const OwnFolder&) = delete;
    OwnFolder& operator=(const OwnFolder&) = delete;
    OwnFolder(OwnFolder&& other) noexcept;  // the folder becomes this one's

    bool made() const { return !path_.empty(); }
    // Empty when the folder could not be made.
    const std::filesystem::path& path() const { return path_; }
    // When the folder could not be made: where it was to be and the system's reason
    // ("/tmp: Permission denied"); empty otherwise.
    const std::string& failure() const { return failure_; }

private:
    std::filesystem::path path_;
    std::string failure_;
    int slot_;  // the folder's entry among the process's temporaries
};

// A folder of the run's own under the system's temporary folder (temporary_folder.h), for a
// run's intermediate files.
OwnFolder own_temporary_folder(std::string_view prefix);
