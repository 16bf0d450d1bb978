// Entries live under "<group>/<entry>", the key the INI profile uses, so both profiles agree on
// which section names meet.
#include "memory_profile.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>

// Entries are held as text in one map, integers included: WriteInt formats the number and GetInt
// parses it at each read. Reads, writes and Has share this key, so section "A\B" with entry "C" is
// found as "A/B/C". While `writable_` is false, writes and removals change nothing and reads still
// work.
std::string MemoryProfile::key_of(std::string_view section, std::string_view entry)
{
    return profile_group_name(section) + '/' + std::string(entry);
}

int MemoryProfile::GetInt(std::string_view section, std::string_view entry, int default_value)
{
    auto found = entries_.find(key_of(section, entry));
    if (found == entries_.end())
        return default_value;
    const char* text = found->second.c_str();
    char* end = nullptr;
    errno = 0;
    // Base 0 follows the prefix: "0x10" gives 16, "010" gives 8.
    long long number = std::strtoll(text, &end, 0);
    // Empty text, trailing characters ("12px") and overflow give the default.
    if (end == text || *end != '\0' || errno != 0)
        return default_value;
    // Keeps the low 32 bits: 4294967295 comes back as -1.
    return int(std::uint32_t(number));
}

std::string MemoryProfile::GetString(std::string_view section, std::string_view entry,
                                     std::string_view default_value)
{
    auto found = entries_.find(key_of(section, entry));
    return found == entries_.end() ? std::string(default_value) : found->second;
}

bool MemoryProfile::WriteInt(std::string_view section, std::string_view entry, int value)
{
    return WriteString(section, entry, std::to_string(value));
}

bool MemoryProfile::WriteString(std::string_view section, std::string_view entry,
                                std::string_view value)
{
    if (!writable_)
        return false;
    entries_[key_of(section, entry)] = std::string(value);
    return true;
}

bool MemoryProfile::RemoveSection(std::string_view section)
{
    if (!writable_)
        return false;
    // The final "/" spares "Options2/x" when "Options" is removed; nested "Options/Sub/x" goes.
    std::string prefix = profile_group_name(section) + '/';
    std::erase_if(entries_, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    return true;
}

bool MemoryProfile::Has(std::string_view section, std::string_view entry) const
{
    return entries_.contains(key_of(section, entry));
}
