// The profile in an INI file through QSettings: the user's file of organisation "Korvantis",
// application "Orbelle", or a file named by the caller.
#pragma once

#include <QSettings>
#include <memory>
#include <string>

#include "profile.h"

class IniProfile : public Profile {
public:
    IniProfile();                                    // the IDE's own profile of the user
    explicit IniProfile(const std::string& file);    // an INI file of the caller's choice

    int GetInt(std::string_view section, std::string_view entry, int default_value) override;
    std::string GetString(std::string_view section, std::string_view entry,
                          std::string_view default_value) override;
    bool WriteInt(std::string_view section, std::string_view entry, int value) override;
    bool WriteString(std::string_view section, std::string_view entry,
                     std::string_view value) override;
    bool RemoveSection(std::string_view section) override;

    // Writes what was changed to the file now rather than at destruction.
    bool Flush();

private:
    std::unique_ptr<QSettings> settings_;
};
