// The librarian options of a project.
#pragma once

#include "option_field.h"

class CLibrarySettings {
public:
    CLibrarySettings() = default;
    virtual ~CLibrarySettings() = default;
    CLibrarySettings(const CLibrarySettings&) = default;
    CLibrarySettings& operator=(const CLibrarySettings&) = default;

    OPTION_FIELD_WITH_DEFAULT(BOOL, StripDebug, 1);
    OPTION_FIELD_WITH_DEFAULT(BOOL, IncludePublics, 0);
    OPTION_FIELD_WITH_DEFAULT(BOOL, ListFile, 0);
    OPTION_FIELD_WITH_DEFAULT(BOOL, WarnDuplicates, 0);
    OPTION_FIELD_WITH_DEFAULT(BOOL, CaseSensitive, 1);
};
