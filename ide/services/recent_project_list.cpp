// The stored list is rewritten whole, so an entry dropped in this run does not survive in the
// profile under its old number.
#include "recent_project_list.h"

#include <algorithm>

namespace {

constexpr const char* kSection = "RecentProjectList";

std::string entry_name(std::size_t index)
{
    return "Project" + std::to_string(index + 1);
}

}  // namespace

void RecentProjectList::Add(const std::string& path)
{
    if (path.empty())
        return;
    std::erase(entries_, path);
    entries_.insert(entries_.begin(), path);
    if (entries_.size() > kSize)
        entries_.resize(kSize);
}

void RecentProjectList::Remove(std::size_t index)
{
    if (index < entries_.size())
        entries_.erase(entries_.begin() + std::ptrdiff_t(index));
}

void RecentProjectList::ReadList(Profile& profile)
{
    entries_.clear();
    for (std::size_t i = 0; i < kSize; ++i) {
        std::string path = profile.GetString(kSection, entry_name(i), "");
        if (!path.empty() && std::find(entries_.begin(), entries_.end(), path) == entries_.end())
            entries_.push_back(path);
    }
}

bool RecentProjectList::WriteList(Profile& profile) const
{
    bool written = profile.RemoveSection(kSection);
    for (std::size_t i = 0; i < entries_.size(); ++i)
        written &= profile.WriteString(kSection, entry_name(i), entries_[i]);
    return written;
}
