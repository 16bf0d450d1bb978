// Each entry is the QSettings key "<group>/<entry>". Integers are written as numbers and read
// back from their text, so a value written by hand into the file reads the same.
#include "ini_profile.h"

#include <cstdint>

namespace {

QString to_qstring(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString key_of(std::string_view section, std::string_view entry)
{
    return to_qstring(profile_group_name(section)) + '/' + to_qstring(entry);
}

}  // namespace

std::string profile_group_name(std::string_view section)
{
    std::string group(section);
    for (char& c : group)
        if (c == '\\')
            c = '/';
    return group;
}

IniProfile::IniProfile()
    : settings_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                            "Korvantis", "Orbelle"))
{
}

IniProfile::IniProfile(const std::string& file)
    : settings_(std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat))
{
}

int IniProfile::GetInt(std::string_view section, std::string_view entry, int default_value)
{
    QVariant value = settings_->value(key_of(section, entry));
    if (!value.isValid())
        return default_value;
    bool ok = false;
    // Colours are unsigned 32-bit values; they come back as the int with the same bits.
    qlonglong number = value.toString().trimmed().toLongLong(&ok, 0);
    return ok ? int(std::uint32_t(number)) : default_value;
}

std::string IniProfile::GetString(std::string_view section, std::string_view entry,
                                  std::string_view default_value)
{
    QVariant value = settings_->value(key_of(section, entry));
    if (!value.isValid())
        return std::string(default_value);
    // An unquoted text with commas, as a hand-edited file may hold, reads as a list of texts.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(',').toStdString();
    return value.toString().toStdString();
}

bool IniProfile::WriteInt(std::string_view section, std::string_view entry, int value)
{
    if (!settings_->isWritable())
        return false;
    settings_->setValue(key_of(section, entry), value);
    return true;
}

bool IniProfile::WriteString(std::string_view section, std::string_view entry,
                             std::string_view value)
{
    if (!settings_->isWritable())
        return false;
    settings_->setValue(key_of(section, entry), to_qstring(value));
    return true;
}

bool IniProfile::RemoveSection(std::string_view section)
{
    if (!settings_->isWritable())
        return false;
    settings_->remove(to_qstring(profile_group_name(section)));
    return true;
}

bool IniProfile::Flush()
{
    settings_->sync();
    return settings_->status() == QSettings::NoError;
}
