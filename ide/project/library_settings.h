// The librarian options of a project.
#pragma once

#include <span>

#include "option_field.h"

class CLibrarySettings {
public:
    CLibrarySettings();   // every field the default of its row in FieldsInFileOrder
    virtual ~CLibrarySettings() = default;
    CLibrarySettings(const CLibrarySettings&) = default;
    CLibrarySettings& operator=(const CLibrarySettings&) = default;

    // The page that shows the fields, by its dialog template id.
    static constexpr std::uint16_t kLibraryPage = 4143;

    // Every field once, in the order of the librarian section of the project file.
    static std::span<const OptionField<CLibrarySettings>> FieldsInFileOrder();

    OPTION_FIELD(BOOL, StripDebug);
    OPTION_FIELD(BOOL, IncludePublics);
    OPTION_FIELD(BOOL, ListFile);
    OPTION_FIELD(BOOL, WarnDuplicates);
    OPTION_FIELD(BOOL, CaseSensitive);
};
