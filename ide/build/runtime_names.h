// The run-time library and the start-up object that every C program links: "xac" followed by
// the data-model letter (t, s, m, l, h) and the code-model letter (s for the small code model,
// l otherwise), with ".lib"; the start-up object has a "0" before the letters and ".obj".
#pragma once

#include <string>

#include "build_context.h"

// The library's name without a directory ("xacml.lib"); the linker finds it on its library
// path.
std::string MakeRuntimeLibraryName(ModelCodes models);

// The start-up object in the first of the ";"-separated `lib_dirs` that holds it; when none
// does, in the first of them, so the linker names the file it missed; with no directory at
// all, the bare name.
std::string MakeStartupObjectName(ModelCodes models, const std::string& lib_dirs);

// The models of the C source compiled last in this operation; without one, those of the
// project's compiler set.
ModelCodes runtime_models(const BuildContext& build);
