// Everything one conversion knows: the project file's path and folder and the new project
// being built. Built on the entry's stack, so no call sees another's state.
#pragma once

#include <string>

#include "prj_info.h"

struct ConvertRun {
    explicit ConvertRun(const std::string& path);

    std::string project_path;
    std::string project_dir;   // absolute, where the records' relative paths are found
    CPrjInfo project;
};
