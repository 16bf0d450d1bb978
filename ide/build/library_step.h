// The library step of a Build: the project's library "<project dir>/<project>.lib" is created
// anew and receives the build's objects. When the librarian set asks for stripped members, the
// stripper removes the debug information from copies of the objects, which are what the
// library receives; the objects themselves keep theirs, so a later link of the same objects
// still has its debug information. The copies go when the step ends.
#pragma once

#include "build_context.h"

// 0 on success, 1 when a copy, a strip or a librarian call failed.
int BuildLibrary(BuildContext& build);

// Strips the debug information from `input` into `output` (which may be `input`); the
// stripper's result.
int CallStripperLib(BuildContext& build, const std::string& input, const std::string& output);
