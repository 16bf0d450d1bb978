// The make options of a project: when a build stops and what follows the compiling.
#pragma once

#include <cstdint>

#include "option_field.h"

class CMakeSettings {
public:
    CMakeSettings() = default;
    virtual ~CMakeSettings() = default;
    CMakeSettings(const CMakeSettings&) = default;
    CMakeSettings& operator=(const CMakeSettings&) = default;

    // 0 "Warnings", 1 "Errors", 2 "Fatal Errors", 3 "All Sources Processed"
    OPTION_FIELD_WITH_DEFAULT(std::int32_t, BreakOn, 1);
    // 0 "Stop", 1 "Run Linker", 2 "Run Librarian"
    OPTION_FIELD_WITH_DEFAULT(std::int32_t, AfterCompile, 1);
    OPTION_FIELD_WITH_DEFAULT(BOOL, AutoDependencies, 0);
};
