// The IDE's own options, which belong to no project: how documents are saved and reloaded, the
// editor's tab and indent sizes, three view flags, and the default Include and Lib folders.
// They are loaded from the profile at start-up and saved at exit; the view flags are not kept.
#pragma once

#include <string>

#include "profile.h"

class CIdeOptions {
public:
    virtual ~CIdeOptions() = default;

    // Reads the options; a missing size or folder takes its default, and the three save flags
    // keep their values unless the profile holds them.
    void Load(Profile& profile, const std::string& default_include_dir,
              const std::string& default_lib_dir);
    // Writes the options; false when the profile could not be written.
    bool Save(Profile& profile) const;

    bool m_bSaveBeforeTools = true;     // save documents before tools run instead of copying
    bool m_bPromptBeforeSave = false;   // ask for each document when saving all
    bool m_bAutoReload = false;         // reload unmodified documents changed elsewhere unasked
    bool m_bVertScrollBar = true;
    bool m_bHorzScrollBar = true;
    bool m_bSelectionMargin = true;
    std::string m_strIncludeDir;        // semicolon-separated folders
    std::string m_strLibDir;
    int m_nTabSize = 4;
    int m_nIndentSize = 4;
};
