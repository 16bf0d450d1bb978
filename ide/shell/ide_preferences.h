// What the IDE keeps in its profile and settles at start-up: the options, the editor's colour
// scheme, the recent projects, where the IDE is installed and the address maxima. Start-up
// loads them, exit saves them, and a new project takes its folders and maxima from them.
#pragma once

#include <string>

#include "address_maxima.h"
#include "editor_color_scheme.h"
#include "ide_options.h"
#include "profile.h"
#include "project_defaults.h"
#include "recent_project_list.h"

class IdePreferences {
public:
    // `install_dir` is the folder above the program's own, with a final "/".
    IdePreferences(Profile& profile, std::string install_dir);

    // Reads the recent projects, the colour scheme (over `desktop_fonts`) and the options.
    void Load(const DesktopFonts& desktop_fonts);
    // Writes the colour scheme, the options and the recent projects.
    void Save();

    Profile& GetProfile() { return profile_; }
    CIdeOptions& Options() { return options_; }
    CEditorColorScheme& ColorScheme() { return color_scheme_; }
    RecentProjectList& RecentProjects() { return recent_projects_; }
    const RecentProjectList& RecentProjects() const { return recent_projects_; }
    const AddressMaxima& Maxima() const { return maxima_; }

    const std::string& InstallDir() const { return install_dir_; }
    // The installation's Include (`include` true) or Lib folder.
    std::string DefaultToolDir(bool include) const;
    // What a project starts from: the options' include and library folders and the maxima.
    ProjectDefaults NewProjectDefaults() const;

private:
    Profile& profile_;
    std::string install_dir_;
    CEditorColorScheme color_scheme_;
    CIdeOptions options_;
    RecentProjectList recent_projects_;
    AddressMaxima maxima_;
};
