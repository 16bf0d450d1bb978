// Module name lookup over a library's members.
#include "member_lookup.h"

namespace librarian {

// Keeps a reference to the rule, which must outlive the lookup; the members are needed only during
// construction.
MemberLookup::MemberLookup(const NameRule& rule, std::span<const LibraryMember> members)
    : rule_(rule)
{
    for (std::size_t i = 0; i < members.size(); ++i)
        by_key_[rule_.key(members[i].entry.module_name)].members.push_back(i);
}

std::optional<std::size_t> MemberLookup::find(std::string_view name) const
{
    auto it = by_key_.find(rule_.key(name));
    if (it == by_key_.end())
        return std::nullopt;
    // Never empty, since a key is made only together with its first index. Earlier takes are
    // ignored.
    return it->second.members.front();
}

std::optional<std::size_t> MemberLookup::take(std::string_view name)
{
    auto it = by_key_.find(rule_.key(name));
    if (it == by_key_.end() || it->second.taken == it->second.members.size())
        return std::nullopt;
    // With members {4, 9}, successive calls give 4, then 9, then nothing.
    return it->second.members[it->second.taken++];
}

}  // namespace librarian
