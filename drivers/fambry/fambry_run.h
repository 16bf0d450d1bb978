// One Fambry run after its arguments are read: call the linker once and print the summary.
#pragma once

#include <filesystem>

#include "fambry_options.h"
#include "tool_loader.h"

// Links as the options say with the linker found in `tool_dir` through `binding`; prints the
// summary line and returns the driver's exit code.
int run_fambry(const FambryOptions& options, const std::filesystem::path& tool_dir,
               const ToolBinding& binding = tool_bindings::kLinker);
