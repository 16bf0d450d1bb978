// The IDE's profile: named integer and string entries in named sections, kept between runs.
// The IDE keeps it in an INI file; tests use one held in memory. A section may be named with
// backslashes ("CrystalEdit\Find"), which both keep as the nested group "CrystalEdit/Find".
#pragma once

#include <string>
#include <string_view>

class Profile {
public:
    virtual ~Profile() = default;

    // The entry's value, or `default_value` when the entry is missing or is not a number.
    virtual int GetInt(std::string_view section, std::string_view entry, int default_value) = 0;
    // The entry's text, or `default_value` when the entry is missing.
    virtual std::string GetString(std::string_view section, std::string_view entry,
                                  std::string_view default_value) = 0;
    // Each write answers false when the profile cannot be written.
    virtual bool WriteInt(std::string_view section, std::string_view entry, int value) = 0;
    virtual bool WriteString(std::string_view section, std::string_view entry,
                             std::string_view value) = 0;
    // Removes the section with all its entries.
    virtual bool RemoveSection(std::string_view section) = 0;
};

// The section's name as a group of nested names: backslashes become "/".
std::string profile_group_name(std::string_view section);
