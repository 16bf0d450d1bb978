// What the build steps ask of the project as a whole.
#pragma once

#include <string>

#include "prj_info.h"

// True when one of the project's sources is an Embedded C++ source (".cpp", any case).
bool project_has_cpp_source(const CPrjInfo& project);

// True when the project's first source is an assembly source (".asm", any case): it then
// brings its own start-up code, and the run-time start-up object is not linked.
bool first_file_is_assembly(const CPrjInfo& project);

// The project file's name without its ".prx": "demo" for "demo.prx".
std::string project_stem(const CPrjInfo& project);

// The full path of a path the project stores, a relative one taken in the project directory.
std::string full_project_path(const CPrjInfo& project, const std::string& stored);

// The project's output directory as a full path, without a final "/".
std::string full_output_dir(const CPrjInfo& project);

// The C file the pre-link step writes: "<output dir>/<project>_lnk.c".
std::string prelink_c_file(const CPrjInfo& project);
