// What the stand-in for the old-project converter program does: a project file of the previous
// format (bytes 1 to 3 "212") is written unchanged to the project path with ".old" in place of
// ".prx", under a temporary name first, so the IDE never finds a half-written result.
#pragma once

#include <ostream>
#include <string>

enum PassThroughResult : int {
    kPassedThrough = 0,
    kNotPreviousFormat = 1,
    kUnreadable = 2,
    kCantWrite = 3,
};

// The program's exit code; every failure writes one line to `errors`.
int pass_through(const std::string& project_path, std::ostream& errors);
