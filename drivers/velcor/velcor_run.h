// One Velcor run after its arguments are read: for each source the preprocessor (unless
// switched off), the compiler, the optimizer (unless switched off) and the assembler, with the
// per-source lines, the totals and the clean-up.
#pragma once

#include <filesystem>

#include "compiler_records.h"
#include "velcor_options.h"

// Runs every source in order with the filled records and the tool libraries found in
// `tool_dir`; the first source whose step fails ends the run. Returns the driver's exit code:
// 0 when every step succeeded, 2 when one failed (a missing library or entry included).
int run_velcor(const VelcorOptions& options, VelcorRecords& records,
               const std::filesystem::path& tool_dir);
