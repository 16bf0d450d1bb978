// The Options sheet's world in memory: options, the editor scheme on an empty profile, project
// settings, a user who answers from a script, two fonts, and a folder browser that answers
// what the test put in.
#pragma once

#include <QApplication>

#include "common_prj_settings.h"
#include "editor_color_scheme.h"
#include "fake_fonts.h"
#include "ide_options.h"
#include "memory_profile.h"
#include "options_context.h"
#include "session_fakes.h"

struct OptionsWorld {
    OptionsWorld() : scheme(profile)
    {
        context.choose_folder = [this](QWidget*) { return chosen_folder; };
        context.mark_modified = [this] { ++marked_modified; };
        context.project_dir = "/work/demo";
        context.project_output_dir = "/work/demo/CObject";
        context.default_include_dir = "/opt/k/Include";
        context.default_lib_dir = "/opt/k/Lib";
    }

    MemoryProfile profile;
    CEditorColorScheme scheme;
    CIdeOptions options;
    ProjectDefaults defaults;
    CCommonPrjSettings settings{defaults};
    ScriptedPrompt prompt;
    SettingsHost host{prompt, {}};
    FakeFonts fonts;
    std::optional<std::string> chosen_folder;
    int marked_modified = 0;
    OptionsContext context{options, scheme, settings, host, fonts};
};
