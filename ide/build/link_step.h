// The link step of a Build: the linker's record from the project's linker set, the start-up
// object (unless the project's first source is assembly, which brings its own), the run-time
// library first among the libraries, then the project's libraries, the build's objects and the
// project's objects, all as full paths. An Embedded C++ project linked to the absolute record
// form then has its names fixed.
#pragma once

#include "build_context.h"

// 0 when the linker succeeded, 1 when it failed; the name fixer's outcome does not change it.
int LinkProject(BuildContext& build);
