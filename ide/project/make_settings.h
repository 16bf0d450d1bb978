// The make options of a project: when a build stops and what follows the compiling.
#pragma once

#include <cstdint>
#include <span>

#include "option_field.h"

class CMakeSettings {
public:
    CMakeSettings();   // every field the default of its row in FieldsInFileOrder
    virtual ~CMakeSettings() = default;
    CMakeSettings(const CMakeSettings&) = default;
    CMakeSettings& operator=(const CMakeSettings&) = default;

    // The page that shows the fields, by its dialog template id.
    static constexpr std::uint16_t kMakePage = 4110;

    // Every field once, in the order of the make section of the project file.
    static std::span<const OptionField<CMakeSettings>> FieldsInFileOrder();

    // 0 "Warnings", 1 "Errors", 2 "Fatal Errors", 3 "All Sources Processed"
    OPTION_FIELD(std::int32_t, BreakOn);
    // 0 "Stop", 1 "Run Linker", 2 "Run Librarian"
    OPTION_FIELD(std::int32_t, AfterCompile);
    OPTION_FIELD(BOOL, AutoDependencies);
};
