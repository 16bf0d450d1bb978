// The librarian's five commands, each run once per call on the run's library.
#pragma once

#include "run.h"

namespace librarian {

// Dispatches on `run.params.command`.
void run_command(LibRun& run);

void create_library(LibRun& run);
void add_objects(LibRun& run);
void delete_modules(LibRun& run);
void list_library(LibRun& run);
void extract_module(LibRun& run);

}  // namespace librarian
