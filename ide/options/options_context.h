// What the Options sheet's pages work on and ask of the IDE around them: the options and the
// editor's colour scheme they edit, the project settings of the Directories page and the facts
// about the open project, the screen's fonts and resolution, a folder browser and the user.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common_prj_settings.h"
#include "editor_color_scheme.h"
#include "font_catalog.h"
#include "ide_options.h"
#include "settings_host.h"

class QWidget;

// Asks the user for a folder; nothing when the dialog was cancelled.
using FolderChooser = std::function<std::optional<std::string>(QWidget* owner)>;

struct OptionsContext {
    OptionsContext(CIdeOptions& options_edited, CEditorColorScheme& scheme_edited,
                   CCommonPrjSettings& project_settings, const SettingsHost& settings_host,
                   const FontCatalog& font_catalog)
        : options(options_edited), scheme(scheme_edited), settings(project_settings),
          host(settings_host), fonts(font_catalog)
    {
    }

    CIdeOptions& options;
    CEditorColorScheme& scheme;
    // The project tree's settings; they exist also while no project is open, and keep their
    // include and library folders for the next new project.
    CCommonPrjSettings& settings;
    const SettingsHost& host;
    const FontCatalog& fonts;
    FolderChooser choose_folder;
    bool project_open = false;
    std::string project_dir;          // the open project's folder
    std::string project_output_dir;   // the project tree's output folder
    std::string default_include_dir;
    std::string default_lib_dir;
    // Marks the open project modified.
    std::function<void()> mark_modified;
    // Pixels per logical inch of the screen, vertically.
    int logical_dpi = 96;
};
