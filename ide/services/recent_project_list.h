// The recent projects of the File menu: at most four paths, the latest first, kept in the
// profile section "RecentProjectList" as "Project1" to "Project4".
#pragma once

#include <string>
#include <vector>

#include "profile.h"

class RecentProjectList {
public:
    static constexpr std::size_t kSize = 4;

    // Puts `path` at the top; an entry already in the list moves there, the fifth drops off.
    // Paths are compared byte for byte, since Linux file names keep their case.
    void Add(const std::string& path);
    // Drops the entry at `index` (a project that no longer opens); others move up.
    void Remove(std::size_t index);
    const std::vector<std::string>& GetEntries() const { return entries_; }

    void ReadList(Profile& profile);
    // Replaces the stored list by this one; false when the profile could not be written.
    bool WriteList(Profile& profile) const;

private:
    std::vector<std::string> entries_;
};
