// A profile held in memory, for tests of everything that reads or writes the profile. It keeps
// entries as text, as the INI file does, and can be made read-only to show failed writes.
#pragma once

#include <map>
#include <string>

#include "profile.h"

class MemoryProfile : public Profile {
public:
    int GetInt(std::string_view section, std::string_view entry, int default_value) override;
    std::string GetString(std::string_view section, std::string_view entry,
                          std::string_view default_value) override;
    bool WriteInt(std::string_view section, std::string_view entry, int value) override;
    bool WriteString(std::string_view section, std::string_view entry,
                     std::string_view value) override;
    bool RemoveSection(std::string_view section) override;

    void SetWritable(bool writable) { writable_ = writable; }
    bool Has(std::string_view section, std::string_view entry) const;
    std::size_t EntryCount() const { return entries_.size(); }

private:
    static std::string key_of(std::string_view section, std::string_view entry);

    std::map<std::string, std::string, std::less<>> entries_;
    bool writable_ = true;
};
