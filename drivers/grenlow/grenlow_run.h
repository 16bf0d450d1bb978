// One Grenlow run after its arguments are read: for each source the preprocessor (unless
// switched off) and the assembler, with the per-source lines and the clean-up.
#pragma once

#include <filesystem>

#include "assembler_record.h"
#include "grenlow_options.h"

// Runs every source in order with the filled assembler record and the tool libraries found in
// `tool_dir`; the first source whose step fails ends the run. Returns the driver's exit code:
// 0 when every step succeeded, 2 when one failed (a missing library or entry included).
int run_grenlow(const GrenlowOptions& options, GrenlowAssemblerRecord& filled,
                const std::filesystem::path& tool_dir);
