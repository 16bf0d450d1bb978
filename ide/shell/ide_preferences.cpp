// Loading and saving the IDE's profile, and what new projects take from it.
#include "ide_preferences.h"

#include "install_paths.h"

IdePreferences::IdePreferences(Profile& profile, std::string install_dir)
    : profile_(profile), install_dir_(std::move(install_dir)), color_scheme_(profile)
{
}

void IdePreferences::Load(const DesktopFonts& desktop_fonts)
{
    recent_projects_.ReadList(profile_);
    color_scheme_.SetDesktopFonts(desktop_fonts);
    color_scheme_.Load();
    options_.Load(profile_, DefaultToolDir(true), DefaultToolDir(false));
    maxima_ = AddressMaxima{};
}

void IdePreferences::Save()
{
    color_scheme_.Save();
    options_.Save(profile_);
    recent_projects_.WriteList(profile_);
}

std::string IdePreferences::DefaultToolDir(bool include) const
{
    return default_tool_dir(install_dir_, include);
}

ProjectDefaults IdePreferences::NewProjectDefaults() const
{
    // The options keep the include and library folders that new projects take.
    return {options_.m_strIncludeDir, options_.m_strLibDir, maxima_};
}
