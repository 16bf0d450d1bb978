// Profile strings as the editor's QString texts.
#pragma once

#include <string_view>

#include <QString>

#include "profile.h"

inline QString profile_text(Profile& profile, std::string_view section, std::string_view entry)
{
    return QString::fromStdString(profile.GetString(section, entry, ""));
}

// toStdString writes UTF-8, the encoding `profile_text` decodes with fromStdString; changing one
// side alone would garble non-ASCII texts.
inline void write_profile_text(Profile& profile, std::string_view section,
                               std::string_view entry, const QString& text)
{
    profile.WriteString(section, entry, text.toStdString());
}
