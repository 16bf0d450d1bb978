// The name fixer as a build step: it writes a copy of the absolute file with readable names,
// which then takes the absolute file's place. The copy is written beside it, with "_temp"
// before the extension; the rename that puts it in place replaces the absolute file in one
// step, so no moment passes without one. When the fixer fails, is missing, or the copy cannot
// be put in place, the copy goes, the linker's file stays as it was, and the Build list shows
// "Name fixing of <file> failed." as one warning.
#pragma once

#include <string>

#include "build_context.h"

// "<dir>/<name>_temp<ext>" for "<dir>/<name><ext>".
std::string name_fixer_temp_path(const std::string& path);

// True when the absolute file at `path` now holds the fixed names.
bool CallNameFixerLib(BuildContext& build, const std::string& path);
